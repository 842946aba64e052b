/*
 * Turns an ASCII DXF text into a document in steps that must keep their order: screening, reading
 * the content, checking the expansion, then assembling. TAssembly recurses between Place and
 * BlockOnLayer, and it is the check before it that stops a block which holds itself and bounds the
 * depth. The assembly adds to the skip counts of the content, so the warnings are built last.
 */
#include "runner/dxf/DxfReader.h"

#include "host/kernel/ZorInsert.h"
#include "host/runtime/Text.h"
#include "runner/dxf/DxfExpansion.h"
#include "runner/dxf/DxfRecords.h"
#include "runner/dxf/DxfShapes.h"

namespace dravik::runner {
namespace {

const std::string kInheritingLayer = "0";
constexpr int kUnitless = 0;
constexpr int kMillimetres = 4;

/// Puts the content into a document.
///
/// A block's members on layer "0" take the layer of the insert. Such a block is made once for each layer that it is
/// placed on, so that it is mapped to ports, and cleaned up, exactly as its placements are.
class TAssembly {
 public:
  TAssembly(TDxfContent& content, TCADDocument& document) : FContent(content), FDocument(document) {}

  void Run() {
    // Layers come before shapes, because Styled reads the line type of a layer to resolve
    // "ByLayer".
    for (const TCADLayer& layer : FContent.Layers) *FDocument.LayerByName(layer.Name, true) = layer;
    for (const TDxfEntity& entity : FContent.ModelSpace)
      Place(entity, entity.Shape, entity.Layer, FDocument.Drawing().GetShapes());
  }

 private:
  void Place(const TDxfEntity& entity, const TShapePtr& shape, const std::string& layer, TZorShapes& target) {
    if (shape) return target.Add(Styled(shape, entity, layer));

    const TDxfPlacement& placement = *entity.Placement;
    const TBlockPtr block = BlockOnLayer(placement.BlockName, layer);
    if (!block || block->GetShapes().GetCount() == 0) {
      ++FContent.Skipped[block ? "INSERT of an empty block" : "INSERT of an undefined block"];
      return;
    }
    // The base point goes to the origin before the placement's matrix acts, and the grid shift
    // comes last, so the steps are not turned or scaled by that matrix. With base point (10, 0),
    // an identity matrix and a column step of (5, 0), a member at (10, 0) lands at (5, 0) in
    // column 1.
    const TMatrix2D first = TMatrix2D::Translation(-block->GetBasePoint()).Then(placement.Matrix);
    for (int row = 0; row < placement.Rows; ++row) {
      for (int column = 0; column < placement.Columns; ++column) {
        const auto shift = TMatrix2D::Translation(placement.ColumnStep * column + placement.RowStep * row);
        const auto insert = std::make_shared<TZorInsert>(block, first.Then(shift));
        // Placed, an arc of the block may have its centre beyond the bound, though all of it lies within.
        if (!insert->IsWithinBound()) RefuseDxf(entity.Line, BeyondBoundReason(*insert));
        target.Add(Styled(insert, entity, layer));
      }
    }
  }

  /// Null when the file does not define it.
  TBlockPtr BlockOnLayer(const std::string& name, const std::string& layer) {
    const auto found = FContent.Blocks.find(UpperCase(name));
    if (found == FContent.Blocks.end()) return nullptr;
    const TDxfBlock& source = found->second;
    const bool inherits =
        std::ranges::find(source.Entities, kInheritingLayer, &TDxfEntity::Layer) != source.Entities.end();

    // This reference survives the recursion below, since a std::map does not move its elements
    // when others are added. A block with a member on "0", placed on layers A and B, gets two
    // entries; one without such a member shares a single entry.
    TBlockPtr& block = FBlocks[{found->first, inherits ? layer : kInheritingLayer}];
    if (block) return block;
    block = std::make_shared<TZorBlock>();
    block->SetName(source.Name);
    block->SetBasePoint(source.BasePoint);
    for (const TDxfEntity& member : source.Entities) {
      // Styled writes into the shape, and the same member may be needed again for another layer,
      // hence the clone. Model-space shapes are placed once and go in as they are.
      Place(member, member.Shape ? CloneOf(member.Shape) : nullptr,
            member.Layer == kInheritingLayer ? layer : member.Layer, block->GetShapes());
    }
    // Nested blocks were added while the members were placed, so they precede their holder. An
    // empty block stays in the map, where Place finds and counts it, but does not enter the
    // document.
    if (block->GetShapes().GetCount() > 0) FDocument.AddBlock(block);
    return block;
  }

  TShapePtr Styled(TShapePtr shape, const TDxfEntity& entity, const std::string& layerName) {
    const TCADLayer& layer = *FDocument.LayerByName(layerName, true);
    shape->SetlayerName(layer.Name);
    shape->SetColorIndex(entity.ColorIndex);
    if (SameText(entity.LineType, "ByLayer")) {
      shape->SetLineType(layer.LineType.empty() ? "Continuous" : layer.LineType);
    } else {
      shape->SetLineType(SameText(entity.LineType, "ByBlock") ? "ByBlock" : entity.LineType);
    }
    return shape;
  }

  TDxfContent& FContent;
  TCADDocument& FDocument;
  std::map<std::pair<std::string, std::string>, TBlockPtr> FBlocks;
};

std::string UnitsWarning(int units) {
  constexpr std::array kNames{"", "inches", "feet", "miles", "", "centimetres", "metres"};
  // The caller leaves out 0 and 4, whose names are blank. A unit outside the table, such as 9,
  // reads "unit 9".
  const std::string name = units > 0 && units < CountOf(kNames) ? kNames[units] : Format("unit {}", units);
  return Format("the header gives lengths in {}; they are taken as millimetres", name);
}

std::string SkippedWarning(const TSkippedEntities& skipped) {
  std::string list;
  for (const auto& [type, count] : skipped) list += Format("{}{} {}", list.empty() ? "" : ", ", count, type);
  return "skipped " + list;
}

}  // namespace

TDxfDrawing ReadDxf(std::string_view text, const TDxfLimits& limits) {
  TScreenedDxf screened = ScreenDxf(text);
  // Read before the screened text is moved away.
  const int units = screened.Units;
  TDxfContent content = ReadDxfContent(std::move(screened));
  CheckExpansion(content, limits);

  TDxfDrawing drawing{std::make_unique<TCADDocument>()};
  TAssembly(content, *drawing.Document).Run();
  if (units != kUnitless && units != kMillimetres) drawing.Warnings.push_back(UnitsWarning(units));
  if (!content.Skipped.empty()) drawing.Warnings.push_back(SkippedWarning(content.Skipped));
  return drawing;
}

}  // namespace dravik::runner
