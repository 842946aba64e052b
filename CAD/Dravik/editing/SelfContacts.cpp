/*
 * Counts the contacts between the segments of a chain and keeps the count right while segments are
 * swapped. The position of an entry in FEntries is also its id in the box index, so a removed
 * entry keeps its place and only loses its partners. The constructor and Exchange both append an
 * entry first and then look for its partners.
 */
#include "CAD/Dravik/editing/SelfContacts.h"

#include <algorithm>

#include "host/types/Crossings.h"

namespace dravik::editing {
namespace {

bool IsJunction(const TLABSegline& arriving, const TLABSegline& leaving, TPoint2D point) {
  return point.Equals(arriving.EndPoint()) && point.Equals(leaving.StartPoint());
}

bool Meet(const TLABSegline& a, const TLABSegline& b) {
  if (a.IsPoint() || b.IsPoint()) return false;
  const TCrossings crossings = CrossSegments(a, b);
  // An overlap counts even between neighbours, since a shared end point excuses only that point.
  return !crossings.Overlaps.empty() || std::ranges::any_of(crossings.Points, [&](const TCrossing& crossing) {
    return !IsJunction(a, b, crossing.Point) && !IsJunction(b, a, crossing.Point);
  });
}

bool MakesLoop(const TLABSegline& segment) {
  return segment.IsBezier() && !TLABPolyline({segment}).SelfCrossings().IsEmpty();
}

}  // namespace

TSelfContacts::TSelfContacts(const TLABPolyline& chain)
    : FIndex(TBoxIndex::Of(chain.Segments(), [](const TLABSegline& segment) { return segment.BoundBox(); })) {
  for (const TLABSegline& segment : chain.Segments()) {
    FEntries.push_back({segment, {}});
    FindPartnersOfNewest();
  }
}

void TSelfContacts::Exchange(const std::vector<TLABSegline>& removed, const std::vector<TLABSegline>& added) {
  for (const TLABSegline& segment : removed) Remove(segment);
  for (const TLABSegline& segment : added) {
    FIndex.Add(segment.BoundBox());
    FEntries.push_back({segment, {}});
    FindPartnersOfNewest();
  }
}

void TSelfContacts::FindPartnersOfNewest() {
  const int id = CountOf(FEntries) - 1;
  TEntry& entry = FEntries.back();
  for (const int other : FIndex.Search(FIndex.Box(id), kDefaultEpsilon)) {
    // The constructor indexes all boxes beforehand, so higher ids have no entry yet. Each pair is
    // counted once, by its later member.
    if (other > id) break;
    if (other == id ? !MakesLoop(entry.Segment) : !Meet(FEntries[other].Segment, entry.Segment)) continue;
    entry.Partners.push_back(other);
    if (other != id) FEntries[other].Partners.push_back(id);
    ++FContactCount;
  }
}

void TSelfContacts::Remove(const TLABSegline& segment) {
  const std::vector<int> near = FIndex.Search(segment.StartPoint(), kDefaultEpsilon);
  const auto found = std::ranges::find_if(near, [&](int id) {
    const TLABSegline& held = FEntries[id].Segment;
    // The midpoint tells a curve from a line with the same ends.
    return held.ToLine() == segment.ToLine() && held.PointByParam(0.5) == segment.PointByParam(0.5);
  });
  Assert(found != near.end(), "The segment is not part of the chain.");
  // Emptying the list first keeps a loop, which is its own partner, from erasing in the list being
  // walked.
  for (const int partner : std::exchange(FEntries[*found].Partners, {})) {
    std::erase(FEntries[partner].Partners, *found);
    --FContactCount;
  }
  FIndex.Remove(*found);
}

}  // namespace dravik::editing
