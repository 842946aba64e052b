#include "CAD/Dravik/shaping/OffsetDump.h"

#include "host/app/AppSystem.h"
#include "host/kernel/Cadcfg.h"
#include "host/kernel/ZorLwPolyline.h"
#include "host/runtime/Clock.h"
#include "host/runtime/Files.h"
#include "host/runtime/Text.h"

namespace dravik::shaping {
namespace {

constexpr int kSignificantDigits = 15;

/// The drawing's name without its extension and without anything that some system reads as a folder, a drive or the
/// end of a path.
std::string DrawingName() {
  std::string name = AppSys().CallProc("GetFileName");
  if (const std::size_t folderEnd = name.find_last_of("/\\:"); folderEnd != std::string::npos)
    name.erase(0, folderEnd + 1);
  std::erase(name, '\0');
  return name.substr(0, name.rfind('.'));
}

std::string PointText(TPoint2D point) {
  return Format("{} {} ", FloatToStr(point.X, kSignificantDigits), FloatToStr(point.Y, kSignificantDigits));
}

std::string SegmentText(const TZorLwPolySegment& segment) {
  const std::string ends = PointText(segment.StartPt) + " " + PointText(segment.EndPt);
  if (segment.IsLine()) return "Line " + ends;
  const TArc2D arc = segment.Arc();
  return "Arc " + ends + PointText(arc.Center) + (arc.IsClockwise() ? "0" : "-1");
}

}  // namespace

void TOffsetDump::SaveToFile(const TZorLwPolyline& polyline, double distance, double sampleTol) {
  const std::filesystem::path folder = CADConfig().OffsetDumpFolder;
  const std::string fileName = Format("{}-{}-{}.txt", DrawingName(), LocalTimeStamp(), FSaveId++);
  std::string text = Format("{}\n2\n{:.14E}\n", FloatToStr(distance, kSignificantDigits), sampleTol);
  for (int i = 0; i < polyline.GetSemgentCount(); ++i) text += SegmentText(polyline.GetSegment(i)) + "\n";
  ForceDirectories(folder);
  WriteFile(folder / fileName, text);
}

}  // namespace dravik::shaping
