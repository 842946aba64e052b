#include "CAD/Dravik/flycut/radar/RadarArcs.h"

#include "host/runtime/Sorting.h"

namespace dravik::flycut::radar {
namespace {

constexpr double kRadiusTol = 0.001;

/// An arc that starts a hair below the x axis is the first of its ring, not the last.
double SortAngle(const TArc2D& arc) {
  constexpr double kAxisTol = 1e-5;
  const double angle = FitRadian(arc.StartAngle);
  return fEqual(angle, 0, kAxisTol) || fEqual(angle, kTwoPi, kAxisTol) ? 0 : angle;
}

}  // namespace

void TArcs::Add(TArc2D arc) {
  if (!HasChord(arc)) return;
  if (arc.IsClockwise()) arc.ReverseDir();
  if (const auto ring = checkRadius(arc.Radius)) {
    arc.Radius = FRings[*ring].front().Radius;
    FRings[*ring].push_back(arc);
  } else {
    FRadiusDic.emplace(arc.Radius, CountOf(FRings));
    FRings.push_back({arc});
  }
}

std::optional<int> TArcs::checkRadius(double radius) const {
  std::optional<int> oldest;
  const auto end = FRadiusDic.upper_bound(radius + kRadiusTol);
  for (auto ring = FRadiusDic.lower_bound(radius - kRadiusTol); ring != end; ++ring) {
    if (!oldest || ring->second < *oldest) oldest = ring->second;
  }
  return oldest;
}

std::vector<TArcs::TArcList> TArcs::SortedRings() const {
  std::vector<TArcList> rings;
  for (const auto& [radius, index] : FRadiusDic) {
    TolerantSort(rings.emplace_back(FRings[index]),
                 [](const TArc2D& a, const TArc2D& b) { return fSmall(SortAngle(a), SortAngle(b)); });
  }
  return rings;
}

}  // namespace dravik::flycut::radar
