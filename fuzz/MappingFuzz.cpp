#include "CAD/Dravik/mapping/ImportSettings.h"
#include "CAD/Dravik/mapping/MixtureMapRecList.h"
#include "CAD/Dravik/mapping/MixtureParamList.h"
#include "fuzz/Fuzz.h"
#include "host/app/AppSystem.h"
#include "host/runtime/Text.h"
#include "runner/dxf/DxfReader.h"
#include "runner/job/Job.h"

using namespace dravik;
using namespace dravik::mapping;

namespace {

/// A plate with a hole on the layer "CS", and a dashed red line on the layer "BEND".
constexpr std::string_view kDrawing =
    "0 SECTION 2 ENTITIES 0 LWPOLYLINE 70 1 10 0 20 0 10 90 20 0 10 90 20 60 10 0 20 60 0 CIRCLE 8 CS 10 20 20 20 40 3 "
    "0 LINE 8 BEND 6 DASHED 62 1 10 0 20 40 11 90 21 40 0 ENDSEC 0 EOF";

void Import(const runner::TImportOptions& options) {
  const auto document = runner::ReadDxf(ReplaceAll(kDrawing, " ", "\n")).Document;
  runner::PrepareImported(*document, options);
  fuzz::CheckSurvivesSaving(*document);
}

/// The choices of the import dialog, in the form that a job gives them.
void UseSettings(std::string_view text) {
  try {
    DialogSettings() = runner::ReadJob(text).Dialogs;
    Import({.CleanUp = false, .ShortenBending = true});
  } catch (const EAssertionFailed&) {
    throw;
  } catch (const Exception&) {
    // A choice that is no number, or an unknown kind of mapping, is refused.
  }
}

void UseTable(const std::filesystem::path& file) {
  constexpr int kByLayerAndColor = 2;
  TMixtureMapRecList table;
  TMixtureParamList rules;
  try {
    table.LoadFromFile(file);
    rules.LoadFromFile(file);
  } catch (const EFileError&) {
    return;
  }
  table.AddMapRecs(table.GetMapRecList());
  for (const TMixtureParam& rule : rules.Items)
    table.ModifyMapRec(rule.ColorID, rule.LayerName, rule.LayerNum, rule.ObjectType, rule.ProcessMode);
  DialogSettings() = {};
  ImportSettings().SetInteger("MapType", kByLayerAndColor);
  Import({.CleanUp = false});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::TextOf(data, size);
  UseTable(fuzz::FileWith(text, AppSys().LocateFile("Mixture.mmo")));
  UseSettings(text);
  return 0;
}
