/*
 * Finds where different curves run side by side. SearchSideLines reduces each curve to its
 * straight runs along its own bounding box and appends them to one list. FindMatches then pairs
 * the runs by position in that list: a box index proposes candidates and FindMatch decides.
 * Stretches are held as fractions of a side line until CalcCurveParams turns them into curve
 * parameters.
 */
#include "CAD/Dravik/commonline/groups/SideLines.h"

#include <algorithm>

#include "host/geometry/BoxIndex.h"
#include "host/kernel/ZorLwPolyline.h"
#include "host/kernel/ZorPolyBezier.h"

namespace dravik::commonline::groups {
namespace {

struct TStraightSegment {
  int Index;
  TLine2D Line;
};

// The index is kept because segment i covers the curve parameters i to i + 1. Other curve types
// give an empty list.
std::vector<TStraightSegment> StraightSegments(const TCurvePtr& curve) {
  std::vector<TStraightSegment> straight;
  if (const auto polyline = As<TZorLwPolyline>(curve)) {
    for (int i = 0; i < polyline->GetSemgentCount(); ++i) {
      if (const TZorLwPolySegment segment = polyline->GetSegment(i); segment.IsLine())
        straight.push_back({i, segment.Line()});
    }
  } else if (const auto bezier = As<TZorPolyBezier>(curve)) {
    for (int i = 0; i < bezier->GetSegCount(); ++i) {
      if (const TBezierSegment2D& segment = bezier->GetSegment(i); segment.IsLinear())
        straight.push_back({i, {segment.StartPt, segment.EndPt}});
    }
  }
  return straight;
}

// A level or upright line inside the box is no side: with a box from y 0 to 50, one at y 20 gives
// nothing.
std::optional<TCommonSide> SideOf(const TLine2D& line, const TRect2D& box, double tol) {
  if (fEqual(line.Vector().Y, 0, tol)) {
    if (fEqual(line.StartPt.Y, box.Min.Y, tol)) return TCommonSide::csTop;
    if (fEqual(line.StartPt.Y, box.Max.Y, tol)) return TCommonSide::csBottom;
  } else if (fEqual(line.Vector().X, 0, tol)) {
    if (fEqual(line.StartPt.X, box.Min.X, tol)) return TCommonSide::csLeft;
    if (fEqual(line.StartPt.X, box.Max.X, tol)) return TCommonSide::csRight;
  }
  return std::nullopt;
}

/// The stretch of `side` that lies opposite `other`. It ends before it starts when there is none.
TMatchSide StretchOpposite(const TSideLine& side, const TLine2D& other) {
  // The other line often runs the opposite way, hence the sorting. For a side from x 0 to 100 and
  // another from 130 to 40 the parameters are 1.3 and 0.4, which gives 0.4 to 1. The braces
  // matter: this form of minmax returns values, not references to temporaries.
  const auto [from, to] = std::minmax({side.Line.ParamOfPoint(other.StartPt), side.Line.ParamOfPoint(other.EndPt)});
  return {side, std::max(0.0, from), std::min(1.0, to)};
}

std::optional<TMatchSideCouple> FindMatch(const TSideLine& a, const TSideLine& b, double distance) {
  if (a.RefInfo.Curve == b.RefInfo.Curve || !a.MatchSide(b)) return std::nullopt;
  const TPoint2D between = b.Line.StartPt - a.Line.StartPt;
  // Only the distance across the sides counts. One component is zero, so the sum below is the
  // signed distance.
  const TPoint2D offset = a.IsVertical() ? TPoint2D{between.X, 0} : TPoint2D{0, between.Y};
  if (std::abs(offset.X + offset.Y) > distance) return std::nullopt;

  TMatchSide sideA = StretchOpposite(a, b.Line);
  // The order test comes first, since a stretch that ends before it starts would still have a
  // positive length.
  if (sideA.LineStart >= sideA.LineEnd || fSmall(sideA.Stretch().Length(), TSideLineList::kMinLength))
    return std::nullopt;
  return TMatchSideCouple{std::move(sideA), StretchOpposite(b, a.Line), offset};
}

}  // namespace

// The members are initialised in the order of their declaration: Line reads the curve from
// RefInfo, as the argument has been moved from, and Length needs Line.
TSideLine::TSideLine(TRefShape refInfo, TCommonSide side, double paramFrom, double paramTo)
    : RefInfo(std::move(refInfo)),
      Side(side),
      ParamFrom(paramFrom),
      ParamTo(paramTo),
      Line{RefInfo.Curve->PointAtParam(paramFrom), RefInfo.Curve->PointAtParam(paramTo)},
      Length(Line.Length()) {}

bool TSideLine::ConnectLine(const TSideLine& next) {
  // The parameters are whole segment indices, so the exact comparison holds. Segments 2 and 3 on
  // the same side become one run from 2 to 4.
  if (next.RefInfo.Curve != RefInfo.Curve || next.Side != Side || next.ParamFrom != ParamTo) return false;
  ParamTo = next.ParamTo;
  Line.EndPt = next.Line.EndPt;
  Length += next.Length;
  return true;
}

bool TSideLine::MatchSide(const TSideLine& other) const {
  return Side != other.Side && IsVertical() == other.IsVertical();
}

void TMatchSide::CalcCurveParams() {
  const TZorCurve& curve = *Ref().Curve;
  const TLine2D stretch = Stretch();
  CurveStart = curve.ParamAtLength(SideLine.Line.StartPt.DistanceTo(stretch.StartPt), SideLine.ParamFrom);
  // The end is measured backwards from the end of the side line, hence the negative length.
  CurveEnd = curve.ParamAtLength(-stretch.EndPt.DistanceTo(SideLine.Line.EndPt), SideLine.ParamTo);
  // The seam of a closed curve answers its first parameter.
  if (fSmall(CurveEnd, CurveStart)) CurveEnd += curve.EndParam() - curve.StartParam();
}

void TSideLineList::SearchSideLines(const TRefShapes& refs) {
  for (const TRefShape& ref : refs) {
    std::vector<TSideLine> lines = SideLinesOf(ref);
    // Short lines go only after the runs have been joined: two segments of 3 mm in a row make 6 mm
    // and stay, though each alone would be dropped.
    std::erase_if(lines, [](const TSideLine& line) { return fSmall(line.Length, kMinLength); });
    std::stable_sort(lines.begin(), lines.end(),
                     [](const TSideLine& a, const TSideLine& b) { return a.Length > b.Length; });
    std::move(lines.begin(), lines.end(), std::back_inserter(FItems));
  }
}

std::vector<TSideLine> TSideLineList::SideLinesOf(const TRefShape& ref) const {
  const TRect2D box = ref.Curve->GetBoundBox();
  std::vector<TSideLine> lines;
  for (const auto& [index, segment] : StraightSegments(ref.Curve)) {
    const auto side = SideOf(segment, box, LineTolerance);
    if (!side) continue;
    TSideLine line(ref, *side, index, index + 1);
    // A segment off the box in between leaves a gap in the parameters, so the runs before and
    // after it stay apart.
    if (lines.empty() || !lines.back().ConnectLine(line)) lines.push_back(std::move(line));
  }
  return lines;
}

TMatchList TSideLineList::FindMatches(double distance) const {
  const TBoxIndex index = TBoxIndex::Of(FItems, [](const TSideLine& side) { return side.Line.GetBoundBox(); });
  TMatchList matches;
  for (int a = 0; a < CountOf(FItems); ++a) {
    // The search reaches slightly further than the distance, so that rounding loses no side at the
    // limit; FindMatch applies the exact one.
    const std::vector<int> near = index.Search(index.Box(a), distance + kDefaultEpsilon);
    // This relies on ascending search results. For a = 2 and results 0, 2, 5, 7 it takes 7 and 5
    // and stops, so each pair comes up once and no side meets itself.
    for (auto b = near.rbegin(); b != near.rend() && *b > a; ++b) {
      if (auto couple = FindMatch(FItems[a], FItems[*b], distance)) matches.push_back(std::move(*couple));
    }
  }
  return matches;
}

}  // namespace dravik::commonline::groups
