/*
 * Plans common cuts without touching the placements. PlanCommonLines clones the shapes that may
 * join, finds the common edges of the clones, splits them into connected sets and runs the
 * generator on each set. The clones stand in the same order as the originals, so one index serves
 * for both, and the results can name the original placements as members.
 */
#include "host/nesting/CommonLinePlan.h"

#include <algorithm>
#include <unordered_set>

#include "host/kernel/ZorCurve.h"
#include "host/kernel/ZorInsert.h"

namespace dravik {
namespace {

/// The generators know an outline by its kind in some places and by its fill flag in others.
void MarkOutlines(const TZorInsert& part) {
  // The fill flag is carried over to the kind first, then the kind to the flag, so closed curves
  // that had only one of the marks get the other. Open curves are left alone.
  for (const TCurvePtr& curve : part.GetShapes().LiveCurves()) {
    if (!curve->GetIsClosed()) continue;
    if (curve->GetIsFill()) curve->SetKind(kOutlineKind);
    // Setting the flag must not move a tool path to the other side of its contour.
    const bool followsFlag = curve->GetCompensation().Style == TCompensationStyle::TowardScrap;
    if (curve->GetKind() == kOutlineKind && !followsFlag) curve->SetIsFill(true);
  }
}

// PartsAround does not ask for CanEdit, so a part that may not be edited stays out of the groups
// but still counts as a neighbour.
bool CanJoinGroup(const TShapePtr& shape) {
  const auto insert = As<TZorInsert>(shape);
  return insert && !insert->IsDeleted() && !insert->IsFlyScan() && insert->CanEdit();
}

/// One group for each set, with the edges numbered anew.
std::vector<TCommonLineGroup> Divide(const TCommonLineGroup& whole, const std::vector<std::vector<int>>& sets) {
  std::vector<TCommonLineGroup> groups(sets.size(), TCommonLineGroup{{}, {}, whole.Sheet});
  // Parts in no set keep zeros in both tables, but no edge names them, so those entries are not
  // read. With the sets {0, 2} and {1, 4}, part 4 gets set 1 and place 1, and an edge between
  // parts 1 and 4 becomes one between 0 and 1 of the second group.
  std::vector<int> setOf(whole.Parts.size());
  std::vector<int> placeOf(whole.Parts.size());
  for (int set = 0; set < CountOf(sets); ++set) {
    for (const int part : sets[set]) {
      setOf[part] = set;
      placeOf[part] = CountOf(groups[set].Parts);
      groups[set].Parts.push_back(whole.Parts[part]);
    }
  }
  for (const TCommonEdge& edge : whole.Edges) {
    // Both parts of an edge are in the same set, so looking up the set of A is enough.
    groups[setOf[edge.PartA]].Edges.push_back(
        {placeOf[edge.PartA], placeOf[edge.PartB], edge.CurveA, edge.CurveB, edge.Course});
  }
  return groups;
}

}  // namespace

TCommonLineGroup CloneAsGroup(const TZorShapeList& parts) {
  TCommonLineGroup group;
  for (const TShapePtr& part : parts) group.Parts.push_back(CloneOf(part));
  // Marking comes before the search for edges, which reads the fill flag to decide which of two
  // circles is A.
  for (const TInsertPtr& part : OfClass<TZorInsert>(group.Parts)) MarkOutlines(*part);
  group.Edges = FindCommonEdges(group.Parts);
  return group;
}

std::vector<std::vector<int>> ConnectedParts(const TCommonLineGroup& group) {
  std::vector<std::vector<int>> neighbours(group.Parts.size());
  for (const TCommonEdge& edge : group.Edges) {
    neighbours[edge.PartA].push_back(edge.PartB);
    neighbours[edge.PartB].push_back(edge.PartA);
  }
  std::vector<std::vector<int>> sets;
  std::vector<bool> isReached(group.Parts.size());
  for (int first = 0; first < CountOf(group.Parts); ++first) {
    if (isReached[first] || neighbours[first].empty()) continue;
    std::vector<int> set{first};
    isReached[first] = true;
    // The set grows while it is walked, hence an index and not an iterator. Edges 0-3 and 3-1 give
    // 0, 3, 1, and the sort below restores the cutting order 0, 1, 3. A part without edges starts
    // no set.
    for (int i = 0; i < CountOf(set); ++i) {
      for (const int next : neighbours[set[i]]) {
        if (!isReached[next]) set.push_back(next);
        // Marked at once, because two parts with several common edges list each other several
        // times.
        isReached[next] = true;
      }
    }
    std::ranges::sort(set);
    sets.push_back(std::move(set));
  }
  return sets;
}

/// The live parts of both lists, each once.
TZorShapeList PartsAround(const TZorShapeList& shapes, const TZorShapeList& surroundings) {
  TZorShapeList parts;
  std::unordered_set<const TZorShape*> known;
  for (const TZorShapeList* list : {&shapes, &surroundings}) {
    for (const TInsertPtr& part : OfClass<TZorInsert>(*list)) {
      // Identity decides, so a part that is in both lists is taken once, at its first place.
      if (!part->IsDeleted() && !part->IsFlyScan() && known.insert(part.get()).second) parts.push_back(part);
    }
  }
  return parts;
}

std::vector<TPlannedGroup> PlanCommonLines(const TZorShapeList& shapes, const IPathGenerator& generator,
                                           const TRect2D& sheet, const TZorShapeList& surroundings) {
  TZorShapeList parts;
  std::ranges::copy_if(shapes, std::back_inserter(parts), CanJoinGroup);
  TCommonLineGroup whole = CloneAsGroup(parts);
  whole.Sheet = sheet;
  const std::vector<std::vector<int>> sets = ConnectedParts(whole);
  std::vector<TCommonLineGroup> groups = Divide(whole, sets);

  std::vector<TPlannedGroup> planned(sets.size());
  const TZorShapeList around = PartsAround(shapes, surroundings);
  for (int set = 0; set < CountOf(sets); ++set) {
    for (const int part : sets[set]) planned[set].Members.push_back(parts[part]);
    // `around` holds placements, not clones, so it is compared with Members, which must be filled
    // by now. Members of other groups remain as neighbours.
    std::ranges::copy_if(around, std::back_inserter(groups[set].Neighbours),
                         [&](const TShapePtr& part) { return std::ranges::count(planned[set].Members, part) == 0; });
    planned[set].Path = generator.Run(groups[set]);
  }
  return planned;
}

}  // namespace dravik
