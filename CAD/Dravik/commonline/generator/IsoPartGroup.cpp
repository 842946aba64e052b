// Finding the iso parts, and the parts that lie inside them.
#include "CAD/Dravik/commonline/generator/IsoPartGroup.h"

#include <algorithm>

#include "CAD/Dravik/commonline/generator/CurvePieces.h"
#include "containers/GroupSet.h"
#include "host/geometry/Clipper.h"
#include "host/kernel/ZorConnear.h"

namespace dravik::commonline {
namespace {

/// A loop that comes this close (mm) to the box of a set of parts runs round the outside of it.
constexpr double kOuterMargin = 0.1;
constexpr double kBoxTol = 0.001;

// Scanning works on integer coordinates, with 100000 steps to one unit of the drawing.
constexpr double kScanScale = 100000;
constexpr int kScanLineCount = 4;
/// As a share of the part's width; an odd one, so as to miss the features of a symmetric part.
constexpr double kScanLineSpacing = 0.115;
// In scaled coordinates, so a stretch must be longer than 2 units of the drawing to count as thick
// enough.
constexpr double kMinScanGap = 2 * kScanScale;

// For a box from 0 to 100 the limit is 0.1 to 99.9. A curve that spans 0.05 to 99 reaches the
// edge, one that spans 0.5 to 99.5 does not.
bool ReachesEdgeOf(const TRect2D& box, const TZorCurve& curve) {
  return !box.InflatedRect(-kOuterMargin).Contains(curve.GetBoundBox(), kDefaultEpsilon);
}

// Measures the compensated shapes where there are any, and skips deleted members. A part without
// members counts with its own box.
TRect2D ToolPathBox(const TZorShapeList& parts) {
  TRect2D box;
  for (const TShapePtr& part : parts) {
    const TZorShapeList members = MembersOf(part);
    if (members.empty()) box.Extend(part->GetBoundBox());
    for (const TShapePtr& member : members) {
      if (!member->IsDeleted()) box.Extend(member->GetCompensationShapeIfExist()->GetBoundBox());
    }
  }
  return box;
}

/// The heights, ascending, at which the paths cross the vertical at `x`.
std::vector<double> CrossingsAt(const TPaths64& paths, std::int64_t x) {
  std::vector<double> heights;
  for (const TPath64& path : paths) {
    if (path.size() < 3) continue;
    for (int i = 1; i < CountOf(path); ++i) {
      const TPoint64 from = path[i - 1];
      const TPoint64 to = path[i];
      // An end that lies exactly on the vertical counts to the left side, so a corner there is met
      // once, not twice. For x = 10 and corners at 5, 10 and 15, only the second edge counts.
      // Vertical edges are skipped too, which keeps the division below from having a zero divisor.
      if ((from.X <= x) == (to.X <= x)) continue;
      const double share = static_cast<double>(x - from.X) / static_cast<double>(to.X - from.X);
      heights.push_back(static_cast<double>(from.Y) + share * static_cast<double>(to.Y - from.Y));
    }
  }
  std::ranges::sort(heights);
  return heights;
}

// Tries verticals at 11.5, 23, 34.5 and 46 percent of the width, which for a part 200 wide is 23,
// 46, 69 and 92 from its left side. The middle of the first thick enough stretch is the answer.
// Failing that, it is the first point of the first loop, or the origin when there is none.
TPoint2D InnerPointOf(const TVHPolygon& polygon) {
  const TPaths64 paths = TPathUtils::CreatePaths(polygon, kScanScale);
  const TRect64 box = TPathUtils::BoundBox(paths);
  for (int line = 1; line <= kScanLineCount; ++line) {
    const std::int64_t x =
        Trunc64(static_cast<double>(box.Min.X) + static_cast<double>(box.Width()) * kScanLineSpacing * line);
    const std::vector<double> heights = CrossingsAt(paths, x);
    // Going up, the vertical enters the material at every even index and leaves it at the next.
    // Heights of 0, 10, 30 and 50 give the stretches 0 to 10 and 30 to 50, with a hole between
    // them.
    for (int i = 0; i + 1 < CountOf(heights); i += 2) {
      if (heights[i + 1] - heights[i] > kMinScanGap) {
        return TPoint2D{static_cast<double>(x), (heights[i] + heights[i + 1]) / 2} / kScanScale;
      }
    }
  }
  return polygon.Loops.empty() || polygon.Loops.front().IsEmpty() ? TPoint2D{} : polygon.Loops.front().Points.front();
}

}  // namespace

// Tags the free pieces of split outlines, and the outlines that were not split, with the index of
// their part, then searches them all for loops in one go.
void TIsoPartGroup::CalIsoPart() {
  TCurveTags curves;
  for (const auto& [outline, pieces] : FIslListDic) {
    if (!outline->GetIsFill()) continue;
    for (const TCurvePtr& piece : pieces) curves[piece] = GetIsoCurveIndex(outline);
  }
  for (int partIdx = 0; partIdx < CountOf(FSrcShapes); ++partIdx) AddWholeOutlines(curves, partIdx);
  DoCalIsoPart(curves, FSrcShapes, true);
}

// Joins parts into sets by their common edges and crossings, then searches each set by itself. A
// part that has neither is in no set and gives no loops. The last step needs the loops of all
// sets, so it stands after them.
void TIsoPartGroup::CalIsoPartByArbitry() {
  TGroupSet<TShapePtr> sets;
  const auto link = [&](const TShapePtr& a, const TShapePtr& b) {
    // A part linked to itself is entered as a group of one, so that it still gets a set.
    if (a && b) sets.AddGroup(a == b ? TGroup<TShapePtr>{a} : TGroup<TShapePtr>{a, b});
  };
  for (const TCoedgeLineArcResult& result : FCoedgeLineArcResults) {
    link(SidesOf(result).OriShapeA, SidesOf(result).OriShapeB);
  }
  for (const auto& [partA, partB] : FIslCrossList) link(partA, partB);

  TOwnValueDic<TShapePtr, TCurveList> splitOutlines;
  for (const auto& [outline, pieces] : FIslListDic) {
    if (outline->GetIsFill()) splitOutlines[FCurveShapeDic.at(outline)].push_back(outline);
  }
  TOwnValueDic<TShapePtr, int> partIndices;
  // When a shape is listed twice, its first index stands.
  for (int partIdx = 0; partIdx < CountOf(FSrcShapes); ++partIdx) partIndices.try_emplace(FSrcShapes[partIdx], partIdx);

  for (int set = 0; set < sets.GroupCount(); ++set) {
    const TZorShapeList parts(sets.GetGroup(set).begin(), sets.GetGroup(set).end());
    TCurveTags curves;
    for (const TShapePtr& part : parts) {
      for (const TCurvePtr& outline : ListOf(splitOutlines, part)) {
        for (const TCurvePtr& piece : FIslListDic.at(outline)) curves[piece] = GetIsoCurveIndex(outline);
      }
    }
    for (const TShapePtr& part : parts) {
      if (const int* partIdx = partIndices.TryGetValue(part)) AddWholeOutlines(curves, *partIdx);
    }
    // If the outer loop was taken out here, the search must not look for another one among the
    // loops that are left.
    const bool isOuterStillIn = RemoveMaxOutline(curves);
    DoCalIsoPart(curves, parts, isOuterStillIn);
  }
  InitNotCommonGroupShapes();
}

// A split outline is left out because its pieces are tagged in its place, and both together would
// put the same edges into the graph twice.
void TIsoPartGroup::AddWholeOutlines(TCurveTags& curves, int partIdx) const {
  for (const TCurvePtr& curve : OfClass<TZorCurve>(MembersOf(FSrcShapes[partIdx]))) {
    if (curve->GetIsFill() && !IsSplit(curve)) curves[curve] = partIdx;
  }
}

// Searches the curves for loops and enters each as an iso part. It adds to what earlier calls
// found, so it may run once per set.
void TIsoPartGroup::DoCalIsoPart(const TCurveTags& curves, const TZorShapeList& parts, bool withOuter) {
  TUnVectorGraph graph(curves);
  TCurveLoops loops = graph.searchLoop(withOuter);
  if (withOuter) FOuter = graph.OuterCurve;
  // The search knows the outer loop only by another one inside it, so a lone loop may be that one.
  if (withOuter && loops.size() == 1) {
    const TRect2D box = ToolPathBox(parts);
    TCurveList lone = CurvesOf(loops.front());
    if (std::ranges::any_of(lone, [&](const TCurvePtr& curve) { return ReachesEdgeOf(box, *curve); })) {
      FOuter = std::move(lone);
      return;
    }
  }
  for (TCurveLoop& loop : loops) {
    for (const auto& [curve, partIdx] : loop) {
      // The index is the place that the loop takes in FIsoPart below. A curve that already belongs
      // to a loop now points to this one, and is not added to FIsoCurves again.
      if (FIsoReflect.insert_or_assign(curve, CountOf(FIsoPart)).second) FIsoCurves.Add(curve);
    }
    // For a loop with parts 2, 5 and 3 this is 5. The lists by iso part must grow together, as
    // they share one index, and the loop itself is moved in last because it is read until then.
    FLoop_MaxIdxDic.push_back(std::ranges::max(loop, {}, &TTaggedCurve::second).second);
    FHaveCuted.push_back(false);
    FNoOneCutIsoList.push_back(false);
    FIsoPart.push_back(std::move(loop));
  }
}

/// Moves the loop round all the curves to FOuter. True when there is none.
bool TIsoPartGroup::RemoveMaxOutline(TCurveTags& curves) {
  TCurveList all;
  TRect2D box;
  for (const auto& [curve, partIdx] : curves) {
    all.push_back(curve);
    box.Extend(curve->GetBoundBox());
  }
  for (const TJoinedCurve& joined : TZorOuterConnear::Join(all, kJoinTol)) {
    // The first joined path that passes this test is taken out, and the others stay in for the
    // search.
    if (!ReachesEdgeOf(box, *joined.Sources.front())) continue;
    for (const TCurvePtr& curve : joined.Sources) curves.erase(curve);
    FOuter = joined.Sources;
    return false;
  }
  return true;
}

// What stays in FNotCommonGroupShape are parts that have no curve in any iso part.
// CalcIsoPartContainPart picks only from these, so a part that borders a loop is not taken for one
// lying inside it.
void TIsoPartGroup::InitNotCommonGroupShapes() {
  for (const TCurveLoop& loop : FIsoPart) {
    for (const auto& [curve, partIdx] : loop) FNotCommonGroupShape.erase(partIdx);
  }
}

TPoint2D TIsoPartGroup::GetShapeInnerPoint(const TShapePtr& part) {
  if (const TPoint2D* known = FShapeInnerDict.TryGetValue(part)) return *known;
  // Worked out once per part, as several iso parts may ask for the same one.
  return FShapeInnerDict.Add(part, InnerPointOf(part->GetShape()));
}

// When the loop cannot be joined, the answer is empty and no polygon is stored; IsInIsoPartHull
// then answers false for this iso part.
std::vector<int> TIsoPartGroup::CalcIsoPartContainPart(int isoIdx) {
  const std::vector<TJoinedCurve> joined = TZorConnear::Join(CurvesOf(FIsoPart.at(isoIdx)), kJoinTol);
  if (joined.empty()) return {};
  const TZorCurve& loop = *joined.front().Curve;
  FIsoPartPolygonDict[isoIdx] = loop.GetShape();

  if (!FPartBoxes) FPartBoxes = TBoxIndex::Of(FSrcShapes, [](const TShapePtr& part) { return part->GetBoundBox(); });
  std::vector<int> inside = FPartBoxes->Search(loop.GetBoundBox(), kBoxTol);
  // The search by boxes gives candidates only: a part can lie in the box of an L-shaped loop and
  // still be outside the loop. One inner point decides for the whole part.
  std::erase_if(inside, [&](int partIdx) {
    return !FNotCommonGroupShape.contains(partIdx) ||
           loop.RelationWithPoint(GetShapeInnerPoint(FSrcShapes[partIdx])) != TPointRelation::Inside;
  });
  return inside;
}

}  // namespace dravik::commonline
