/*
 * Scales parts about one of nine points of their bounding boxes and records each scaled shape so
 * that it can be taken back. ChangeParts derives a matrix from each part's own box, and
 * ChangePortion and ChangeMember pass the shapes on to CommitMatrix, which scales and records
 * them. A shape either answers a replacement, and its record swaps the two objects, or changes in
 * place, and its record works with copies and matrices.
 */
#include "CAD/Dravik/editing/ChangeShapeSize.h"

#include <array>
#include <utility>

#include <pugixml.hpp>

#include "CAD/Dravik/editing/AxisScale.h"
#include "host/kernel/ShapeXml.h"
#include "host/kernel/ZorBlock.h"
#include "host/kernel/ZorCurve.h"

namespace dravik::editing {
namespace {

/// Beyond this factor, or below its reciprocal, a scaling cannot be taken back.
constexpr double kLargestFactor = 1e9;

// The sign does not count, so a mirroring factor of -1 passes. Zero, infinity and NaN fail, which
// keeps matrices without an inverse away from CommitMatrix.
bool IsUsableFactor(double factor) {
  return std::abs(factor) > 1 / kLargestFactor && std::abs(factor) < kLargestFactor;
}

std::string SavedForm(const TZorShape& shape) {
  pugi::xml_document document;
  return XmlToText(SaveShape(document, shape));
}

}  // namespace

std::optional<TPoint2D> TChangeShapeSize::GetBasePoint(const TRect2D& rect, int index) {
  // The points go column by column from XMin to XMax, and down from YMax in each: 0 is XMin with
  // YMax, 2 is Min, 4 the centre, 6 Max.
  const std::array points{rect.XMinYMax(),   rect.XMinCenter(),  rect.Min,
                          rect.YMaxCenter(), rect.CenterPoint(), rect.YMinCenter(),
                          rect.Max,          rect.XMaxCenter(),  rect.XMaxYMin()};
  if (!rect.IsValid() || index < 0 || index >= CountOf(points)) return std::nullopt;
  return points[index];
}

std::optional<TMatrix2D> TChangeShapeSize::GetTransform(const TRect2D& rect, const TChangeSizeParam& param) {
  const TPoint2D present{rect.Width(), rect.Height()};
  const TPoint2D target = param.ParamType == TSizeType::Target ? param.Size : present + param.Size;
  const TMatrix2D matrix = ScalingToSize(rect, target, param.BasePoint);
  return IsUsableFactor(matrix.XAxis.X) && IsUsableFactor(matrix.YAxis.Y) ? std::optional(matrix) : std::nullopt;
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
  if (auto outline = As<TZorCurve>(CommitMatrix(matrix, block->GetOutlineB(), block))) {
    block->SetOutLineB(std::move(outline));
  } else {
    block->OutlineChanged();
  }
}

void TChangeShapeSize::ChangeMember(TZorDocPortion& portion, const TShapePtr& shape, const TMatrix2D& matrix) {
  // Null means that the shape was scaled in place and stays a member. A replaced one lives on in
  // the record, so that Apply can restore it.
  TShapePtr replacement = CommitMatrix(matrix, shape);
  if (!replacement) return;
  shape->Remove();
  portion.GetShapes().Add(std::move(replacement));
}

TShapePtr TChangeShapeSize::CommitMatrix(const TMatrix2D& matrix, const TShapePtr& shape, TBlockPtr outlinedBlock) {
  TTransformShapesParam record{.FOrishape = shape, .FCmdMatrix = matrix, .FCmdMatrixInv = matrix.Invert().value()};
  // The copy has to precede TransformBy, which may alter the shape itself.
  TShapePtr before = CloneOf(shape);
  record.FNewShape = shape->TransformBy(matrix);
  if (record.FNewShape) {
    record.FOutlinedBlock = std::move(outlinedBlock);
  } else {
    record.FBefore = std::move(before);
    record.FAfter = CloneOf(shape);
  }
  return FChangeShapeList.emplace_back(std::move(record)).FNewShape;
}

void TChangeShapeSize::TTransformShapesParam::Apply(bool redo) {
  // A record already in the wanted state does nothing: after Undo, another ChangeParts and a
  // second Undo, only the new records are reversed.
  if (std::exchange(FIsApplied, redo) == redo) return;
  if (!FNewShape) return ScaleInPlace(redo);
  const TShapePtr& coming = redo ? FNewShape : FOrishape;
  if (FOutlinedBlock) return FOutlinedBlock->SetOutLineB(As<TZorCurve>(coming));
  coming->Restore();
  (redo ? FOrishape : FNewShape)->Remove();
}

/// A copy is free of rounding errors, but would wipe out the leads and joints that the shape has been given since.
void TChangeShapeSize::TTransformShapesParam::ScaleInPlace(bool redo) const {
  // The shape is compared with the state in which this record left it, FAfter for an undo and
  // FBefore for a redo.
  if (SavedForm(*FOrishape) == SavedForm(redo ? *FBefore : *FAfter)) {
    FOrishape->Assign(redo ? *FAfter : *FBefore);
  } else {
    FOrishape->TransformBy(redo ? FCmdMatrix : FCmdMatrixInv);
  }
}

void TChangeShapeSize::Undo() {
  // Two calls may have turned shape 1 into 2 and then 2 into 3. Taken forwards, 1 would come back
  // first and 2 after it, and both would stay live.
  for (auto record = FChangeShapeList.rbegin(); record != FChangeShapeList.rend(); ++record) record->Apply(false);
}

void TChangeShapeSize::Redo() {
  for (TTransformShapesParam& record : FChangeShapeList) record.Apply(true);
}

}  // namespace dravik::editing
