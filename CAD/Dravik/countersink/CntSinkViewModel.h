#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <set>

#include "CAD/Dravik/countersink/CntSinkSizes.h"
#include "containers/OrderedMap.h"
#include "host/runtime/Xml.h"

namespace dravik {
class TCADView;
}

namespace dravik::countersink {

/// The parts of a configuration as a dialog shows them.
struct TCntSinkConfigPrm {
  std::string Name;
  std::string Material;
  std::string MaterialType;
  double Thickness = 0;
};

/// The user's countersink settings: named configurations, each with sizes, each with its circles.
///
/// InitializeModelData reads the settings file once. The caller then makes a configuration and a size current, and
/// takes their parameters or edits them; what is current but missing is created on first use. Edits stay in memory
/// until Save, but deleting saves at once.
class TCntSinkViewModel {
 public:
  /// A file of an earlier version is emptied when it is read.
  static constexpr int kVersion = 570954244;
  // What ExecuteCmd starts.
  static constexpr int kNewCountersink = -1;
  static constexpr int kSetCountersink = 0;

  struct TSelectedCfg {
    std::string CfgName;
    std::string SizeName;
  };

  TCntSinkViewModel();
  ~TCntSinkViewModel();

  // The file

  static std::filesystem::path SettingsPath();
  /// Makes the first configuration and the size "M3" current; the material is known only after SetCurConfigName.
  /// Without a readable file that holds a configuration, the default configuration is current.
  void InitializeModelData();
  void Save();
  int GetNodeCount() const;

  // Configurations, named "material-tool-thickness-name"

  static std::string GetDefaultConfigString();
  /// The first part of a name that has at least three; otherwise empty.
  static std::string ExtractConfigStringMaterial(std::string_view name);
  std::vector<std::string> GetAttrConfigs() const;
  int GetConfigCount() const { return FConfigCount; }
  const std::string& GetCurConfigName() const { return FCurConfigName; }
  const std::string& GetCurMaterial() const { return FCurMaterial; }
  void SetCurConfigName(std::string name);
  /// Adds a configuration, or renames the current one, and makes it current. Does nothing when the name is taken.
  void AddOrSetNewConfigNode(const std::string& name, bool rename);
  /// The one before it becomes current; the default one when none is left or the name is unknown.
  void DeleteConfigNode(std::string_view name);
  double GetCurThickness();
  void SetCurThickness(double thickness);
  int GetMaterialType();
  void SetMaterialType(int type);

  // Sizes of the current configuration

  /// The standard sizes, then the user's own.
  const std::vector<std::string>& GetSizeStrs();
  const std::string& GetCurTabName() const { return FCurTabName; }
  void SetCurTabName(std::string name) { FCurTabName = std::move(name); }
  /// Makes the size current. Answers 1 when it is new, else -1.
  int AddNewSizeNode(const std::string& name);
  /// The size that moves into its place becomes current, else the last one, else "M3".
  void DeleteSizeNode(std::string_view name);

  // Circles of the current size

  /// Its child elements, whatever their names, are the circles.
  pugi::xml_node GetCurrSizeNode();
  static void SavePrmNode(pugi::xml_node node, const TCntSinkCirclePrmExt& prm);
  static TCntSinkCirclePrmExt PrmNodeToParam(pugi::xml_node node);
  static std::string GetLeadInPrmStr(const TZorLeadParam& lead, TLeadSetting setting);
  /// The parameter object of the commands, and its text. A size without circles gives the built-in ones.
  TJson GetCurParam();
  std::string GetCurParamText();

  // The drawing

  /// Starts a command with the current parameters. Any other kind than the two above does nothing.
  void ExecuteCmd(TCADView& view, int kind);
  /// Those of the first selected countersink.
  static std::optional<TSelectedCfg> FindSelectedCfg(const TCADView* view);

  // Kept for the dialog

  void SetValueMax(double value) { FValueMax = value; }
  void SetValueMin(double value) { FValueMin = value; }
  /// The state of the model, without the document.
  TJson ToJson() const;

  int FCount = 0;
  double FValueMax = 1000;
  double FValueMin = 0.1;
  std::set<int> FSupportedChannels{1, 2, 3, 4, 5, kGroovePort, kEdgingPort};
  bool FUseRecommandTech = false;

 private:
  void CreateNewConfigXml();
  bool InitializeDataNodesFromXml();
  bool ClearOldVersionData();
  void UseDefaultConfig();
  void UpdateConfigCount();
  void UpdateSizeNameByIndex(int index);
  pugi::xml_node GetXmlRoot() const;
  pugi::xml_node GetCurrConfigNode();
  std::vector<TCntSinkCirclePrm> LoadCircles(pugi::xml_node sizeNode) const;

  int FConfigCount = 0;
  std::string FCurConfigName;
  std::string FCurMaterial;
  std::string FCurTabName;
  std::unique_ptr<pugi::xml_document> FConfigXml;
  bool FDataValid = false;
  /// The thread of each standard size.
  TOrderedMap<std::string, int> FSizeMap;
  std::vector<std::string> FStrSize;
};

}  // namespace dravik::countersink
