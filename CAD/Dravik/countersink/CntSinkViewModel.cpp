/*
 * Holds the countersink settings in one XML document: the root's children are configurations,
 * their children are sizes, and the children of those are circles. FCurConfigName and FCurTabName
 * select a branch, which GetCurrConfigNode and GetCurrSizeNode look up by name or create.
 * GetCurParam turns that branch, or the built-in circles when it is empty, into the JSON that
 * ExecuteCmd passes to a command. FConfigCount is a stored count, so code that adds or removes
 * configurations has to refresh it.
 */
#include "CAD/Dravik/countersink/CntSinkViewModel.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "CAD/Dravik/countersink/ElementNames.h"
#include "CAD/Dravik/countersink/ZorCountersink.h"
#include "host/app/Environment.h"
#include "host/kernel/Cadstrs.h"
#include "host/kernel/ShapeXml.h"
#include "host/runtime/Files.h"
#include "host/runtime/JsonText.h"
#include "host/runtime/Text.h"
#include "host/types/XmlGeometry.h"
#include "host/view/CADView.h"

namespace dravik::countersink {
namespace {

constexpr const char* kFirstSize = "M3";
// Serves both as the thickness in the default configuration's name and as the value for a
// configuration without a "Thickness" attribute.
constexpr double kDefaultThickness = 10;

// The order here is the order in which GetSizeStrs lists the sizes.
TOrderedMap<std::string, int> StandardSizes() {
  return {{Cadstrs::SCounterSinkSizeM3, 3}, {Cadstrs::SCounterSinkSizeM4, 4}, {Cadstrs::SCounterSinkSizeM5, 5},
          {Cadstrs::SCounterSinkSizeM6, 6}, {Cadstrs::SCounterSinkSizeM8, 8}, {Cadstrs::SCounterSinkSizeM10, 10}};
}

// Names are kept as element names in an encoded form, so they are decoded here and encoded with
// ToElementName when written. The result runs parallel to ChildElements, which lets an index into
// one serve for the other.
std::vector<std::string> DataNames(pugi::xml_node parent) {
  std::vector<std::string> names;
  for (const pugi::xml_node child : ChildElements(parent)) names.push_back(FromElementName(child.name()));
  return names;
}

/// The position among the child elements.
std::optional<int> IndexOfData(pugi::xml_node parent, std::string_view name) {
  const std::vector<std::string> names = DataNames(parent);
  const auto found = std::ranges::find(names, name);
  if (found == names.end()) return std::nullopt;
  return static_cast<int>(found - names.begin());
}

// A new element goes to the end, so the positions of the existing ones stay valid.
pugi::xml_node FindDataByNameOrCreate(pugi::xml_node parent, std::string_view name) {
  const std::optional<int> index = IndexOfData(parent, name);
  return index ? ChildElements(parent)[*index] : parent.append_child(ToElementName(name).c_str());
}

/// Answers the position that the element had.
std::optional<int> RemoveData(pugi::xml_node parent, std::string_view name) {
  const std::optional<int> index = IndexOfData(parent, name);
  if (index) parent.remove_child(ChildElements(parent)[*index]);
  return index;
}

std::string LeadSettingText(TLeadSetting setting) {
  switch (setting) {
    case TLeadSetting::CircleCenter: return Cadstrs::SLeadCircleCenter;
    case TLeadSetting::AutoCalc: return Cadstrs::SLeadAutoCalc;
    case TLeadSetting::Manual: return Cadstrs::SLeadManual;
  }
  // Reached by a number outside the enumeration, which PrmNodeToParam can produce because it casts
  // what the file holds.
  return {};
}

}  // namespace

// Creates a root at once, so the model can be used before InitializeModelData has run.
TCntSinkViewModel::TCntSinkViewModel() { CreateNewConfigXml(); }

// Defined here, where pugixml.hpp makes xml_document a complete type for the unique_ptr to delete.
TCntSinkViewModel::~TCntSinkViewModel() = default;

std::filesystem::path TCntSinkViewModel::SettingsPath() {
  return TBraxEnvironment::PublicDocumentsPath() / "Quorvel" / "CustomConfig" /
         (Cadstrs::SCounterSinkFileName + ".Xml");
}

// Replaces the whole document, so node handles taken earlier must not be used afterwards. The
// version is stamped at once, because a saved file without the current one would be emptied at the
// next start.
void TCntSinkViewModel::CreateNewConfigXml() {
  FConfigXml = std::make_unique<pugi::xml_document>();
  WriteAttributeInteger(FindDataByNameOrCreate(*FConfigXml, Cadstrs::SCounterSinkFileName), "Version", kVersion);
}

pugi::xml_node TCntSinkViewModel::GetXmlRoot() const { return FConfigXml->document_element(); }

void TCntSinkViewModel::InitializeModelData() {
  FDataValid = InitializeDataNodesFromXml();
  if (FDataValid) {
    // There is a first entry, since InitializeDataNodesFromXml answers true only when a
    // configuration exists. The name is assigned directly, so FCurMaterial keeps its earlier
    // value, whereas UseDefaultConfig sets both.
    FCurConfigName = GetAttrConfigs().front();
    UpdateConfigCount();
  } else {
    UseDefaultConfig();
  }
  FCurTabName = kFirstSize;
  FSizeMap = StandardSizes();
}

bool TCntSinkViewModel::InitializeDataNodesFromXml() {
  if (!FileExists(SettingsPath())) return false;
  try {
    *FConfigXml = LoadXmlFile(SettingsPath());
    // Thrown as EFileError so that a file without a root takes the same way out as an unreadable
    // one: a fresh document and the answer false.
    if (!GetXmlRoot()) throw EFileError("ConfigXml Root is nil!");
    // The version check must come first, because it may remove the configurations that the second
    // test looks for. An emptied file answers false, and the caller then adds the default
    // configuration.
    return !ClearOldVersionData() && !GetAttrConfigs().empty();
  } catch (const EFileError&) {
    // A file that cannot be read counts as missing.
    CreateNewConfigXml();
    return false;
  }
}

bool TCntSinkViewModel::ClearOldVersionData() {
  pugi::xml_node root = GetXmlRoot();
  // A file with a higher version number is accepted as it is.
  if (ReadAttributeInt64(root, "Version") >= kVersion) return false;
  root.remove_children();
  root.remove_attributes();
  WriteAttributeInteger(root, "Version", kVersion);
  // The emptied state is written to disk right away, so the old settings are gone from the file
  // too.
  Save();
  return true;
}

void TCntSinkViewModel::Save() {
  const std::filesystem::path path = SettingsPath();
  ForceDirectories(path.parent_path());
  SaveXmlFile(*FConfigXml, path);
  // DeleteConfigNode relies on this refresh when it tests FConfigCount after saving.
  UpdateConfigCount();
}

int TCntSinkViewModel::GetNodeCount() const { return CountOf(ChildElements(GetXmlRoot())); }

void TCntSinkViewModel::UpdateConfigCount() { FConfigCount = GetNodeCount(); }

std::string TCntSinkViewModel::GetDefaultConfigString() {
  // Builds the four parts that ExtractConfigStringMaterial splits again at the hyphens; the
  // thickness part reads "10.0mm".
  return Format("{}-{}-{:.1f}mm-{}", Cadstrs::SStainlessSteel, Cadstrs::SCounterSinkInnerSix, kDefaultThickness,
                Cadstrs::SCounterSinkDefault);
}

std::string TCntSinkViewModel::ExtractConfigStringMaterial(std::string_view name) {
  std::vector<std::string> parts = Split(name, '-');
  // Empty parts are dropped before counting: "A--B-C" still has three parts and gives "A", while
  // "A--B" has two and gives an empty material.
  std::erase(parts, "");
  return parts.size() >= 3 ? parts.front() : std::string();
}

std::vector<std::string> TCntSinkViewModel::GetAttrConfigs() const { return DataNames(GetXmlRoot()); }

void TCntSinkViewModel::SetCurConfigName(std::string name) {
  FCurConfigName = std::move(name);
  // Reads the member, because the parameter has been moved from by now.
  FCurMaterial = ExtractConfigStringMaterial(FCurConfigName);
}

// Creates the configuration when it is missing, so even a getter such as GetCurThickness can add
// an element to the document. FConfigCount is not refreshed by that.
pugi::xml_node TCntSinkViewModel::GetCurrConfigNode() { return FindDataByNameOrCreate(GetXmlRoot(), FCurConfigName); }

// Reuses a default configuration that is already there. The change stays in memory until the next
// Save.
void TCntSinkViewModel::UseDefaultConfig() {
  SetCurConfigName(GetDefaultConfigString());
  FindDataByNameOrCreate(GetXmlRoot(), FCurConfigName);
  UpdateConfigCount();
}

void TCntSinkViewModel::AddOrSetNewConfigNode(const std::string& name, bool rename) {
  if (IndexOfData(GetXmlRoot(), name)) return;
  if (rename) {
    // Must run before SetCurConfigName, since the node is found by the old name. Only the
    // element's name changes; its attributes, sizes and position stay.
    GetCurrConfigNode().set_name(ToElementName(name).c_str());
  } else {
    FindDataByNameOrCreate(GetXmlRoot(), name);
  }
  SetCurConfigName(name);
  UpdateConfigCount();
}

void TCntSinkViewModel::DeleteConfigNode(std::string_view name) {
  if (FConfigCount < 1) return;
  const std::optional<int> index = RemoveData(GetXmlRoot(), name);
  Save();
  // Save has just refreshed FConfigCount, so this tests what is left after the removal.
  if (index && FConfigCount > 0) {
    // With A, B and C, deleting B (index 1) selects position 0, which is A. Deleting A gives -1,
    // raised to 0, and so selects B, which has moved up.
    SetCurConfigName(GetAttrConfigs()[std::max(*index - 1, 0)]);
  } else {
    // Runs after Save, so a default configuration created here is not yet in the file.
    UseDefaultConfig();
  }
}

double TCntSinkViewModel::GetCurThickness() {
  return ReadAttributeFloat(GetCurrConfigNode(), "Thickness", kDefaultThickness);
}

void TCntSinkViewModel::SetCurThickness(double thickness) {
  WriteAttributeFloat(GetCurrConfigNode(), "Thickness", thickness);
}

// Read as a decimal and rounded, so a value stored with a fraction part is accepted too.
int TCntSinkViewModel::GetMaterialType() { return Round(ReadAttributeFloat(GetCurrConfigNode(), "MaterialType")); }

void TCntSinkViewModel::SetMaterialType(int type) { WriteAttributeInteger(GetCurrConfigNode(), "MaterialType", type); }

// Refills FStrSize and returns a reference to it, so the next call changes the list that an
// earlier caller still holds.
const std::vector<std::string>& TCntSinkViewModel::GetSizeStrs() {
  const TOrderedMap<std::string, int> standard = StandardSizes();
  FStrSize.clear();
  for (const auto& [name, thread] : standard) FStrSize.push_back(name);
  for (const std::string& name : DataNames(GetCurrConfigNode())) {
    const auto isNamedSo = [&](const auto& size) { return SameText(size.first, name); };
    // A standard size gets an element of its own once it has been current or edited; without this
    // test it would be listed twice.
    if (std::ranges::none_of(standard, isNamedSo)) FStrSize.push_back(name);
  }
  return FStrSize;
}

int TCntSinkViewModel::AddNewSizeNode(const std::string& name) {
  const pugi::xml_node config = GetCurrConfigNode();
  // Has to be asked before the next call, which creates the element. A standard size that has no
  // element yet therefore counts as new.
  const bool existed = IndexOfData(config, name).has_value();
  FindDataByNameOrCreate(config, name);
  FCurTabName = name;
  return existed ? -1 : 1;
}

void TCntSinkViewModel::DeleteSizeNode(std::string_view name) {
  const std::optional<int> index = RemoveData(GetCurrConfigNode(), name);
  Save();
  // An unknown name leaves the current size alone, though the document has been saved all the
  // same.
  if (index) UpdateSizeNameByIndex(*index);
}

void TCntSinkViewModel::UpdateSizeNameByIndex(int index) {
  const std::vector<std::string> sizes = DataNames(GetCurrConfigNode());
  // After the removal the index points at the next size. Of M3, M4 and M5, deleting M4 (index 1)
  // selects M5, and deleting M5 (index 2) is limited to 1 and selects M4. Only sizes stored in the
  // configuration count here, not the standard list.
  FCurTabName = sizes.empty() ? kFirstSize : sizes[std::min(index, CountOf(sizes) - 1)];
}

// A size created here has no children, which LoadCircles takes as the sign to use the built-in
// circles.
pugi::xml_node TCntSinkViewModel::GetCurrSizeNode() { return FindDataByNameOrCreate(GetCurrConfigNode(), FCurTabName); }

void TCntSinkViewModel::SavePrmNode(pugi::xml_node node, const TCntSinkCirclePrmExt& prm) {
  WriteAttributeInteger(node, "Index", prm.CrvIdx);
  WriteAttributeInteger(node, "ChannelPort", prm.ChannelPort);
  WriteAttributeFloat(node, "Diameter", prm.Diameter);
  WriteAttributeInteger(node, "LeadSetting", static_cast<int>(prm.LeadSetting));
  // A lead writes only what differs from its defaults, so the values of an earlier one must go first.
  node.remove_child("LeadInParam");
  prm.LeadInPrm.SaveToXmlNode(node.append_child("LeadInParam"));
}

TCntSinkCirclePrmExt TCntSinkViewModel::PrmNodeToParam(pugi::xml_node node) {
  // Attributes missing from the node keep these values: circle 1, port 1, diameter 0 and a square
  // straight lead.
  TCntSinkCirclePrmExt prm = TCntSinkCirclePrmExt::Default(1);
  prm.CrvIdx = ReadAttributeInteger(node, "Index", prm.CrvIdx);
  prm.ChannelPort = ReadAttributeInteger(node, "ChannelPort", prm.ChannelPort);
  prm.Diameter = ReadAttributeLength(node, "Diameter", prm.Diameter);
  prm.LeadSetting = static_cast<TLeadSetting>(ReadAttributeInteger(node, "LeadSetting"));
  if (const pugi::xml_node lead = node.child("LeadInParam")) prm.LeadInPrm.LoadFromXmlNode(lead);
  return prm;
}

std::string TCntSinkViewModel::GetLeadInPrmStr(const TZorLeadParam& lead, TLeadSetting setting) {
  // The start position is a fraction of a turn and is shown as a percentage: 0.25 becomes 25.
  return Format(Cadstrs::SLeadInPrmExt, LeadSettingText(setting), lead.Length, Round(lead.Param * 100));
}

std::vector<TCntSinkCirclePrm> TCntSinkViewModel::LoadCircles(pugi::xml_node sizeNode) const {
  const std::vector<pugi::xml_node> stored = ChildElements(sizeNode);
  // The built-in circles are chosen by the current size and material, so `sizeNode` must be the
  // node of the current size. M5 in stainless steel without stored circles gives three; a single
  // stored circle replaces the whole built-in set.
  const int count = stored.empty() ? GetCrvNum(FCurTabName, FCurMaterial) : CountOf(stored);
  std::vector<TCntSinkCirclePrm> circles;
  for (int i = 0; i < count; ++i) {
    TCntSinkCirclePrmExt circle;
    if (stored.empty()) {
      circle.SetDefaultPrm(FCurTabName, FCurMaterial, i);
    } else {
      circle = PrmNodeToParam(stored[i]);
    }
    // Copies only the base part: LeadSetting is left behind, as the commands' parameters have no
    // place for it.
    circles.push_back(circle);
  }
  return circles;
}

TJson TCntSinkViewModel::GetCurParam() {
  TCADSetCntSinkPrm prm;
  prm.Name = FCurTabName;
  prm.Material = FCurMaterial;
  prm.CfgName = FCurConfigName;
  prm.Prms = LoadCircles(GetCurrSizeNode());
  prm.CrvCount = CountOf(prm.Prms);
  // Looked up after GetCurrSizeNode, which creates the configuration if it was missing and so
  // gives it a position.
  prm.SettingIdx = IndexOfData(GetXmlRoot(), FCurConfigName).value_or(0);
  return prm.TransToJson();
}

std::string TCntSinkViewModel::GetCurParamText() { return JsonToText(GetCurParam()); }

void TCntSinkViewModel::ExecuteCmd(TCADView& view, int kind) {
  // Leaves before GetCurParamText, which could otherwise add elements to the document for a kind
  // that starts nothing.
  if (kind != kNewCountersink && kind != kSetCountersink) return;
  const char* command = kind == kNewCountersink ? "NewCountersink" : "SetCountersink";
  view.CommandManager().BeginCommand(command, TCmdParam::Text(GetCurParamText()));
}

// A null view, or a selection without countersinks, gives no value; other shapes in the selection
// are passed over.
std::optional<TCntSinkViewModel::TSelectedCfg> TCntSinkViewModel::FindSelectedCfg(const TCADView* view) {
  if (!view) return std::nullopt;
  const std::vector<TCountersinkPtr> selected = OfClass<TZorCountersink>(view->Selection());
  if (selected.empty()) return std::nullopt;
  return TSelectedCfg{selected.front()->GetCfgName(), selected.front()->GetName()};
}

TJson TCntSinkViewModel::ToJson() const {
  TJson json;
  json["FConfigCount"] = FConfigCount;
  json["FCount"] = FCount;
  json["FCurConfigName"] = FCurConfigName;
  json["FCurMaterial"] = FCurMaterial;
  json["FCurTabName"] = FCurTabName;
  json["FValueMax"] = FValueMax;
  json["FValueMin"] = FValueMin;
  json["FSupportedChannels"] = FSupportedChannels;
  json["FDataValid"] = FDataValid;
  json["FUseRecommandTech"] = FUseRecommandTech;
  // An explicit object makes an empty map appear as {} instead of null. FSizeMap is filled by
  // InitializeModelData, and FStrSize shows the result of the last GetSizeStrs call.
  TJson& sizes = json["FSizeMap"] = TJson::object();
  for (const auto& [name, thread] : FSizeMap) sizes[name] = thread;
  json["FStrSize"] = FStrSize;
  return json;
}

}  // namespace dravik::countersink
