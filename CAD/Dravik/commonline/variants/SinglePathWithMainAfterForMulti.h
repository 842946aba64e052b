#pragma once

#include "CAD/Dravik/commonline/variants/CuttedHulls.h"
#include "CAD/Dravik/commonline/variants/SinglePathWithMainAfter.h"

namespace dravik::commonline {

/// For groups of many parts: a path is judged by its distance from all that is cut already and from the edge of the
/// plate. The nearest paths of an outline come first and each ends at its far end, so that a part hangs on solid sheet
/// to the last.
class TSinglePathWithMainAfterForMulti : public TSinglePathWithMainAfter {
 public:
  explicit TSinglePathWithMainAfterForMulti(TCoedgeParam param);

  /// Before GeneratePath: the area that is still whole, in place of the plate. Null changes nothing.
  void SetCuttedPolygon(const TVHPolygon* polygon);

 protected:
  void AddOneCurve(const TCurvePtr& curve) override;
  void AddOneCurveIsoFirst(const TCurvePtr& curve) override;
  double CalcAPtScore(TPoint2D point) override;
  void ReOrder(int from) override;

 private:
  TCuttedHulls& Hulls();
  TVHPolygon CalcBoundWithCuttedShape() const;
  void JoinIsoParts();
  void ReOrderSeveral(int from, const TCurveList& paths);
  bool IsPinned(const TCurvePtr& path) const;

  /// How coarse the hulls are (mm).
  double FPlateEdgeEpsilon;
  std::optional<TVHPolygon> FBoundWithCuttedShape;
  /// Made at the first use, when the parts are known.
  std::optional<TCuttedHulls> FHulls;
  /// From each side of an iso part to the outline of that iso part.
  TCurveCurveDic FAllIsoCurvesDic;
  /// The outlines of the iso parts that the current outline lets drop.
  TCurveList FIsoCurves;
};

}  // namespace dravik::commonline
