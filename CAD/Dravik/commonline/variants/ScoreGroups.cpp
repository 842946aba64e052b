#include "CAD/Dravik/commonline/variants/ScoreGroups.h"

#include <algorithm>

#include "host/types/Tolerance.h"

namespace dravik::commonline {
namespace {

/// The lowest score of a group is at least this share of its highest.
constexpr double kSimilarShare = 0.6;
constexpr double kScoreTol = 0.0001;

/// One group of paths.
struct TSortCurveRec {
  double FLow = 0;
  double FHigh = 0;
  bool FFixed = false;
  TCurveList FPaths{};

  double Score() const { return std::nearbyint((FHigh + FLow) / 2 * 100); }

  bool Admits(const TScoredPath& path) const {
    const bool isTooHigh = path.Score > FHigh && FLow < kSimilarShare * path.Score;
    const bool isTooLow = path.Score < FLow && path.Score < kSimilarShare * FHigh;
    return !FFixed && !path.Fixed && !isTooHigh && !isTooLow;
  }

  void Add(const TScoredPath& path) {
    FLow = std::min(FLow, path.Score);
    FHigh = std::max(FHigh, path.Score);
    FPaths.push_back(path.Path);
  }
};

/// An exchange sort round the fixed groups. It decides the order of equal groups, so another sort would change routes.
void DoBubbleSort(std::vector<TSortCurveRec>& groups) {
  for (auto group = groups.begin(); group != groups.end(); ++group) {
    if (group->FFixed) continue;
    for (auto later = group + 1; later != groups.end(); ++later) {
      if (!later->FFixed && fGreat(group->Score(), later->Score(), kScoreTol)) std::swap(*group, *later);
    }
  }
}

}  // namespace

TCurveList QuickSortCurves(const std::vector<TScoredPath>& paths) {
  if (paths.empty()) return {};
  // Before a fixed first path this group stays empty, and is a place that a lower group may take.
  std::vector<TSortCurveRec> groups{{paths.front().Score, paths.front().Score}};
  for (const TScoredPath& path : paths) {
    if (!groups.back().Admits(path)) groups.push_back({path.Score, path.Score, path.Fixed});
    groups.back().Add(path);
  }
  DoBubbleSort(groups);

  TCurveList sorted;
  for (const TSortCurveRec& group : groups) sorted.insert(sorted.end(), group.FPaths.begin(), group.FPaths.end());
  return sorted;
}

}  // namespace dravik::commonline
