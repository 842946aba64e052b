#pragma once

#include <optional>

#include "host/kernel/ScaleShapeIntf.h"
#include "host/types/Matrix2D.h"
#include "host/types/Rect2D.h"

namespace dravik::editing {

struct TChangeSizeParam {
  TPoint2D BasePoint;
  TPoint2D Size;
  TSizeType ParamType = TSizeType::Increment;
};

/// The part scaling service. It records every change that it has ever made: Undo takes back all calls, and Redo
/// repeats them all.
class TChangeShapeSize : public IScaleShape {
 public:
  /// A part stays as it is when the index names no point or the size would collapse it or is out of all proportion.
  void ChangeParts(const std::vector<TPortionPtr>& portions, TSizeType sizeType, int basePointIndex, TPoint2D size,
                   bool outlineOnly) override;
  void Undo();
  void Redo();

  static std::optional<TPoint2D> GetBasePoint(const TRect2D& rect, int index);
  static std::optional<TMatrix2D> GetTransform(const TRect2D& rect, const TChangeSizeParam& param);

 private:
  /// What became of one shape.
  struct TTransformShapesParam {
    TShapePtr FOrishape;
    TMatrix2D FCmdMatrix;
    TMatrix2D FCmdMatrixInv;
    /// Its replacement; or else, for a shape that was scaled in place, copies of it before and after.
    TShapePtr FNewShape = nullptr;
    TShapePtr FBefore = nullptr;
    TShapePtr FAfter = nullptr;
    /// The block whose separate outline it is, if any.
    TBlockPtr FOutlinedBlock = nullptr;
    /// Records outlive their Undo, and the next one must pass them over.
    bool FIsApplied = true;

    void Apply(bool redo);
    void ScaleInPlace(bool redo) const;
  };

  void ChangePortion(const TPortionPtr& portion, const TMatrix2D& matrix);
  void ChangeMember(TZorDocPortion& portion, const TShapePtr& shape, const TMatrix2D& matrix);
  /// Scales and records the shape, and answers its replacement if it needs one.
  TShapePtr CommitMatrix(const TMatrix2D& matrix, const TShapePtr& shape, TBlockPtr outlinedBlock = nullptr);

  std::vector<TTransformShapesParam> FChangeShapeList;
};

}  // namespace dravik::editing
