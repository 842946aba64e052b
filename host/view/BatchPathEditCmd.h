#pragma once

#include "host/types/Matrix2D.h"
#include "host/view/CADView.h"

namespace dravik {

/// Another placement of the part under the pointer, with its copy of the curve under the pointer.
struct TBatchShapeRec {
  TInsertPtr Insert;
  TCurvePtr Curve;
  TZorDocPortion* Portion = nullptr;
};

/// Takes the points of one placement of a part to the same points of another.
TMatrix2D TransformBetween(const TZorInsert& from, const TZorInsert& to);

/// Which other placements an edit reaches. The user types the number.
enum class TBatchScope { None = 1, RangeList = 2, ThisPortion = 3, AllPortions = 4 };

/// The base of commands that edit a picked curve in one part and in the other placements of that part, the batch.
/// It finds what lies under the pointer at every move and click.
class TCADBatchPathEditCmd : public TCADCommand {
 public:
  void MouseDown(TMouseButton button, TShiftState shift, TPoint2D point) override;
  void MouseMove(TShiftState shift, TPoint2D point) override;
  /// An integer sets the scope. RangeList takes the shapes that are selected at that moment.
  bool UserCommand(const std::string& text) override;

  /// Takes over the scope and the range list of the command that this one follows.
  void CopySelectParts(const TCADBatchPathEditCmd& previous);

 protected:
  /// Finds the shape nearest to `point` within the aperture, and its batch.
  void HitShape(TPoint2D point);
  /// Makes `shape`, a leaf of `insert` or loose, the hit, and finds its batch.
  void SetHit(TShapePtr shape, TInsertPtr insert);
  void ClearHit() { SetHit(nullptr, nullptr); }
  /// The hit shape if it is a curve.
  TCurvePtr HitCurve() const;
  void UpdateBatchShapes();
  /// False for a shape of the portion that the range list leaves out.
  bool IsInRange(const TZorShape& shape) const;

  TBatchScope FScope = TBatchScope::ThisPortion;
  TZorShapeList FRangeList;
  TPoint2D FMousePoint;
  /// The loose shape or the leaf under the pointer, and the insert of the portion that holds it.
  TShapePtr FHitShape;
  TInsertPtr FHitInsert;
  std::vector<TBatchShapeRec> FBatchShapes;
};

}  // namespace dravik
