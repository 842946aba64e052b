#pragma once

#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "CAD/Dravik/microjoints/manual/CalcMicroOnCurve.h"
#include "host/geometry/BoxIndex.h"
#include "host/kernel/GeoGeometry.h"
#include "host/view/BatchPathEditCmd.h"

namespace dravik::microjoints {

/// What a click at the pointer would do, on the hovered curve and on the other placements of its part.
struct TMicroPreview {
  /// The chords of new entries that fit, and of those that would overlap an entry. A stop point's has no length.
  std::vector<TLine2D> FlegalAddShapes;
  std::vector<TLine2D> FIllegalAddShapes;
  /// The joints that a deletion would remove.
  TGeoGeometry FShowDelGeometry = TGeoGeometry();
};

/// The geometry behind placing entries by hand: which curve is really cut under the pointer, where a new entry fits,
/// and the preview. Each pointer update calls UpdateShapes and then CalculateMicroConnects.
class TCalcManualMicroConnect {
 public:
  explicit TCalcManualMicroConnect(TCADView& view) : FCADView(view) {}

  /// Takes the new hover state and forgets all that was found for the last one.
  void UpdateShapes(std::vector<TBatchShapeRec> batchShapes, TInsertPtr hoverInsert);
  /// Previews adding an entry of that kind and size at `point`, or deleting the one there. `curve` is the hovered one.
  void CalculateMicroConnects(TPoint2D point, const TCurvePtr& curve, TMiconKind kind, double size, bool toDel);

  /// The curve that is cut where `shape` is hovered: the shape itself, unless the hovered part is in a group.
  TCurvePtr GetShapeCurve(const TShapePtr& shape, TPoint2D point) const;
  /// The curve of the group's path that cuts `insert` near `point`; null for a part outside a group, or no part.
  TCurvePtr GetNearCommonShape(TPoint2D point, const TInsertPtr& insert);
  /// A hit test that also shows the joint in the deletion preview; see TCalcMicroOnCurve.
  std::optional<double> GetPtIsOnMicroConnectPos(TPoint2D point, const TZorCurve& curve, TMiconKind kind, double size,
                                                 bool useTolerance);
  /// The parameter on another placement's curve that matches `point` of the hovered part.
  double ParamOnPlacement(TPoint2D point, const TBatchShapeRec& placement) const;

  /// The previewed entry would overlap one of the hovered curve.
  bool CurShapeIsExistMicro() const { return FCurShapeIsExistMicro; }
  bool Fits(const TBatchShapeRec& placement) const { return FFittingCurves.contains(placement.Curve.get()); }
  /// Hands the preview over and starts an empty one.
  TMicroPreview TakePreview() { return std::exchange(FPreview, {}); }

 private:
  struct TPathIndex {
    TCurveList Curves;
    TBoxIndex Boxes;
  };

  /// The curve of the node's path that is nearest to `point`, among those whose boxes are within reach; or null.
  TCurvePtr CalcMicroInPath(const TNodePtr& node, TPoint2D point);
  /// Whether the entry fits on the tool path of `curve`. Its chord goes into the preview if `isShown`.
  bool TryEntry(TPoint2D point, const TZorCurve& curve, TMiconKind kind, double size, bool isShown);
  void CalcToAddMicroView(TPoint2D point, TMiconKind kind, double size);
  void CalcToDelMicroView(TPoint2D point, TMiconKind kind);
  bool IsInView(const TBatchShapeRec& placement) const;

  TCADView& FCADView;
  std::vector<TBatchShapeRec> FBatchShapes;
  TInsertPtr FHoverInsert;
  TMicroPreview FPreview;
  std::unordered_set<const TZorCurve*> FFittingCurves;
  bool FCurShapeIsExistMicro = false;
  /// Built on first use.
  std::unordered_map<TNodePtr, TPathIndex> FVyNodeTree;
};

/// How far the tool path runs beside the curve; 0 without compensation.
double CompensationOffset(const TZorCurve& curve);

}  // namespace dravik::microjoints
