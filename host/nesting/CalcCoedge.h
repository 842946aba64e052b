#pragma once

#include <vector>

#include "host/app/Interface.h"
#include "host/kernel/Handles.h"
#include "host/types/Arc2D.h"

namespace dravik {

/// Tells which edges the parts of a common-line group share.
struct ICalcCoedge : IInterface {
  static constexpr std::string_view kGuid = "{223F6D39-24D7-4AE0-A4CD-4CD1813E06F3}";

  /// Appends them, in drawing coordinates; arcs run counter-clockwise. A node that is no group has none.
  virtual void CalcCoedge(const TVyNode& group, std::vector<TLine2D>& lines, std::vector<TCircle2D>& circles,
                          std::vector<TArc2D>& arcs) = 0;
};

/// Answers what FindCommonEdges finds on the group's members.
class TCalcCoedge : public ICalcCoedge {
 public:
  void CalcCoedge(const TVyNode& group, std::vector<TLine2D>& lines, std::vector<TCircle2D>& circles,
                  std::vector<TArc2D>& arcs) override;
};

}  // namespace dravik
