#include "host/kernel/FreeEnds.h"

#include <algorithm>

namespace dravik {
namespace {

/// Points in one cell of this width (mm) differ by rounding only, and so do directions within one step (radians).
constexpr double kCellWidth = 1e-7;
constexpr double kHeadingStep = 1e-6;
constexpr int kLeastCrowd = 16;
/// Enough to get past the headings that lie within a tolerance of the one asked for, and past kNoHeading.
constexpr int kHeadingsEachSide = 4;
/// A curve without length leaves in no direction.
constexpr int kNoHeading = -1;

int HeadingOf(TPoint2D direction) {
  return direction.IsFinite() && direction != TPoint2D{} ? Round(direction.Angle() / kHeadingStep) : kNoHeading;
}

/// The indices of the points that crowd into one cell, ascending, for each such cell.
std::vector<std::vector<int>> CrowdsAmong(const std::vector<TPoint2D>& points) {
  std::vector<std::vector<int>> crowds;
  if (CountOf(points) < kLeastCrowd) return crowds;
  std::vector<std::pair<std::pair<double, double>, int>> cells;
  for (int i = 0; i < CountOf(points); ++i) {
    if (points[i].IsFinite())
      cells.push_back({{std::round(points[i].X / kCellWidth), std::round(points[i].Y / kCellWidth)}, i});
  }
  std::ranges::sort(cells);
  for (auto first = cells.begin(); first != cells.end();) {
    const auto last = std::find_if(first, cells.end(), [&](const auto& cell) { return cell.first != first->first; });
    if (last - first >= kLeastCrowd)
      std::transform(first, last, std::back_inserter(crowds.emplace_back()), [](auto& cell) { return cell.second; });
    first = last;
  }
  return crowds;
}

}  // namespace

TFreeEnds::TFreeEnds(const std::vector<TPoint2D>& points, const std::function<TPoint2D(int)>& directionOf)
    : FEnds(points.size()), FIndex(TBoxIndex::Of(points, [](TPoint2D point) { return TRect2D::Around(point); })) {
  for (const std::vector<int>& members : CrowdsAmong(points)) {
    TCrowd crowd{{members.begin(), members.end()}, {}};
    TRect2D extent;
    for (const int end : members) {
      FEnds[end] = {.Crowd = CountOf(FCrowds), .Heading = HeadingOf(directionOf(end))};
      crowd.ByHeading.emplace(FEnds[end].Heading, end);
      extent.Extend(points[end]);
      FIndex.Remove(end);
    }
    FIndex.Update(members.front(), extent);
    FCrowds.push_back(std::move(crowd));
  }
}

void TFreeEnds::Take(int end) {
  TEnd& taken = FEnds[end];
  taken.IsTaken = true;
  if (taken.Crowd < 0) return;
  FCrowds[taken.Crowd].Ends.erase(end);
  FCrowds[taken.Crowd].ByHeading.erase({taken.Heading, end});
}

std::vector<int> TFreeEnds::Near(TPoint2D point, double reach, TPoint2D direction) const {
  std::vector<int> ends;
  for (const int end : FIndex.Search(point, reach)) {
    if (FEnds[end].Crowd >= 0) {
      FCrowds[FEnds[end].Crowd].AppendLikeliest(HeadingOf(direction), ends);
    } else if (!FEnds[end].IsTaken) {
      ends.push_back(end);
    }
  }
  std::ranges::sort(ends);
  ends.erase(std::unique(ends.begin(), ends.end()), ends.end());
  return ends;
}

void TFreeEnds::TCrowd::AppendLikeliest(int heading, std::vector<int>& ends) const {
  if (Ends.empty()) return;
  // From a curve without length every way is as straight as any other, and so is the way onto one.
  if (heading == kNoHeading) return ends.push_back(*Ends.begin());
  if (ByHeading.begin()->first == kNoHeading) ends.push_back(ByHeading.begin()->second);
  const auto firstFrom = [&](int lowest) { return ByHeading.lower_bound({lowest, 0}); };
  // The headings form a ring, so each walk goes on at the other end of the set.
  auto above = firstFrom(heading);
  auto below = above;
  for (int i = 0; i < kHeadingsEachSide; ++i) {
    if (above == ByHeading.end()) above = ByHeading.begin();
    if (below == ByHeading.begin()) below = ByHeading.end();
    below = firstFrom(std::prev(below)->first);
    ends.insert(ends.end(), {above->second, below->second});
    above = firstFrom(above->first + 1);
  }
}

}  // namespace dravik
