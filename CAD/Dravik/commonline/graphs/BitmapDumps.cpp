/*
 * Draws outlines into a square or fitted bitmap at their own coordinates, without shifting or
 * scaling them, and saves it. Both savers share one drawing routine, which marks the start of each
 * polyline and then draws its segments.
 */
#include "CAD/Dravik/commonline/graphs/BitmapDumps.h"

#include <algorithm>
#include <array>

#include "host/kernel/ZorCurve.h"
#include "host/runtime/Bitmap.h"

namespace dravik::commonline {
namespace {

constexpr int kCurvesPictureSize = 5000;
constexpr int kPolygonMargin = 10;
constexpr int kStartMarkSize = 4;

int Pixel(double coordinate) { return std::max(Round(coordinate), 1); }

void Draw(TBitmap& bitmap, const TVHPolygon& polygon, TPenColor color) {
  for (const TVPolyline2D& polyline : polygon.Loops) {
    // A polyline of one point has no segment, and an empty one has no front to read.
    if (polyline.Count() < 2) continue;
    const TPoint2D start = polyline.Points.front();
    // Half the mark's size is taken off, so that the square is centred on the start.
    bitmap.DrawRoundSquare(Pixel(start.X) - kStartMarkSize / 2, Pixel(start.Y) - kStartMarkSize / 2, kStartMarkSize,
                           color);
    for (int index = 0; index < polyline.SegmentCount(); ++index) {
      const auto [from, to] = polyline.Line(index);
      bitmap.DrawLine(Pixel(from.X), Pixel(from.Y), Pixel(to.X), Pixel(to.Y), color);
    }
  }
}

}  // namespace

void SaveCurvesToBmp(const TCurveList& curves, const std::filesystem::path& fileName) {
  constexpr std::array kColors{TPenColor::Black, TPenColor::Red, TPenColor::Blue};
  TBitmap bitmap(kCurvesPictureSize, kCurvesPictureSize);
  for (int index = 0; index < CountOf(curves); ++index) {
    // The colours repeat after three: the curve at index 3 is black again.
    Draw(bitmap, curves[index]->GetShape(), kColors[index % kColors.size()]);
  }
  bitmap.SaveToFile(fileName);
}

void SavePolygonToBmp(const TVHPolygon& polygon, const std::filesystem::path& fileName) {
  // Measured from the origin, not from the polygon's minimum corner, because drawing keeps the
  // coordinates: a maximum X of 120.4 gives 130 pixels. A negative maximum counts as 0 and leaves
  // just the margin.
  const auto sizeFor = [](double extent) { return std::int64_t{Round(std::max(extent, 0.0))} + kPolygonMargin; };
  const TPoint2D corner = polygon.BoundBox().Max;
  TBitmap bitmap(sizeFor(corner.X), sizeFor(corner.Y));
  Draw(bitmap, polygon, TPenColor::Red);
  bitmap.SaveToFile(fileName);
}

}  // namespace dravik::commonline
