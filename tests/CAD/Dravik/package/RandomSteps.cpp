#include "tests/CAD/Dravik/package/RandomSteps.h"

#include <nlohmann/json.hpp>

#include "CAD/Dravik/microjoints/AutoMicroConnectParams.h"
#include "CAD/Dravik/microjoints/LeadSealParams.h"
#include "host/kernel/Cadcfg.h"
#include "host/kernel/ZorCurve.h"
#include "host/nesting/PathGenerators.h"
#include "host/runtime/JsonText.h"
#include "host/runtime/Text.h"
#include "host/view/CommandRegistry.h"
#include "runner/output/CutPlan.h"
#include "runner/parameters/Parameter.h"

namespace dravik::test {
namespace {

/// The command's defaults, with a size class where they have none and it would do nothing without.
TJson DefaultsOf(const std::string& command) {
  const auto filled = [](auto param) {
    param.LoadFromCfg({});
    return param.SaveToJson();
  };
  if (command == "NewAutoMicroConnect") return filled(microjoints::TAutoMicroConnectParams{});
  if (command == "NewSetLeadSealFillInOutCmd") return filled(microjoints::TNewSetLeadSealFillInOutParam{});

  const std::string text = runner::FindParameter(command)->Defaults();
  TJson defaults = text.empty() ? TJson() : ParseJson(text);
  if (command == "NewSetLeadSeal")
    defaults["FAutoLeadGapParamList"] = DefaultsOf("NewSetLeadSealFillInOutCmd").at("MicroConnectParams");
  return defaults;
}

class TStepMaker {
 public:
  TStepMaker(const TCADView& view, TDice& dice)
      : FDice(dice), FShapes(runner::ShapesInCuttingOrder(view.Portion())), FIsExtreme(dice.OneIn(3)) {}

  TJson CommonLine() {
    const std::string generator = FDice.OneOf(PathGeneratorNames());
    TJson param = FieldsToJson(NewPathGenerator(generator)->Settings());
    Vary(param, {});
    return {{"commonLine", {{"generator", generator}, {"param", param}}}};
  }

  TJson Action() { return WithInput({{"action", FDice.OneOf(CommandRegistry().Actions()).Name}}); }

  TJson ConfigSection(const std::string& name) {
    TJson section = RecordToJson(TCADConfig{}).at(name);
    Vary(section, {});
    return {{name, section}};
  }

  TJson Command(const std::string& name) {
    TJson param = DefaultsOf(name);
    if (FDice.OneIn(20)) {
      param = 0;
    } else if (param.is_number()) {
      param = FIsExtreme ? ExtremeInteger() : FDice.OneOf({0, 1, 3, 7, 9, 100, 2000, 8000});
    } else {
      Vary(param, {});
    }
    return WithInput({{"command", name}, {"param", param}});
  }

 private:
  int ExtremeInteger() { return FDice.OneOf({0, -1, -5000, 99, 1'000'000, std::numeric_limits<int>::max()}); }

  /// The type of each default tells what the field can hold.
  void Vary(TJson& value, const std::string& key) {
    if (key == "Pointer" || key == "CommonGroupAddr") return;  // A job cannot set an address.
    if (value.is_structured()) {
      for (auto& [name, member] : value.items()) Vary(member, name);
    } else if (value.is_null()) {
      if (key.starts_with("Shape")) value = {{"at", Pick()}};
    } else if (value.is_boolean()) {
      if (FDice.OneIn(3)) value = !value.get<bool>();
    } else if (value.is_number() && FIsExtreme && FDice.OneIn(4)) {
      value =
          value.is_number_float() ? TJson(FDice.OneOf({0.0, -1.0, -1e6, 1e-9, 1e6, 1e300})) : TJson(ExtremeInteger());
    } else if (value.is_number_float()) {
      if (FDice.OneIn(value == 0 ? 1 : 3)) value = FDice.OneOf({0.0, 0.1, 0.5, 1.0, 2.0, 3.0, 5.0, 30.0});
    } else if (value.is_number()) {
      if (key.ends_with("SortType"))
        value = FDice.OneIn(10) ? 100 : FDice.Between(0, 20);
      else if (key == "BridgeWidth")
        value = FDice.OneOf({500, 4000});
      else if (key != "Index" && key != "Count" && FDice.OneIn(2))
        value = FDice.OneOf({0, 1, 1, 1, 2, 2, 3, 4, 5});
    }
  }

  /// On a vertex or a curve, or just beside one; now and then clear of it, as the end of a line across it would be.
  TJson Pick() {
    TPoint2D point;
    if (!FShapes.empty()) {
      const TShapePtr& shape = FDice.OneOf(FShapes);
      const auto curve = As<TZorCurve>(shape);
      const double param = curve ? FDice.Real(0, curve->EndParam()) : 0;
      point = curve ? curve->PointAtParam(FDice.OneIn(2) ? std::floor(param) : param) : shape->GetStartPoint();
    }
    const double scatter = FDice.OneOf({0.0, 0.0, 0.3, 0.3, 40.0});
    const auto near = [&](double at) { return std::clamp(at + FDice.Real(-scatter, scatter), -1e8, 1e8); };
    return TJson::array({near(point.X), near(point.Y)});
  }

  TJson Input() {
    switch (FDice.Between(0, 15)) {
      case 0: return {{"move", Pick()}};
      case 1: return {{"rightClick", Pick()}};
      case 2: return {{"key", FDice.OneOf({"Enter", "Escape", "Space", "Tab", "Backspace", "Delete", "Shift"})}};
      case 3: return {{"type", FDice.OneOf({"0", "1", "2", "4", "0.05", "-3", "1e9", "20,20", "{}", "x"})}};
      default: return {{"click", Pick()}};
    }
  }

  TJson WithInput(TJson step) {
    for (int count = FDice.Between(1, 5); count > 0; --count) step["input"].push_back(Input());
    step["input"].push_back({{"confirm", !FDice.OneIn(5)}});
    step["confirmDialogs"] = !FDice.OneIn(5);
    return step;
  }

  TDice& FDice;
  TZorShapeList FShapes;
  bool FIsExtreme;
};

/// Selects nothing, everything, one shape or several.
void SelectAtRandom(TCADView& view, TDice& dice) {
  TZorShapeList shapes = view.AllShapes();
  const int choice = dice.Between(0, 7);
  if (choice == 0) return;  // The selection that the last command left.
  if (choice == 1) shapes.clear();
  if (choice == 2 || choice == 3) shapes = shapes.empty() ? shapes : TZorShapeList{dice.OneOf(shapes)};
  if (choice == 4) std::erase_if(shapes, [&](const TShapePtr&) { return dice.OneIn(2); });
  view.ClearSelection();
  view.Select(shapes);
}

/// Commands that have work only after another one.
const std::map<std::string, std::string> kSequels{
    {"multicut", "breakMultiCut"},
    {"PicMultiCut", "breakMultiCut"},
    {"NewCountersink", "CountersinkToCircle"},
    {"SetCountersink", "CountersinkToCircle"},
    {"FlyScan", "ungroup"},
    {"MicroConnect", "MicroConnectClear"},
};

}  // namespace

std::string ConfigureAtRandom(const TCADView& view, TDice& dice) {
  std::string applied;
  for (const char* name : {"LeadDefaults", "LeadEditItems", "FlyCut", "OffsetConfig", "Coedge", "RemoveDup",
                           "SmallLine", "ConnectNear", "Smooth"}) {
    if (!dice.OneIn(3)) continue;
    const TJson section = TStepMaker(view, dice).ConfigSection(name);
    try {
      CADConfig().LoadFromJson(section);
      applied += JsonToText(section);
    } catch (const EConvertError&) {
      // The configuration refuses negative sizes and keeps its defaults.
    }
  }
  return applied;
}

TJson RandomStep(TCADView& view, const std::string& previous, TDice& dice) {
  TStepMaker maker(view, dice);
  SelectAtRandom(view, dice);
  if (dice.OneIn(8)) {
    if (!dice.OneIn(4)) view.Select(view.AllShapes());
    return maker.CommonLine();
  }
  if (dice.OneIn(25)) return maker.Action();
  if (kSequels.contains(previous) && dice.OneIn(2)) return maker.Command(kSequels.at(previous));
  return maker.Command(dice.OneOf(CommandRegistry().Commands()).Name);
}

}  // namespace dravik::test
