/*
 * Saves, loads and copies a portion: its name, settings, shapes and the groups of shapes kept in
 * its top node. Groups refer to shapes, so shapes are written, read or cloned first and the groups
 * are then rebuilt from positions in that list. For the same reason old groups are removed before
 * the shapes they refer to are replaced. The top node is made on first demand, and a portion
 * without one saves no groups.
 */
#include "host/kernel/ZorDocPortion.h"

#include <pugixml.hpp>

#include "host/kernel/CADDocument.h"
#include "host/kernel/ShapeXml.h"
#include "host/kernel/VyCoedgeNode.h"
#include "host/types/XmlGeometry.h"

namespace dravik {
namespace {

/// Only the channels that differ from the usual are written.
void SaveChannels(pugi::xml_node node, const TChannelTechnology& channels) {
  // The port is written along with the flags because skipped channels leave gaps; if only port 2
  // differs, the single element says Port 2.
  for (int port = 0; port < CountOf(channels); ++port) {
    if (channels[port] == TDbTechParam{}) continue;
    const pugi::xml_node element = node.append_child("Channel");
    WriteAttributeInteger(element, "Port", port);
    WriteAttributeInteger(element, "Flags", channels[port].Flags);
  }
}

// Channels without an element keep their default values, which matches what SaveChannels leaves
// out. A port has to lie within the table before it is used as an index.
TChannelTechnology LoadChannels(pugi::xml_node node) {
  TChannelTechnology channels;
  for (const pugi::xml_node element : node.children("Channel")) {
    const int port = ReadAttributeOrdinal(element, "Port", CountOf(channels) - 1);
    channels[port].Flags = static_cast<std::uint16_t>(ReadAttributeOrdinal(element, "Flags", UINT16_MAX));
  }
  return channels;
}

void SaveSettings(pugi::xml_node node, const TPortionSettings& settings) {
  WriteAttributeInteger(node, "HomeRefType", settings.HomeRefType);
  WriteAttributeBool(node, "AxisSwapped", settings.IsAxisSwapped);
  WriteAttributeBool(node, "BadMovePath", settings.HasBadMovePath);
  WriteAttributeInteger(node, "State", settings.State);
  WritePoint(node, "HomeRef", settings.HomeRef);
  SaveChannels(node, settings.Channels);
  // Without a valid sheet no corners are written, and LoadSettings then takes those of a default
  // TPortionSettings.
  if (!settings.Extent.IsValid()) return;
  WritePoint(node, "ExtentMin", settings.Extent.Min);
  WritePoint(node, "ExtentMax", settings.Extent.Max);
}

TPortionSettings LoadSettings(pugi::xml_node node) {
  const TPortionSettings usual;
  return {
      .Extent = {ReadPoint2D(node, "ExtentMin", usual.Extent.Min), ReadPoint2D(node, "ExtentMax", usual.Extent.Max)},
      .HomeRef = ReadPoint2D(node, "HomeRef"),
      .HomeRefType = ReadAttributeInteger(node, "HomeRefType", usual.HomeRefType),
      .IsAxisSwapped = ReadAttributeBool(node, "AxisSwapped"),
      .HasBadMovePath = ReadAttributeBool(node, "BadMovePath"),
      .State = ReadAttributeInteger(node, "State"),
      .Channels = LoadChannels(node)};
}

/// A group names its members by their places among the saved shapes.
void SaveGroups(pugi::xml_node node, const TVyTopNode& tree, const TZorShapeList& savedShapes) {
  const auto groups = tree.ActiveGroups();
  if (groups.empty()) return;
  // Indexes count in the list that SaveShapes returned, since LoadGroups counts in the shapes read
  // back from it.
  const TZorShapes saved(savedShapes);
  for (const auto& group : groups) {
    pugi::xml_node element = node.append_child("CommonLine");
    for (const TShapePtr& member : group->Members()) {
      WriteAttributeInteger(element.append_child("Member"), "Index", saved.IndexOf(*member));
    }
    SaveShapes(element.append_child("Path"), group->Path());
  }
}

// Needs the shapes of the portion to be loaded already, as each index is looked up among them. A
// shape named twice, or one that cannot be edited, fails the load, and so does a group without
// members.
void LoadGroups(pugi::xml_node node, TZorDocPortion& portion) {
  const TZorShapes& shapes = portion.GetShapes();
  for (const pugi::xml_node element : node.children("CommonLine")) {
    TZorShapes members;
    for (const pugi::xml_node entry : element.children("Member")) {
      const TShapePtr& member = shapes.GetShape(ReadAttributeOrdinal(entry, "Index", shapes.GetCount() - 1));
      if (members.Contains(*member) || !member->CanEdit()) FailXml(entry, "the shape is already in a group");
      members.Add(member);
    }
    if (members.GetCount() == 0) FailXml(element, "a group needs members");
    TZorShapes path;
    LoadShapes(element.child("Path"), path);
    portion.GetTopNode().AddGroup(members.All(), path.All());
  }
}

void RemoveAllGroups(TVyTopNode& tree) {
  for (const auto& group : tree.Groups()) tree.RemoveGroup(*group);
}

}  // namespace

TZorDocPortion::TZorDocPortion() = default;

// Defined here, where the header of TVyTopNode is included, because destroying the unique_ptr
// needs the complete type.
TZorDocPortion::~TZorDocPortion() = default;

void TZorDocPortion::SetName(std::string name) {
  // The document decides on the final name, so its answer is stored and may differ from the one
  // asked for.
  FName = FDocument ? FDocument->Rename(*this, std::move(name)) : std::move(name);
}

// Const callers may build the tree too, which is why FTopNode is mutable. Code that only wants
// existing groups tests FTopNode instead and so avoids making an empty tree.
TVyTopNode& TZorDocPortion::GetTopNode() const {
  if (!FTopNode) FTopNode = std::make_unique<TVyTopNode>(*FShapes.Portion());
  return *FTopNode;
}

void TZorDocPortion::SaveToXmlNode(pugi::xml_node node) const {
  WriteAttributeString(node, "Name", FName);
  SaveSettings(node, Settings);
  const TZorShapeList saved = SaveShapes(node.append_child("Shapes"), FShapes);
  if (FTopNode) SaveGroups(node, *FTopNode, saved);
}

// The order matters: old groups go while their shapes are still there, and new groups come after
// the shapes that their indexes count.
void TZorDocPortion::LoadFromXmlNode(pugi::xml_node node) {
  SetName(ReadAttributeString(node, "Name"));
  Settings = LoadSettings(node);
  if (FTopNode) RemoveAllGroups(*FTopNode);
  LoadShapes(node.child("Shapes"), FShapes);
  LoadGroups(node, *this);
}

std::shared_ptr<TZorObject> TZorDocPortion::NewInstance() const { return std::make_shared<TZorDocPortion>(); }

// The copy takes the live shapes only, in their order. A target of another class is left
// untouched, and a target in a document may end up with a variant of the name.
void TZorDocPortion::AssignTo(TZorObject& dest) const {
  auto* portion = dynamic_cast<TZorDocPortion*>(&dest);
  if (!portion) return;
  portion->SetName(FName);
  portion->Settings = Settings;
  portion->FShapes.OutermostDemand = FShapes.OutermostDemand;
  if (portion->FTopNode) RemoveAllGroups(*portion->FTopNode);
  portion->FShapes.Clear();

  const TZorShapes live(FShapes.Live());
  for (const TShapePtr& shape : live) portion->FShapes.Add(CloneOf(shape));
  if (!FTopNode) return;
  for (const auto& group : FTopNode->ActiveGroups()) {
    TZorShapeList members;
    for (const TShapePtr& member : group->Members())
      members.push_back(portion->FShapes.GetShape(live.IndexOf(*member)));
    TZorShapeList path = group->GetShapes();
    // The group's path is cloned as well, so that the two portions share no shapes.
    for (TShapePtr& shape : path) shape = CloneOf(shape);
    portion->GetTopNode().AddGroup(std::move(members), path);
  }
}

}  // namespace dravik
