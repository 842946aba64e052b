/*
 * Writes a drawing as XML and reads it back. Saving first refuses shapes beyond the bound, then
 * walks the live portions to find the blocks that they place, and writes those in an order that
 * the loader accepts. Loading checks the references between blocks on the bare XML, then builds
 * the blocks and after them the portions, so that each insert finds its block already in the
 * document. One depth record is shared by both loading steps, which stops inserts nested too deep
 * as soon as the block or portion that holds them is read.
 */
#include <map>

#include <pugixml.hpp>

#include "host/kernel/CADDocument.h"
#include "host/kernel/ShapeXml.h"
#include "host/kernel/VyCoedgeNode.h"
#include "host/runtime/Files.h"
#include "host/runtime/Text.h"
#include "host/types/XmlGeometry.h"

namespace dravik {
namespace {

constexpr const char* kRootName = "DravikDrawing";
constexpr int kFormatVersion = 1;
/// Walks through inserts recurse, and an insert takes two levels of elements in a file.
constexpr int kMaxInsertDepth = 90;
// At the limit, inserts take 2 * 90 = 180 levels of elements, and ten more are kept for what
// surrounds them. Raising the insert depth past what the XML depth allows stops the build.
static_assert(2 * kMaxInsertDepth + 10 < kMaxXmlDepth);

/// Lists the blocks that portions place, each after those that it places itself, and refuses too deep a nesting.
class TPlacedBlocks {
 public:
  // The pointers are borrowed, so the list is good only while the document keeps its blocks.
  const std::vector<const TZorBlock*>& List() const { return FList; }
  void Collect(const TZorDocPortion& portion) { DepthOf(portion, 0); }

 private:
  // Each answers how deep inserts nest within its subject, which itself lies within `level` inserts.
  int DepthOf(const TZorDocPortion& portion, int level) {
    int depth = DepthOf(portion.GetShapes(), level);
    // Common-line paths can hold inserts too; without them, a block placed only there would be
    // missing from the file.
    for (const auto& group : portion.GetTopNode().ActiveGroups())
      depth = std::max(depth, DepthOf(group->Path(), level));
    return depth;
  }

  int DepthOf(const TZorShapes& shapes, int level) {
    int depth = 0;
    // Deleted inserts are passed over, so a block that only they place is not listed.
    for (const TInsertPtr& insert : OfClass<TZorInsert>(shapes.Live())) {
      // Checked before going down, which also ends the walk through a block that holds itself: its
      // depth is not filed until the walk is done, so only the growing level stops it.
      CheckDepth(level + 1);
      if (insert->GetBlock()) depth = std::max(depth, 1 + DepthOfBlock(*insert->GetBlock(), level + 1));
      depth = std::max(depth, 1 + DepthOf(insert->GetShapes(), level + 1));
    }
    // A known block answers its depth without a new walk, so the sum must be checked here. A block
    // 50 deep, placed by an insert at level 45, makes 44 + 51 = 95 and is refused.
    CheckDepth(level + depth);
    return depth;
  }

  int DepthOfBlock(const TZorBlock& block, int level) {
    if (const auto known = FDepths.find(&block); known != FDepths.end()) return known->second;
    const int depth = DepthOf(block, level);
    // Filed only after its contents were walked, which puts the blocks that it places ahead of it.
    // The stored depth does not depend on the level, so it serves for every later placement.
    FList.push_back(&block);
    return FDepths[&block] = depth;
  }

  static void CheckDepth(int depth) {
    if (depth > kMaxInsertDepth) throw EFileError(Format("Inserts are nested more than {} deep.", kMaxInsertDepth));
  }

  std::vector<const TZorBlock*> FList;
  std::unordered_map<const TZorBlock*, int> FDepths;
};

/// Refuses, naming the insert's element, a placement of a block that the file does not hold, that holds itself, or that
/// comes after a block that places it: blocks are read in their order, each after those that it places.
class TBlockReferences {
 public:
  // The constructor does the whole check and throws at the first fault. All names are filed before
  // any insert is looked up, so that a block placed too early is told from one that does not
  // exist.
  TBlockReferences(pugi::xml_node blocks, pugi::xml_node portions) : FBlocks(ChildElements(blocks)) {
    for (int i = 0; i < CountOf(FBlocks); ++i) FOrder.emplace(ReadAttributeString(FBlocks[i], "Name"), i);
    for (const pugi::xml_node block : FBlocks) {
      std::vector<pugi::xml_node>& inserts = FInserts.emplace_back();
      std::vector<int>& placed = FPlaced.emplace_back();
      ForEachInsertWithin(block, [&](pugi::xml_node insert) {
        inserts.push_back(insert);
        // Unknown names are left out here, as the check below refuses them.
        if (const auto found = FOrder.find(NameOf(insert)); found != FOrder.end()) placed.push_back(found->second);
      });
    }
    // A separate pass, because the search for cycles needs the placements of all blocks.
    for (int i = 0; i < CountOf(FBlocks); ++i) {
      for (const pugi::xml_node insert : FInserts[i]) Check(insert, i);
    }
    // With the number of blocks as its place, a portion comes after every block, so only an
    // unknown name can fail.
    ForEachInsertWithin(portions, [&](pugi::xml_node insert) { Check(insert, CountOf(FBlocks)); });
  }

 private:
  static std::string_view NameOf(pugi::xml_node insert) { return insert.attribute("Block").value(); }

  /// Visits the elements within `holder` that place a block by its name, in the order of the file.
  template <class TVisit>
  static void ForEachInsertWithin(pugi::xml_node holder, const TVisit& visit) {
    // Walks without recursion: down to the first child, else on to the next sibling, else up to
    // the nearest parent that has one. Coming back to the holder ends the walk, so its own
    // siblings are not visited.
    pugi::xml_node node = holder.first_child();
    while (node) {
      if (node.type() == pugi::node_element && !NameOf(node).empty()) visit(node);
      if (const pugi::xml_node child = node.first_child()) {
        node = child;
        continue;
      }
      while (node != holder && !node.next_sibling()) node = node.parent();
      node = node == holder ? pugi::xml_node() : node.next_sibling();
    }
  }

  /// Whether the block at `from` places the block at `target`, itself or through others.
  bool Places(int from, int target) const {
    // Marking blocks as seen keeps the search finite when it meets a cycle that does not include
    // the target, and expands a block placed from many sides only once.
    std::vector<bool> seen(FBlocks.size());
    std::vector<int> open{from};
    while (!open.empty()) {
      const int block = open.back();
      open.pop_back();
      for (const int placed : FPlaced[block]) {
        if (placed == target) return true;
        if (!seen[placed]) {
          seen[placed] = true;
          open.push_back(placed);
        }
      }
    }
    return false;
  }

  /// `listed` is the place of the block that holds `insert`, or the number of blocks for a portion's insert.
  void Check(pugi::xml_node insert, int listed) const {
    const std::string_view name = NameOf(insert);
    const auto found = FOrder.find(name);
    if (found == FOrder.end())
      FailXml(insert,
              Format("attribute Block: no block is named \"{:.40}\", expected the name of a block in Blocks", name));
    if (found->second < listed) return;
    // Block 0 that places block 1 is out of order. If block 1 also places block 0, no order could
    // help, so the message names the cycle instead.
    if (found->second == listed || Places(found->second, listed))
      FailXml(insert, Format("attribute Block: block \"{:.40}\" holds itself, expected blocks that place no block "
                             "that places them",
                             name));
    FailXml(insert, Format("attribute Block: block \"{:.40}\" comes after the block that places it, expected each "
                           "block before those that place it",
                           name));
  }

  std::vector<pugi::xml_node> FBlocks;
  std::map<std::string, int, std::less<>> FOrder;
  /// For each block, the elements within it that place blocks, and the blocks that they place.
  std::vector<std::vector<pugi::xml_node>> FInserts;
  std::vector<std::vector<int>> FPlaced;
};

void SaveTechParam(pugi::xml_node node, const TZorFileTechParam& tech) {
  WriteAttributeString(node, "Material", tech.MaterialName);
  WriteAttributeInteger(node, "MaterialId", tech.MaterialId);
  WriteAttributeInteger(node, "Gas", tech.Gas);
  WriteAttributeFloat(node, "Thickness", tech.Thickness);
  WriteAttributeBool(node, "AutoTech", tech.AutoTech);
}

TZorFileTechParam LoadTechParam(pugi::xml_node node) {
  return {.MaterialName = ReadAttributeString(node, "Material"),
          .MaterialId = ReadAttributeInteger(node, "MaterialId"),
          .Gas = ReadAttributeInt64(node, "Gas"),
          .Thickness = ReadAttributeLength(node, "Thickness"),
          .AutoTech = ReadAttributeBool(node, "AutoTech")};
}

void SaveLayers(pugi::xml_node node, const TCADDocument& document) {
  for (const TCADLayer& layer : document.Layers()) {
    const pugi::xml_node element = node.append_child("Layer");
    WriteAttributeString(element, "Name", layer.Name);
    WriteAttributeInteger(element, "ColorIndex", layer.ColorIndex);
    WriteAttributeString(element, "LineType", layer.LineType);
  }
}

void LoadLayers(pugi::xml_node node, TCADDocument& document) {
  for (const pugi::xml_node element : node.children("Layer")) {
    // Names that differ only in case share one layer: "Cut" and then "CUT" give a single layer
    // named "Cut", with the later line type, and the later colour if one is given.
    TCADLayer& layer = *document.LayerByName(ReadAttributeString(element, "Name"), true);
    layer.ColorIndex = ReadAttributeInteger(element, "ColorIndex", layer.ColorIndex);
    layer.LineType = ReadAttributeString(element, "LineType");
  }
}

void SaveBlocks(pugi::xml_node node, const TCADDocument& document) {
  TPlacedBlocks placed;
  for (const TPortionPtr& portion : document.Portions()) {
    if (!portion->IsDeleted()) placed.Collect(*portion);
  }
  std::unordered_set<std::string_view> names;
  for (const TZorBlock* block : placed.List()) {
    // The loader refuses a second block of the same name, and inserts refer to blocks by name
    // alone.
    if (!names.insert(block->GetName()).second)
      throw EFileError(Format("Two blocks are named \"{}\".", block->GetName()));
    block->SaveToXmlNode(node.append_child("Block"));
  }
}

void LoadBlocks(pugi::xml_node node, TCADDocument& document, TPlacedBlocks& placed) {
  for (const pugi::xml_node element : ChildElements(node)) {
    // The element's own name serves as the class when there is no Class attribute.
    const std::string className = ReadAttributeString(element, "Class", element.name());
    const TBlockPtr block = As<TZorBlock>(TZorObject::FClassDict().Create(className));
    if (!block) FailXml(element, Format("unknown block class \"{:.40}\"", className));
    block->LoadFromXmlNode(element);
    // Must come before AddBlock, which would quietly rename the block and leave its name to the
    // earlier one.
    if (document.BlockByName(block->GetName())) FailXml(element, "another block has the same name");
    document.AddBlock(block);
    // Measured block by block, so a chain that is too deep fails at the first block that exceeds
    // the limit.
    placed.Collect(*block);
  }
}

void LoadPortions(pugi::xml_node node, TCADDocument& document, TPlacedBlocks& placed) {
  bool isFirst = true;
  for (const pugi::xml_node element : ChildElements(node)) {
    // A new document already has one portion. The first element fills it, and each further one
    // adds its own; otherwise an empty portion would be left in front.
    TZorDocPortion& portion =
        std::exchange(isFirst, false) ? document.Drawing() : document.AddPortion(std::make_shared<TZorDocPortion>());
    if (element.name() != portion.GetFilerName()) FailXml(element, "unknown portion class");
    portion.LoadFromXmlNode(element);
    placed.Collect(portion);
  }
}

std::unique_ptr<TCADDocument> LoadDocument(const pugi::xml_document& xml) {
  const pugi::xml_node root = xml.document_element();
  if (std::string_view(root.name()) != kRootName) FailXml(root, "this is not a drawing");
  if (ReadAttributeInteger(root, "Version") != kFormatVersion) FailXml(root, "unknown version of the format");
  auto document = std::make_unique<TCADDocument>();
  document->GetActiveTechParam() = LoadTechParam(root.child("Technology"));
  LoadLayers(root.child("Layers"), *document);
  try {
    // Stands before LoadBlocks, so that a bad reference is reported at its element before any
    // block is built.
    const TBlockReferences references(root.child("Blocks"), root.child("Portions"));
    TPlacedBlocks placed;
    LoadBlocks(root.child("Blocks"), *document, placed);
    LoadPortions(root.child("Portions"), *document, placed);
  } catch (const Exception& error) {
    // What the model refuses to hold is a fault of the file.
    throw EFileError(error.what());
  }
  return document;
}

}  // namespace

std::string TCADDocument::SaveToXml() const {
  // What the loader would refuse is not written, so that every file that was saved opens again.
  if (const TZorShape* shape = FindBeyondBound())
    throw EFileError(Format("{}: cannot be saved: {}", shape->GetFilerName(), ExpectedWithinBound()));
  pugi::xml_document xml;
  pugi::xml_node root = xml.append_child(kRootName);
  WriteAttributeInteger(root, "Version", kFormatVersion);
  SaveTechParam(root.append_child("Technology"), GetActiveTechParam());
  SaveLayers(root.append_child("Layers"), *this);
  SaveBlocks(root.append_child("Blocks"), *this);
  pugi::xml_node portions = root.append_child("Portions");
  for (const TPortionPtr& portion : Portions()) {
    // The element is named after the portion's filer name, which LoadPortions compares on reading.
    if (!portion->IsDeleted()) portion->SaveToXmlNode(portions.append_child(portion->GetFilerName().c_str()));
  }
  return XmlToText(xml);
}

std::unique_ptr<TCADDocument> TCADDocument::LoadFromXml(std::string_view text) {
  return LoadDocument(LoadXmlText(text));
}

// The text is complete before the file is touched, so a drawing that cannot be saved leaves the
// old file as it was.
void TCADDocument::SaveToFile(const std::string& path) const { WriteFile(path, SaveToXml()); }

std::unique_ptr<TCADDocument> TCADDocument::LoadFromFile(const std::string& path) {
  std::unique_ptr<TCADDocument> document = LoadDocument(LoadXmlFile(path));
  // Set only after a successful load; a drawing read from text has no file name.
  document->FileName = path;
  return document;
}

}  // namespace dravik
