#pragma once

#include <string>

#include "host/kernel/VyNodeIntf.h"

namespace dravik {

class TShowProgressTool;

/// Puts nodes into cutting order; on the way it may move cut starts and reverse contours. One sorter serves one sort.
/// A sort never throws: after a failure it answers the input order and "ResultStatus" is "1".
class IVySorter {
 public:
  static constexpr std::string_view kGuid = "{A37C3D2C-417F-4F86-B825-84E7471CB7E7}";

  struct TResult {
    TVyNodeList SortedNodes;
    TVyNodeList ReversedNodes;
  };

  virtual ~IVySorter() = default;

  /// Booleans are "1" and "0", numbers decimal text.
  virtual void SetParam(const std::string& key, const std::string& value) = 0;
  virtual std::string GetParamStr(const std::string& key) const = 0;
  // The three parameters that are objects.
  virtual void SetOuterBound(TVHPolygon bound) = 0;
  virtual void SetShowProgressTool(TShowProgressTool* tool) = 0;
  virtual void SetPartBounds(TVyNodeList parts) = 0;

  virtual TResult Sort(const TVyNodeList& nodes, TPoint2D startPt, TPoint2D endPt) = 0;
  virtual TVyNodeList Sort(const TVyNodeList& nodes, TPoint2D startPt) = 0;
  virtual TZorShapeList Sort(const TZorShapeList& shapes, TPoint2D startPt) = 0;
};

using TSorterHook = std::unique_ptr<IVySorter> (*)(int sortStyle, int fillStyle, bool modifyStartPt);

/// Where the host gets its sorters from; null until a package installs its factory.
extern TSorterHook GSorter;

}  // namespace dravik
