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
static_assert(2 * kMaxInsertDepth + 10 < kMaxXmlDepth);

/// Lists the blocks that portions place, each after those that it places itself, and refuses too deep a nesting.
class TPlacedBlocks {
 public:
  const std::vector<const TZorBlock*>& List() const { return FList; }
  void Collect(const TZorDocPortion& portion) { DepthOf(portion, 0); }

 private:
  // Each answers how deep inserts nest within its subject, which itself lies within `level` inserts.
  int DepthOf(const TZorDocPortion& portion, int level) {
    int depth = DepthOf(portion.GetShapes(), level);
    for (const auto& group : portion.GetTopNode().ActiveGroups())
      depth = std::max(depth, DepthOf(group->Path(), level));
    return depth;
  }

  int DepthOf(const TZorShapes& shapes, int level) {
    int depth = 0;
    for (const TInsertPtr& insert : OfClass<TZorInsert>(shapes.Live())) {
      CheckDepth(level + 1);
      if (insert->GetBlock()) depth = std::max(depth, 1 + DepthOfBlock(*insert->GetBlock(), level + 1));
      depth = std::max(depth, 1 + DepthOf(insert->GetShapes(), level + 1));
    }
    CheckDepth(level + depth);
    return depth;
  }

  int DepthOfBlock(const TZorBlock& block, int level) {
    if (const auto known = FDepths.find(&block); known != FDepths.end()) return known->second;
    const int depth = DepthOf(block, level);
    FList.push_back(&block);
    return FDepths[&block] = depth;
  }

  static void CheckDepth(int depth) {
    if (depth > kMaxInsertDepth) throw EFileError(Format("Inserts are nested more than {} deep.", kMaxInsertDepth));
  }

  std::vector<const TZorBlock*> FList;
  std::unordered_map<const TZorBlock*, int> FDepths;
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
    if (!names.insert(block->GetName()).second)
      throw EFileError(Format("Two blocks are named \"{}\".", block->GetName()));
    block->SaveToXmlNode(node.append_child("Block"));
  }
}

void LoadBlocks(pugi::xml_node node, TCADDocument& document, TPlacedBlocks& placed) {
  for (const pugi::xml_node element : ChildElements(node)) {
    const std::string className = ReadAttributeString(element, "Class", element.name());
    const TBlockPtr block = As<TZorBlock>(TZorObject::FClassDict().Create(className));
    if (!block) FailXml(element, Format("unknown block class \"{:.40}\"", className));
    block->LoadFromXmlNode(element);
    if (document.BlockByName(block->GetName())) FailXml(element, "another block has the same name");
    document.AddBlock(block);
    placed.Collect(*block);
  }
}

void LoadPortions(pugi::xml_node node, TCADDocument& document, TPlacedBlocks& placed) {
  bool isFirst = true;
  for (const pugi::xml_node element : ChildElements(node)) {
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
    if (!portion->IsDeleted()) portion->SaveToXmlNode(portions.append_child(portion->GetFilerName().c_str()));
  }
  return XmlToText(xml);
}

std::unique_ptr<TCADDocument> TCADDocument::LoadFromXml(std::string_view text) {
  return LoadDocument(LoadXmlText(text));
}

void TCADDocument::SaveToFile(const std::string& path) const { WriteFile(path, SaveToXml()); }

std::unique_ptr<TCADDocument> TCADDocument::LoadFromFile(const std::string& path) {
  std::unique_ptr<TCADDocument> document = LoadDocument(LoadXmlFile(path));
  document->FileName = path;
  return document;
}

}  // namespace dravik
