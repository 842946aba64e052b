#include "runner/dxf/DxfExpansion.h"

#include "host/kernel/ZorCurve.h"
#include "host/runtime/Numbers.h"
#include "host/runtime/Text.h"
#include "runner/dxf/DxfRecords.h"
#include "runner/dxf/DxfShapes.h"

namespace dravik::runner {
namespace {

/// No chain of inserts enlarges or shrinks by more.
constexpr double kMaxScale = 1e9;

/// What some entities come to with their inserts opened. Counts are reals, as they may exceed any integer.
struct TExpansion {
  double Shapes = 0;
  double Segments = 0;
  int Depth = 0;
  double Scale = 1;
  TRect2D Box;

  void Add(const TExpansion& other) {
    Shapes += other.Shapes;
    Segments += other.Segments;
    Depth = std::max(Depth, other.Depth);
    Scale = std::max(Scale, other.Scale);
    Box.Extend(other.Box);
  }
};

/// The box of all the placements of `box`, which is measured from the block's base point.
TRect2D PlacedBox(const TRect2D& box, const TDxfPlacement& placement) {
  const TPoint2D width = placement.ColumnStep * (placement.Columns - 1);
  const TPoint2D height = placement.RowStep * (placement.Rows - 1);
  TRect2D placed;
  for (const TPoint2D corner : TVPolyline2D::FromRect(box.IsValid() ? box : TRect2D::Around({})).Points) {
    for (const TPoint2D shift : {TPoint2D{}, width, height, width + height})
      placed.Extend(placement.Matrix.Transform(corner) + shift);
  }
  return placed;
}

class TExpansionCheck {
 public:
  TExpansionCheck(const TDxfContent& content, const TDxfLimits& limits) : FContent(content), FLimits(limits) {}

  void Run() {
    TExpansion placed;
    for (const TDxfEntity& entity : FContent.ModelSpace) {
      const TExpansion expansion = OfEntity(entity, 0);
      if (!entity.Placement) continue;
      placed.Add(expansion);
      if (placed.Shapes > FLimits.Shapes || placed.Segments > FLimits.Segments) {
        RefuseDxf(entity.Line, Format("expected inserts that expand to at most {} shapes and {} segments",
                                      FLimits.Shapes, FLimits.Segments));
      }
    }
    for (const auto& [key, block] : FContent.Blocks) OfBlock(block, 0, 0);
  }

 private:
  TExpansion OfEntity(const TDxfEntity& entity, int depth) {
    if (!entity.Placement) {
      if (!entity.Shape->IsWithinBound()) RefuseDxf(entity.Line, BeyondBoundReason(*entity.Shape));
      return OfShape(entity.Shape);
    }
    // Here a placement is only measured; once it is placed, each of its shapes is judged.
    const TExpansion expansion = OfPlacement(*entity.Placement, entity.Line, depth);
    if (expansion.Box.IsValid() && !BoundSquare().Contains(expansion.Box))
      RefuseDxf(entity.Line, Format("expected an entity within {:g} mm of the origin", kMaxCoordinate));
    return expansion;
  }

  static TExpansion OfShape(const TShapePtr& shape) {
    const auto curve = As<TZorCurve>(shape);
    return {.Shapes = 1, .Segments = curve ? curve->EndParam() : 1, .Box = shape->GetBoundBox()};
  }

  TExpansion OfPlacement(const TDxfPlacement& placement, int line, int depth) {
    const auto found = FContent.Blocks.find(UpperCase(placement.BlockName));
    if (found == FContent.Blocks.end()) return {};
    const TDxfBlock& block = found->second;
    // The first test keeps the recursion shallow; the second sees the depth of a block that was measured before.
    const std::optional<TExpansion> inner =
        depth < FLimits.Depth ? std::optional(OfBlock(block, line, depth + 1)) : std::nullopt;
    if (!inner || inner->Depth >= FLimits.Depth)
      RefuseDxf(line, Format("expected inserts that are nested at most {} deep", FLimits.Depth));

    const auto [least, most] = std::minmax({placement.Matrix.XAxis.Length(), placement.Matrix.YAxis.Length()});
    const double scale = inner->Scale * std::max(most, 1 / least);
    if (scale > kMaxScale) RefuseDxf(line, Format("expected inserts that scale by at most {:g}", kMaxScale));
    const double copies = static_cast<double>(placement.Columns) * placement.Rows;
    const TRect2D box{inner->Box.Min - block.BasePoint, inner->Box.Max - block.BasePoint};
    return {(inner->Shapes + 1) * copies, inner->Segments * copies, inner->Depth + 1, scale, PlacedBox(box, placement)};
  }

  TExpansion OfBlock(const TDxfBlock& block, int line, int depth) {
    const auto [known, isNew] = FMeasured.try_emplace(&block);
    std::optional<TExpansion>& measured = known->second;
    if (isNew) {
      TExpansion sum;
      for (const TDxfEntity& entity : block.Entities) sum.Add(OfEntity(entity, depth));
      measured = sum;
    }
    if (!measured) RefuseDxf(line, Format("block \"{}\" holds itself, expected blocks without a cycle", block.Name));
    return *measured;
  }

  const TDxfContent& FContent;
  const TDxfLimits& FLimits;
  /// Nothing while the block is being measured.
  std::unordered_map<const TDxfBlock*, std::optional<TExpansion>> FMeasured;
};

}  // namespace

void CheckExpansion(const TDxfContent& content, const TDxfLimits& limits) { TExpansionCheck(content, limits).Run(); }

}  // namespace dravik::runner
