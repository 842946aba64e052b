/*
 * Indexes the points where a route crosses itself in two ways: from a point's key to the segments
 * through it, and from a segment to its crossings by ascending parameter. Register fills the first
 * and AddCrossing the second, neither touching the other, so a search that goes from point to
 * segment to parameter needs both calls.
 */
#include "CAD/Dravik/commonline/graphs/RouteCrossings.h"

#include <algorithm>
#include <utility>

#include "CAD/Dravik/DravikStrs.h"

namespace dravik::commonline {
namespace {

constexpr double kKeysPerMm = 1000;
constexpr std::int64_t kKeysPerRow = 100'000'000;
/// A segment that rises no more than this is measured along x.
constexpr double kLevelRise = 0.01;

bool IsMeasuredAlongX(const TLine2D& line) {
  // A short upright segment also rises little, but has no extent along x to measure by.
  return std::abs(line.Vector().Y) <= kLevelRise && !fEqual(line.Vector().X, 0);
}

}  // namespace

std::int64_t EncodePoint(TPoint2D point) {
  // Unsigned, so that the sum may wrap without undefined behaviour. The point (1.5, 2) gives 1500
  // + 2000 * 100,000,000 = 200,000,001,500.
  const auto across = static_cast<std::uint64_t>(Trunc64(point.X * kKeysPerMm));
  const auto up = static_cast<std::uint64_t>(Trunc64(point.Y * kKeysPerMm));
  return static_cast<std::int64_t>(across + up * kKeysPerRow);
}

TPoint2D DecodePoint(std::int64_t key) {
  std::int64_t row = key / kKeysPerRow;
  const std::int64_t rest = key % kKeysPerRow;
  // A negative x borrows from the row below: (-1, 2) has the key 199,999,999,000, which divides
  // into row 1999 and rest 99,999,000, so the row goes up to 2000 and x comes back as -1000
  // thousandths.
  if (rest >= kKeysPerRow / 2) ++row;
  if (rest < -kKeysPerRow / 2) --row;
  return TPoint2D{static_cast<double>(key - row * kKeysPerRow), static_cast<double>(row)} / kKeysPerMm;
}

TRouteCrossings::TRouteCrossings(TVPolyline2DList route) : FRealPoly(std::move(route)) {
  TRect2D extent;
  for (const TVPolyline2D& polyline : FRealPoly) extent.Extend(polyline.BoundBox());
  if (extent.Width() > kMaxKeySpan.X || extent.Height() > kMaxKeySpan.Y)
    throw ERangeError(DravikStrs::SpanBeyondKeysMessage(extent, kMaxKeySpan));
  int count = 0;
  for (const TVPolyline2D& polyline : FRealPoly) {
    // Polylines of 3 and 2 segments start at 0 and 3, so the last segment has position 4.
    FSegPoint.push_back(count);
    count += polyline.SegmentCount();
  }
  FLineCrossInfo.resize(count);
}

double TRouteCrossings::ParamOn(TTreeData segment, TPoint2D point) const {
  const TLine2D line = Line(segment);
  return IsMeasuredAlongX(line) ? line.CalculateY(point.X) : line.CalculateX(point.Y);
}

void TRouteCrossings::Register(TPoint2D point, TTreeData segment) {
  std::vector<TTreeData>& segments = FCrossPtInfo[EncodePoint(point)];
  if (std::ranges::find(segments, segment) == segments.end()) segments.push_back(segment);
}

std::span<const TTreeData> TRouteCrossings::SegmentsThrough(TPoint2D point) const {
  const auto found = FCrossPtInfo.find(EncodePoint(point));
  if (found == FCrossPtInfo.end()) return {};
  return found->second;
}

void TRouteCrossings::AddCrossing(TTreeData segment, TPoint2D point) {
  std::vector<TCrossPoint>& crossings = FLineCrossInfo[Pos(segment)];
  const double param = ParamOn(segment, point);
  // Searching from just below the parameter also finds a crossing that equals it within the
  // tolerance; the earlier point then stays. Inserting here keeps the list sorted, which the
  // binary searches rely on, but invalidates spans from CrossingsOf.
  const auto place = std::ranges::lower_bound(crossings, param - kDefaultEpsilon, {}, &TCrossPoint::FParam);
  if (place == crossings.end() || fGreat(place->FParam, param)) crossings.insert(place, {point, param});
}

double TRouteCrossings::CrossingParam(TTreeData segment, TPoint2D point) const {
  const std::span<const TCrossPoint> crossings = CrossingsOf(segment);
  if (crossings.empty()) return 0;
  // The parameter follows one coordinate, so those of all points nearby lie between those of these two corners.
  const TRect2D nearby = TRect2D::Around(point, 2 * MicroDigit);
  // On a segment that runs toward smaller coordinates the Min corner has the larger parameter,
  // hence the minmax.
  const auto [low, high] = std::minmax({ParamOn(segment, nearby.Min), ParamOn(segment, nearby.Max)});
  auto crossing = std::ranges::upper_bound(crossings, high, {}, &TCrossPoint::FParam);
  while (crossing != crossings.begin() && (--crossing)->FParam >= low) {
    if (crossing->FCrossPt.Equals(point, MicroDigit)) return crossing->FParam;
  }
  return 1;
}

}  // namespace dravik::commonline
