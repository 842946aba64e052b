#include "CAD/Dravik/editing/ChangeShapeSize.h"

#include <array>

#include "CAD/Dravik/editing/AxisScale.h"
#include "host/kernel/ZorBlock.h"
#include "host/kernel/ZorCurve.h"

namespace dravik::editing {

std::optional<TPoint2D> TChangeShapeSize::GetBasePoint(const TRect2D& rect, int index) {
  const std::array points{rect.XMinYMax(),   rect.XMinCenter(),  rect.Min,
                          rect.YMaxCenter(), rect.CenterPoint(), rect.YMinCenter(),
                          rect.Max,          rect.XMaxCenter(),  rect.XMaxYMin()};
  if (!rect.IsValid() || index < 0 || index >= CountOf(points)) return std::nullopt;
  return points[index];
}

std::optional<TMatrix2D> TChangeShapeSize::GetTransform(const TRect2D& rect, const TChangeSizeParam& param) {
  constexpr double kVanishingFactor = 1e-9;
  const TPoint2D present{rect.Width(), rect.Height()};
  const TPoint2D target = param.ParamType == TSizeType::Target ? param.Size : present + param.Size;
  const TMatrix2D matrix = ScalingToSize(rect, target, param.BasePoint);
  const auto isUsable = [](double factor) { return std::isfinite(factor) && !fEqual(factor, 0, kVanishingFactor); };
  return isUsable(matrix.XAxis.X) && isUsable(matrix.YAxis.Y) ? std::optional(matrix) : std::nullopt;
}

void TChangeShapeSize::ChangeParts(const std::vector<TPortionPtr>& portions, TSizeType sizeType, int basePointIndex,
                                   TPoint2D size, bool outlineOnly) {
  for (const TPortionPtr& portion : portions) {
    if (!portion || portion->IsDeleted()) continue;
    const TRect2D box = portion->GetBoundBox();
    const std::optional<TPoint2D> basePoint = GetBasePoint(box, basePointIndex);
    const std::optional<TMatrix2D> matrix = basePoint ? GetTransform(box, {*basePoint, size, sizeType}) : std::nullopt;
    if (!matrix) continue;

    const auto block = As<TZorBlock>(portion);
    if (const TCurvePtr bound = outlineOnly && block ? block->GetBound() : nullptr) {
      ChangeMember(*block, bound, *matrix);
    } else {
      ChangePortion(portion, *matrix);
    }
  }
}

void TChangeShapeSize::ChangePortion(const TPortionPtr& portion, const TMatrix2D& matrix) {
  for (const TShapePtr& shape : portion->GetShapes().Live()) {
    if (shape->GetKind() == kOutlineKind) ChangeMember(*portion, shape, matrix);
  }
  const auto block = As<TZorBlock>(portion);
  if (!block || !block->GetOutlineB()) return;
  if (auto outline = As<TZorCurve>(CommitMatrix(matrix, block->GetOutlineB(), block)))
    block->SetOutLineB(std::move(outline));
}

void TChangeShapeSize::ChangeMember(TZorDocPortion& portion, const TShapePtr& shape, const TMatrix2D& matrix) {
  TShapePtr replacement = CommitMatrix(matrix, shape);
  if (!replacement) return;
  shape->Remove();
  portion.GetShapes().Add(std::move(replacement));
}

TShapePtr TChangeShapeSize::CommitMatrix(const TMatrix2D& matrix, const TShapePtr& shape, TBlockPtr outlinedBlock) {
  TShapePtr before = CloneOf(shape);
  TShapePtr replacement = shape->TransformBy(matrix);
  if (replacement) {
    FChangeShapeList.push_back({shape, replacement, nullptr, nullptr, std::move(outlinedBlock)});
  } else {
    FChangeShapeList.push_back({shape, nullptr, std::move(before), CloneOf(shape), nullptr});
  }
  return replacement;
}

void TChangeShapeSize::TTransformShapesParam::Apply(bool redo) const {
  if (!FNewShape) return FOrishape->Assign(redo ? *FAfter : *FBefore);
  const TShapePtr& coming = redo ? FNewShape : FOrishape;
  if (FOutlinedBlock) return FOutlinedBlock->SetOutLineB(As<TZorCurve>(coming));
  coming->Restore();
  (redo ? FOrishape : FNewShape)->Remove();
}

void TChangeShapeSize::Undo() const {
  for (auto record = FChangeShapeList.rbegin(); record != FChangeShapeList.rend(); ++record) record->Apply(false);
}

void TChangeShapeSize::Redo() const {
  for (const TTransformShapesParam& record : FChangeShapeList) record.Apply(true);
}

}  // namespace dravik::editing
