#pragma once

#include <map>
#include <string_view>

#include "host/kernel/Sorter.h"
#include "host/sequencing/SortAlgoParam.h"
#include "host/sequencing/SortElement.h"

namespace dravik::sequence {

/// What every sorter has: the named parameters, their translation for the calculators, and the guard that turns any
/// failure into the input order. A sorter adds DoSort. docs/sorting.md lists the parameters.
class TVyBaseSorter : public IVySorter {
 public:
  TVyBaseSorter(int fillStyle, bool canChangeStartPt);

  void SetParam(const std::string& key, const std::string& value) final { FParamDic[key] = value; }
  std::string GetParamStr(const std::string& key) const final;
  /// A polygon without loops is no bound.
  void SetOuterBound(TVHPolygon bound) final { FOuterBound = std::move(bound); }
  void SetShowProgressTool(TShowProgressTool* tool) final { FShowProgressTool = tool; }
  void SetPartBounds(TVyNodeList parts) final { FPartBounds = std::move(parts); }

  TResult Sort(const TVyNodeList& nodes, TPoint2D startPt, TPoint2D endPt) final;
  TVyNodeList Sort(const TVyNodeList& nodes, TPoint2D startPt) final;
  TZorShapeList Sort(const TZorShapeList& shapes, TPoint2D startPt) final;

 protected:
  /// Where the head comes from and where it goes on to. The end binds the order only with EndPtValid.
  struct TRoute {
    TPoint2D StartPt;
    TPoint2D EndPt;
    bool EndPtValid = false;
  };

  virtual TResult DoSort(const TVyNodeList& nodes, TPoint2D startPt, TPoint2D endPt) = 0;
  /// An override calls its base first.
  virtual TSortAlgoParam PrepareParams(const TRoute& route, bool isMarkLayer);

  TSortElement PrepareDataShape(int id, IVyNode& node, TVHPolygon polygon) const;
  /// One element for each node, with its index as the id.
  TSortElements PrepareDataShapeDic(const TVyNodeList& nodes) const;

  /// The fallback is for a key that was never set. A text that is no number throws EConvertError.
  int GetIntParam(std::string_view key, int fallback = 0) const;
  double GetDoubleParam(std::string_view key, double fallback = 0) const;
  /// Only "1" is true.
  bool GetBoolParam(std::string_view key, bool fallback = false) const;

  void ShowProgress(double fraction) const;
  void MarkFailed() { SetParam("ResultStatus", "1"); }
  static bool HasFailed(const IVySorter& sorter) { return sorter.GetParamStr("ResultStatus") == "1"; }

  TVHPolygon FOuterBound;
  TVyNodeList FPartBounds;

 private:
  const std::string* FindParam(std::string_view key) const;

  std::map<std::string, std::string, std::less<>> FParamDic;
  TShowProgressTool* FShowProgressTool = nullptr;
};

}  // namespace dravik::sequence
