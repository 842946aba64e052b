/*
 * Exercises the geometry calculator on cut paths that belong to one outline. The fixture registers
 * the outline once; Add turns a curve into a path on it, and Join links paths into a connected
 * one. The calculator works on the same containers as the tests, so a trim, a turn or a new start
 * shows directly in the paths a test holds. Several tests build on the state left by their earlier
 * calls, so their lines can't be reordered freely.
 */
#include <gmock/gmock.h>

#include "CAD/Dravik/NewCut/CutInfo.h"
#include "CAD/Dravik/NewCut/ZorCalculator.h"
#include "host/kernel/ZorPolyBezier.h"
#include "host/kernel/ZorText.h"
#include "tests/kit/Shapes.h"

namespace dravik::newcut {
namespace {

using namespace test;
using testing::ElementsAre;

/// The outline (0,0)-(100,50) of a part, to which a test adds paths.
class Calculator : public testing::Test {
 protected:
  // Sets the fill flag on the given curve itself. Tests keep the returned reference across later
  // calls, so Paths must not move its elements.
  TCutPath& Add(const TCurvePtr& curve, TCutPathType kind = TCutPathType::Free) {
    curve->SetIsFill(true);
    return Paths.AddCutPath(CutInfoOf(curve), Ori, kind);
  }
  TConnectCutPath& Join(const TCutPathList& paths) {
    // Takes the first joined result. The cast throws if the paths did not connect, because the
    // result is then the plain path itself.
    return dynamic_cast<TConnectCutPath&>(*Calc.CutPathConnectNear(paths, 0.01).at(0).Path);
  }

  // Members are built in the order of declaration: Ori needs ThePart, Shapes and Curves, and Calc
  // needs Param, Curves, Result and Points, so both must come after them.
  TInsertPtr ThePart = Part(Outline(Rectangle(100, 50)));
  TOriShapes Shapes;
  TOriCurves Curves;
  TCutPaths Paths;
  TIsoCutPaths Isos;
  TCutResult Result;
  TOriCurve& Ori = Curves.AddOriCurve(CutInfoOf(ThePart->GetBound()), Shapes.AddPart({}, ThePart),
                                      TCutOriCurveType::Split, kOutlineKind, 1);
  commonline::TCoedgeParam Param;
  commonline::TPointCurveDic Points;
  TZorCalculator Calc{Param, Curves, Result, Points};
};

TEST_F(Calculator, JoinsPathsAndTurnsThemWithTheirMembers) {
  TCutPath& bottom = Add(Line({0, 0}, {100, 0}), TCutPathType::Common);
  TCutPath& right = Add(Line({100, 50}, {100, 0}));
  TCutPath& apart = Add(Line({0, 50}, {0, 20}));
  // The near end of the third path is 20 away from (0,0), far over 0.01, so it comes back alone
  // and without members.
  const auto joined = Calc.CutPathConnectNear({&bottom, &apart, &right}, 0.01);
  ASSERT_EQ(joined.size(), 2U);
  EXPECT_THAT(joined[0].Members, ElementsAre(&bottom, &right));
  EXPECT_TRUE(joined[1].Path == &apart && joined[1].Members.empty());
  // This path was drawn towards (100,0) and had to be turned to follow the bottom one.
  EXPECT_EQ(right.StartPt, (TPoint2D{100, 0}));

  auto& path = dynamic_cast<TConnectCutPath&>(*joined[0].Path);
  EXPECT_TRUE(path.MemberMark);
  // The chain is open, from (0,0) to (100,50), and its inner joint can't become the start as it
  // can in a loop.
  EXPECT_FALSE(Calc.ConnectPathReOrderByPt(path, {100, 0}, true));
  // Reverses the order of the members and also the direction of each, so the bottom now ends at
  // (0,0).
  Calc.CutPathReverse(path);
  EXPECT_THAT(path.Members, ElementsAre(&right, &bottom));
  EXPECT_EQ(bottom.EndPt, (TPoint2D{0, 0}));
  // The chain now runs (100,50), (100,0), (0,0), which turns right and so counts as clockwise. The
  // part then lies on its right and the scrap on its left.
  Calc.CalcClockwiseWhenNotClosed(Ori, path);
  EXPECT_TRUE(path.GetIsClockwise());
  EXPECT_FALSE(CurveOf(path)->IsScrapOnRight());
}

TEST_F(Calculator, SplitsAndTrimsWithoutLosingJoints) {
  const auto line = Line({0, 0}, {100, 0});
  line->AddMicroConnect(0.1, 1);
  line->AddMicroConnect(0.8, 1);
  TCutPath& path = Add(line);
  // A split at either end would leave an empty piece, so no result comes back.
  EXPECT_FALSE(Calc.CutPathSplit(path, {0, 0}) || Calc.CutPathSplit(path, {100, 0}));
  // The joints sit at 10 and 80, so a split at 40 leaves one on each side.
  const auto [before, after] = Calc.CutPathSplit(path, {40, 0}).value();
  EXPECT_EQ(after->StartPt, (TPoint2D{40, 0}));
  EXPECT_EQ(CurveOf(*before)->GetMiconList().size(), 1U);
  EXPECT_EQ(CurveOf(*after)->GetMiconList().size(), 1U);

  // An empty range leaves the path whole.
  Calc.CutPathSubCurve(path, 0.5, 0.5);
  EXPECT_EQ(Calc.CutPathLength(path), 100);
  // The earlier split did not shorten the path, so this trims the full line to 50-100. That drops
  // the joint at 10 and keeps the one at 80.
  Calc.CutPathSubCurve(path, 0.5, 1);
  EXPECT_EQ(path.StartPt, (TPoint2D{50, 0}));
  EXPECT_EQ(line->GetMiconList().size(), 1U);
  EXPECT_FALSE(Calc.CutPathIsOn(path, {40, 0}, 0.01));

  TCutPath& round = Add(Circle({0, 0}, 1));
  // Half of a unit circle is pi long. The path must still be found by its data after the trim,
  // whatever shape now holds the arc.
  Calc.CutPathSubCurve(round, 0, 0.5);
  EXPECT_NEAR(Calc.CutPathLength(round), kPi, 1e-9);
  EXPECT_EQ(Paths.PointerBy(round.Data), &round);
}

// An open curve of two Bezier pieces, with its crest at (15, 7.5) and its trough at (45, -7.5).
TCurvePtr Wave() {
  TLABPolyline chain;
  chain.Add(TBezierSegment2D{{0, 0}, {10, 10}, {20, 10}, {30, 0}});
  chain.Add(TBezierSegment2D{{30, 0}, {40, -10}, {50, -10}, {60, 0}});
  return MakePolyCurve(chain, false);
}

TEST_F(Calculator, SplitsAndTrimsEveryKindOfCurve) {
  // Bulge 1 makes the first segment a half circle over a chord of 20, so this curve mixes an arc
  // with a straight side of 30.
  const auto bulged =
      std::make_shared<TZorLwPolyline>(std::vector<TZorPolyPoint>{{{0, 0}, 1}, {{20, 0}}, {{20, 30}}}, false);
  for (const TCurvePtr& curve : TCurveList{bulged, Rectangle(40, 20), Circle({0, 0}, 9), Wave()}) {
    SCOPED_TRACE(curve->GetFilerName());
    const double length = curve->Length();
    // The joint lies at 60% of the length: behind the split at 30%, and inside the trimmed range
    // from 30% to 90%.
    curve->AddMicroConnect(curve->ParamAtLength(0.6 * length), 1);
    TCutPath& path = Add(curve);
    const double from = Calc.ParamOfLength(path, Calc.CutPathStartParam(path), 0.3 * length);
    // A negative length steps back from the given parameter, here from the end to 90%.
    const double to = Calc.ParamOfLength(path, Calc.CutPathEndParam(path), -0.1 * length);
    const TPoint2D point = curve->PointAtParam(from);

    const auto [before, after] = Calc.CutPathSplit(path, point).value();
    EXPECT_NEAR(Calc.CutPathLength(*before), 0.3 * length, 1e-4);
    EXPECT_NEAR(Calc.CutPathLength(*after), 0.7 * length, 1e-4);
    EXPECT_TRUE(before->EndPt.Equals(point) && after->StartPt.Equals(point));
    EXPECT_TRUE(CurveOf(*before)->GetMiconList().empty());
    EXPECT_EQ(CurveOf(*after)->GetMiconList().size(), 1U);
    // Splitting makes two new paths and leaves the source at full length, which the trim below
    // relies on.
    EXPECT_EQ(Calc.CutPathLength(path), length);

    // Copied before the trim, which moves the path's start; afterwards this point must be off the
    // path.
    const TPoint2D start = path.StartPt;
    EXPECT_TRUE(Calc.CutPathIsOn(path, start, 0.01));
    Calc.CutPathSubCurve(path, from, to);
    EXPECT_NEAR(Calc.CutPathLength(path), 0.6 * length, 1e-4);
    // The rectangle and the circle open up when trimmed, and the start kept in the state has to
    // move along with the path's own.
    EXPECT_TRUE(path.StartPt.Equals(point) && path.State.PathStartPt.Equals(point) && !path.IsClosed());
    EXPECT_TRUE(CurveOf(path)->GetIsFill());
    EXPECT_EQ(CurveOf(path)->GetMiconList().size(), 1U);
    EXPECT_FALSE(Calc.CutPathIsOn(path, start, 0.01));
  }
}

TEST_F(Calculator, TreatsAShapeThatIsNoCurveAsItsBox) {
  const auto text = std::make_shared<TZorText>("A", TPoint2D{5, 5}, 3);
  TCutPath& path = Paths.AddCutPath(CutInfoOf(text), Ori, TCutPathType::Text);
  // Text has no length to trim, so the call must leave its data alone.
  Calc.CutPathSubCurve(path, 0, 0.5);
  EXPECT_EQ(path.Data, text);
  EXPECT_EQ(Calc.CutPathLength(path), 0);
  EXPECT_FALSE(Calc.CutPathShape(path));
  EXPECT_EQ(Calc.GetLABShape(text).BoundBox(), text->GetBoundBox());
  // Searching by point passes over the text even at its own start.
  EXPECT_EQ(Calc.GetCutPathOnOriCurveByPt(Ori, path.StartPt, 0.01), nullptr);
}

TEST_F(Calculator, ReordersTheMembersOfALoop) {
  TCutPath& piece = Add(Polyline({{100, 50}, {0, 50}, {0, 0}, {100, 0}}));
  TCutPath& edge = Add(Line({100, 0}, {100, 50}), TCutPathType::Common);
  TConnectCutPath& loop = Join({&piece, &edge});
  // (100,20) lies inside the Common edge, which is not split, so the order stays.
  EXPECT_FALSE(Calc.ConnectPathReOrderByPt(loop, {100, 20}, false));
  // (100,0) is the joint between the two members, so the edge can simply move to the front.
  EXPECT_TRUE(Calc.ConnectPathReOrderByPt(loop, {100, 0}, true));
  EXPECT_THAT(loop.Members, ElementsAre(&edge, &piece));
  // (0,20) lies inside the Free piece, which is split there. The loop becomes (0,20) to (100,0),
  // the edge, then (100,50) back to (0,20): three members.
  EXPECT_TRUE(Calc.ConnectPathReOrderByPt(loop, {0, 20}, false));
  ASSERT_EQ(loop.GetCount(), 3);
  EXPECT_TRUE(loop.Members[0]->StartPt.Equals({0, 20}) && loop.Members[2]->EndPt.Equals({0, 20}));
  EXPECT_EQ(loop.Members[1], &edge);
}

TEST_F(Calculator, FindsUnCutPathsByPoint) {
  TCutPath& bottom = Add(Line({0, 0}, {100, 0}));
  TCutPath& right = Add(Line({100, 0}, {100, 50}), TCutPathType::Common);
  TPoint2D end;
  EXPECT_EQ(Calc.GetCutPathOnOriCurveByPt(Ori, {50, 0}, 0.01), &bottom);
  // With an output for the end point, only the ends of paths count, and (50,0) is in the middle.
  EXPECT_EQ(Calc.GetCutPathOnOriCurveByPt(Ori, {50, 0}, 0.01, end), nullptr);
  // The path passed in is left out of the search, which gives its neighbour at the shared corner.
  EXPECT_EQ(Calc.GetCutPathOnOriCurveByPt(Ori, &bottom, {100, 0}, 0.01), &right);
  bottom.State.Excluded = true;
  // The excluded path is skipped. The point is 0.005 off the corner, and the output receives the
  // exact end.
  EXPECT_EQ(Calc.GetCutPathOnOriCurveByPt(Ori, {100, 0.005}, 0.01, end), &right);
  EXPECT_EQ(end, (TPoint2D{100, 0}));
  EXPECT_EQ(Calc.GetCutPathOnOriCurveByPt(Ori, &right, {100, 0}, 0.01), nullptr);
  // Inside its box, a poly-Bezier takes any point less than 1 mm away.
  TCutPath& wave = Add(Wave());
  // Straight below the crest at 7.5, the heights 6.6 and 6.4 are 0.9 and 1.1 away, on either side
  // of the limit.
  EXPECT_EQ(Calc.GetCutPathOnOriCurveByPt(Ori, {15, 6.6}, 0.01), &wave);
  EXPECT_EQ(Calc.GetCutPathOnOriCurveByPt(Ori, {15, 6.4}, 0.01), nullptr);
}

TEST_F(Calculator, StartsALoopOnItsFreePieces) {
  TCutPath& piece = Add(Polyline({{100, 50}, {0, 50}, {0, 0}, {100, 0}}));
  TCutPath& edge = Add(Line({100, 0}, {100, 50}), TCutPathType::Common);
  TConnectCutPath& loop = Join({&piece, &edge});
  const TPoint2D ref{100, 60};
  EXPECT_EQ(Calc.ChooseCutPathStartPt(Ori, loop, ref, TCutStartMode::NearMinCorner), (TPoint2D{0, 0}));
  // (100,50) and (100,0) are nearer to the reference point but touch the Common edge. Of the other
  // two corners, (0,50) at about 100.5 beats (0,0) at about 116.6.
  EXPECT_EQ(Calc.ChooseCutPathStartPt(Ori, loop, ref, TCutStartMode::Best), (TPoint2D{0, 50}));
  Param.LeadIns.LeadInPosType = 1;
  // This setting gives the middle of the top side, while the loop's state still holds the corner.
  EXPECT_EQ(Calc.GetStartPtClosedCurve(Ori, loop, ref), (TPoint2D{50, 50}));
  EXPECT_EQ(loop.State.PathStartPt, (TPoint2D{0, 50}));
  // The point lies 1 above the loop and is moved onto it. On a closed path start and end are set
  // together.
  Calc.ReSetClosedCutPathSPtByPt(loop, {50, 51});
  EXPECT_TRUE(loop.State.PathStartPt.Equals({50, 50}) && loop.State.PathEndPt.Equals({50, 50}));
  // With only one kind of path left, the outline's own start holds; but scrap is searched for itself.
  edge.State.Excluded = true;
  CurveOf(loop)->SetIsFill(false);
  EXPECT_EQ(Calc.ChooseCutPathStartPt(Ori, loop, ref, TCutStartMode::OnOriCurve), (TPoint2D{0, 0}));
  EXPECT_EQ(Calc.ChooseCutPathStartPt(Ori, loop, ref, TCutStartMode::Best), (TPoint2D{50, 50}));
}

TEST_F(Calculator, ShapesAnIsoPathOnlyFromAllItsMembers) {
  TCutPath& first = Add(Line({0, 0}, {10, 0}));
  TCutPath& third = Add(Line({0, 10}, {0, 0}));
  TCutPath& second = Add(Line({0, 10}, {10, 0}));
  TCutPath& stray = Add(Line({50, 50}, {60, 50}));
  const TCurvePtr before = Rectangle(1, 1);
  TIsoCutPath& iso = Isos.AddIsoCutPath({&first, &third, &second}, CutInfoOf(before));
  // Members were added out of order. The chain goes from the first path to the one touching its
  // end, turning that one round where needed.
  const TCutPathList chain = Calc.GetIsoPathList(first, iso.Members);
  EXPECT_THAT(chain, ElementsAre(&first, &second, &third));
  EXPECT_EQ(second.StartPt, (TPoint2D{10, 0}));

  // The stray path does not connect, so the shape from before must stay.
  Calc.UpdateIsoPathShape(first, iso, {&first, &second, &third, &stray});
  EXPECT_EQ(iso.Data, before);
  Calc.UpdateIsoPathShape(first, iso, chain);
  EXPECT_TRUE(iso.IsClosed() && !CurveOf(iso)->GetIsFill());

  TPoint2D point{10, 0};
  // The point goes in as the wanted start and comes back as the other end of the first path.
  // Running (10,0), (0,0), (0,10) makes the loop clockwise.
  Calc.ReSetIsoPathSPt(iso, first, point);
  EXPECT_EQ(point, (TPoint2D{0, 0}));
  EXPECT_EQ(iso.State.PathStartPt, (TPoint2D{10, 0}));
  EXPECT_TRUE(CurveOf(iso)->IsClockwise());
  // The start stays at (10,0), but the loop now leaves along the second path towards (0,10), which
  // turns it round.
  Calc.CheckAndReSetIsoPathStartPt(iso, second);
  EXPECT_EQ(iso.State.PathStartPt, (TPoint2D{10, 0}));
  EXPECT_FALSE(CurveOf(iso)->IsClockwise());
}

TEST_F(Calculator, MovesTheStartOfAnIsoPathOffASpikeAndAcrossTheSeam) {
  const TCurvePtr loop = Polygon({{0, 0}, {20, 0}, {20, 20}, {0, 20}, {0, 0}, {-5, 0}});
  // The start is put on the tip of the spike. The next usable place is the middle of the bottom
  // side, (10,0), beyond the seam at (0,0) where the parameter starts again from zero.
  loop->SetPathStart({-5, 0});
  TIsoCutPath& iso = Isos.AddIsoCutPath({&Add(loop)}, CutInfoOf(loop));
  TIndexedLines overCuts;
  overCuts.Add({{0, 0}, {-5, 0}});
  Calc.ChooseIsoPartStartPt(iso, overCuts);
  EXPECT_EQ(iso.State.PathStartPt, (TPoint2D{10, 0}));
}

TEST_F(Calculator, AnOverCutMayUseItsNeighbourUp) {
  TCutPath& path = Add(Line({0, 0}, {10, 0}));
  TCutPath& other = Add(Line({10, 0}, {10, 2}));
  const TShapePtr untrimmed = other.Data;
  std::vector<TPoint2D> lightPts;
  TIndexedLines lines;
  TOverCutPaths overCuts;
  // On a neighbour 2 long, the range 0 to 0.05 is just 0.1 and is refused.
  EXPECT_FALSE(Calc.CutPathSetOverCut(path, other, {0, 0.05}, {0.1, 0}, lightPts, lines, overCuts));
  EXPECT_TRUE(Calc.OverCutPathCloseLight(path, overCuts).empty());
  EXPECT_TRUE(Calc.CutPathSetOverCut(path, other, {0, 1}, {2, 0.5}, lightPts, lines, overCuts));
  // The path runs up the whole neighbour and back: 10 + 2 * 2 = 14. The neighbour keeps its own
  // data.
  EXPECT_EQ(Calc.CutPathLength(path), 14);
  EXPECT_EQ(other.Data, untrimmed);
  EXPECT_EQ(lines[0], (TLine2D{{10, 0}, {10, 2}}));
}

TEST_F(Calculator, LightPiecesStartOnCutSheetEvenWhenTheLoopStartsOnAnOverCut) {
  const TCurvePtr loop = Polygon({{0, 0}, {20, 0}, {24, 0}, {20, 0}, {20, 20}, {0, 20}});
  // Segment 1 runs from (20,0) to (24,0), so 1.25 is (21,0). When the path comes back from the
  // tip, the sheet is cut from 21 to 24 but not yet from 20 to 21.
  loop->SetPathStartParam(1.25);
  TCutPath& path = Add(loop);
  const TCutPathList pieces =
      Calc.OverCutPathCloseLight(path, {{{&path, Polyline({{20, 0}, {24, 0}, {20, 0}}), 4, {20, 0}}}});
  ASSERT_EQ(pieces.size(), 1U);
  EXPECT_TRUE(pieces[0]->StartPt.Equals({21, 0}) && pieces[0]->EndPt.Equals({24, 0}));
}

TEST_F(Calculator, LeavesAGapOnlyWhereThereIsRoomForOne) {
  TIndexedLines overCuts;
  overCuts.Add({{12, 5}, {9, 5}});
  overCuts.Add({{9.5, 8}, {9.5, 7}});
  overCuts.Add({{8, 7}, {10, 7}});
  overCuts.Add({{3, 9}, {0, 9}});
  TIndexedLines gaps;
  TCutPoints cutPts;
  cutPts.Add(TPoint2D{10, 0});
  // Calls share the cut points and gaps, so each result depends on the ones before. A gap shows as
  // a negative lead-out offset and does not shorten the curve.
  const auto lengthAndGap = [&](const TCurvePtr& curve, double gap) {
    Calc.CutPathSetGap(Add(curve), overCuts, gaps, cutPts, {}, gap, 1);
    return std::pair(curve->Length(), -curve->GetLeadOut().OffsetPos);
  };
  EXPECT_EQ(lengthAndGap(Line({0, 0}, {10, 0}), 0.0009), std::pair(10.0, 0.0));
  EXPECT_EQ(lengthAndGap(Line({0, 0}, {10, 0}), 11), std::pair(10.0, 0.0));
  EXPECT_EQ(lengthAndGap(Line({0, 0}, {10, 0}), 0.5), std::pair(10.0, 0.5));
  // The cut point at the line's end has moved back by the gap, from 10 to 9.5.
  EXPECT_TRUE(cutPts.ContainsNear({9.5, 0}) && !cutPts.ContainsNear({10, 0}));
  EXPECT_EQ(lengthAndGap(Line({10, -10}, {10, 0}), 0.5), std::pair(10.0, 0.0)) << "at an earlier gap";
  // The over-cut from 12 to 9 already covers the last 1 of the line, so it is trimmed to 9 before
  // the gap is set.
  EXPECT_EQ(lengthAndGap(Line({0, 5}, {10, 5}), 0.5), std::pair(9.0, 0.5)) << "on another's over-cut";
  EXPECT_EQ(lengthAndGap(Line({0, 7}, {10, 7}), 0.5), std::pair(10.0, 0.0)) << "on its own over-cut";
  EXPECT_EQ(lengthAndGap(Line({0, 9}, {1, 9}), 0.5), std::pair(1.0, 0.0)) << "nothing would be left";
  EXPECT_EQ(lengthAndGap(Line({30, 0}, {31, 0}), 1), std::pair(1.0, 0.0)) << "as long as the gap";
  // The line before ended at (31,0) too and got no gap; this one is long enough but is refused at
  // the same place.
  EXPECT_EQ(lengthAndGap(Line({31, 9}, {31, 0}), 1), std::pair(9.0, 0.0)) << "at a gap that was refused";
}

}  // namespace
}  // namespace dravik::newcut
