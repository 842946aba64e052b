/*
 * Takes the input as a technology XML file through library lookup and parsing, then applies it to
 * a small plate whose document must survive saving. A file error in the first step ends the input
 * before the plate is built.
 */
#include "CAD/Dravik/microjoints/autotech/AutoTechSetter.h"
#include "fuzz/Fuzz.h"
#include "host/app/TechLibrary.h"
#include "host/kernel/ContourNesting.h"
#include "host/kernel/ZorCircle.h"
#include "host/kernel/ZorLwPolyline.h"

using namespace dravik;

namespace {

void ApplyToPlate(const std::string& xml) {
  TCADDocument document;
  TZorShapes& shapes = document.Drawing().GetShapes();
  // The circle of radius 3 about (10, 10) lies wholly inside the 40 by 30 rectangle, so the
  // marking step gets one contour within another.
  shapes.Add(std::make_shared<TZorCircle>(TPoint2D{10, 10}, 3));
  shapes.Add(
      std::make_shared<TZorLwPolyline>(std::vector<TZorPolyPoint>{{{0, 0}}, {{40, 0}}, {{40, 30}}, {{0, 30}}}, true));
  MarkOutlinesAndHoles(shapes);
  try {
    microjoints::TAutoTechSetter().AutoTechToPart(document.Drawing(), xml);
  } catch (const ERangeError&) {
    // A kerf of kilometres is refused.
  }
  // Reached after a refused kerf as well, so the document must survive saving in that state too.
  fuzz::CheckSurvivesSaving(document);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string xml(fuzz::TextOf(data, size));
  try {
    TTechLibrary library(fuzz::FileWith(xml, fuzz::kHome.Path / "Technology" / "set.xml").parent_path());
    library.GetTechXml(library.GetMaterialName(1), 1, 2);
    TAutoTechConfig::Parse(xml);
  } catch (const EFileError&) {
    return 0;
  }
  ApplyToPlate(xml);
  return 0;
}
