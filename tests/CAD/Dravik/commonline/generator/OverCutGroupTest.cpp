/*
 * Checks how a cut is carried on into its neighbours at a junction and back again, and how the
 * ways back are later divided out. Small junctions call SetOverCut on a single neighbour, other
 * tests go through SetOneEdgeOverCut, and a few run the whole walk and compare lengths, which show
 * an over-cut too many as well as one too few. The extended cut arrives in a dictionary under the
 * curve that it replaces, while lists of the generator record the tips and light points. The
 * closing tests expect the division to leave each way out and drop each way back.
 */
#include "tests/CAD/Dravik/commonline/generator/PlainGenerator.h"

namespace dravik::commonline {
namespace {

using namespace test;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

TCoedgeParam OverCut(double length = 2, double lightDis = 0.5) {
  return {.Cuts = {.FOverCutLength = length, .FLightDis = lightDis}};
}

/// A cut that ends at the origin, and the over-cuts that it is given there.
struct TJunction {
  explicit TJunction(const TCoedgeParam& param = OverCut()) : Generator(param) {}
  bool Into(const TCurvePtr& next) { return Generator.SetOverCut(Points, Cut, next, {0, 0}, Extended); }

  TPlainGenerator Generator;
  TCurvePtr Cut = Line({0, -30}, {0, 0});
  TPointCurveDic Points;
  // The key is the original cut and the value its extended form. A second call for the same cut
  // builds on the first.
  TCurveCurveDic Extended;
};

TEST(OverCut, GoesOutAndBackAndShortensTheNeighbourOfAnyKindAndDirection) {
  const TCurveList neighbours{Line({0, 0}, {20, 0}), Arc({0, 10}, 10, -90, 120), Polyline({{0, 0}, {1, 0}, {20, 9}}),
                              AsPolyBezier(*Polyline({{0, 0}, {20, 0}, {20, 9}}))};
  for (const TCurvePtr& original : neighbours) {
    // The bit of value 1 turns the neighbour and that of value 2 the cut, so the four numbers
    // cover both directions of both curves.
    for (const int reversals : {0, 1, 2, 3}) {
      SCOPED_TRACE(original->GetFilerName() + std::to_string(reversals));
      TJunction junction;
      // The call shortens the curve that it is given, so it gets a clone, and the untouched
      // original supplies the expected tip and light point.
      const TCurvePtr next = CloneOf(original);
      if (reversals & 1) next->ReverseDir();
      if (reversals & 2) junction.Cut->ReverseDir();
      junction.Points[{0, 0}] = {original};
      const TPoint2D tip = original->PointAtParam(original->ParamAtLength(2));
      const TPoint2D light = original->PointAtParam(original->ParamAtLength(1.5));

      // False means that some of the neighbour is left to cut; one that is used up gives true.
      EXPECT_FALSE(junction.Into(next));
      const TCurvePtr extended = junction.Extended.at(junction.Cut);
      EXPECT_NEAR(extended->Length(), 34, 1e-6);
      // The way back ends at the origin, so the cut keeps both its ends although it reaches the
      // tip.
      EXPECT_TRUE(EndsAt(*extended, {0, -30}) && EndsAt(*extended, {0, 0}) && extended->IsOn(tip));
      EXPECT_NEAR(next->Length(), original->Length() - 1.5, 1e-6);
      EXPECT_THAT(junction.Generator.FLightPts, ElementsAre(IsAt(light.X, light.Y)));
      EXPECT_THAT(junction.Generator.FOverCurEndPosList[0].StartPt, IsAt(0, 0));
      EXPECT_THAT(junction.Generator.FOverCurEndPosList[0].EndPt, IsAt(tip.X, tip.Y));
      EXPECT_THAT(junction.Generator.FOverCurLightEndPosList[0].StartPt, IsAt(0, 0));
      EXPECT_THAT(junction.Generator.FOverCurLightEndPosList[0].EndPt, IsAt(light.X, light.Y));
      // The shortened neighbour begins at the light point, so a lookup there has to find what was
      // entered for the origin.
      EXPECT_THAT(junction.Points.at(GetIntPointC(light)), ElementsAre(original));
      EXPECT_TRUE(WayBackOf(junction.Generator.FOverCutCurveList[0], *extended));
    }
  }
}

TEST(OverCut, IsLimitedByTheNeighbourForOneCallOnly) {
  struct TCase {
    double OverCut, LightDis, NextStart, NextLength;
    std::vector<double> Applied;
  };
  // Neighbours of 1 and 5.2 get 0.4 of their length, 0.4 and 2.08. An over-cut of 1 holds a light
  // distance of 3 down to 0.9, and a negative distance becomes 0. An empty list means no over-cut:
  // the neighbour is only 0.5 long or starts 0.005 off the origin, or the over-cut is 0 or 0.1.
  const TCase cases[] = {
      {2, 0.1, 0, 1, {0.4, 0.1}}, {2, 0.5, 0, 5.2, {2.08, 0.5}}, {1, 3, 0, 20, {1, 0.9}}, {2, 0.2, 0, 0.5, {}},
      {0, 0, 0, 20, {}},          {0.1, 0, 0, 20, {}},           {2, 0.5, 0.005, 20, {}}, {2, -1, 0, 20, {2, 0}}};
  for (const TCase& each : cases) {
    TJunction junction(OverCut(each.OverCut, each.LightDis));
    EXPECT_FALSE(junction.Into(Line({each.NextStart, 0}, {each.NextStart + each.NextLength, 0})));
    // The hooks add one number each, so the joined list reads as over-cut, then light distance,
    // and is empty where neither ran.
    std::vector<double> applied = junction.Generator.OverCuts;
    std::ranges::copy(junction.Generator.Lights, std::back_inserter(applied));
    EXPECT_THAT(applied, testing::Pointwise(DoubleNear(1e-9), each.Applied));
    // The limits may hold only during the call, or one short neighbour would change the over-cuts
    // into those after it.
    EXPECT_EQ(junction.Generator.FParam.Cuts.FOverCutLength, each.OverCut);
    EXPECT_EQ(junction.Generator.FParam.Cuts.FLightDis, each.LightDis);
  }
}

TEST(OverCut, UsesUpANeighbourThatIsShortenedAlreadyAndCutsAllOfIt) {
  for (const double rest : {2.0, 1.2}) {
    TJunction junction;
    const TCurvePtr next = Line({0, 0}, {rest, 0});
    // The entry holds the ends from before the shortening, which marks this short curve as the
    // rest of one that was 20 long.
    junction.Generator.FBeforeOverCutCoEdgeDic[next] = {{0, 0}, {20, 0}};
    EXPECT_TRUE(junction.Into(next));
    const TOverCutCurve& record = junction.Generator.FOverCutCurveList[0];
    // Dividing takes out the way back, so the coverage compares the cut and the whole neighbour
    // with what is really left to cut.
    const TCurveList pieces = DivideAtOverCuts(*junction.Extended.at(junction.Cut), {record});
    EXPECT_EQ(MeasureCoverage({junction.Cut, next}, pieces).FirstFault(), "");
  }
}

TEST(OverCut, SparesAJointOfTheNeighbourBothWays) {
  TJunction junction;
  const TCurvePtr next = Line({0, 0}, {20, 0});
  next->AddMicroConnect(0.025, 0.5);
  junction.Into(next);
  for (const TCurvePtr& piece : junction.Extended.at(junction.Cut)->ExplodeMicroConnects()) {
    EXPECT_FALSE(piece->IsOn({0.75, 0}));
  }
  // The way out and the way back both pass the joint, so the extended cut has to carry it twice.
  EXPECT_THAT(junction.Extended.at(junction.Cut)->GetMiconList(), SizeIs(2));
}

TEST(OverCut, AtAJunctionGoesIntoEverythingThatIsNotSpared) {
  struct TCase {
    const char* Name;
    bool IsOneStroke, SkipsSegment, IsContinued, LaterOnly;
    int OverCuts;
  };
  // Three curves end at (100, 0): the shared side and the rest of each outline. An over-cut adds 4
  // to the 30 of the cut, so three give 42, one gives 34, and a continued cut stays at 30.
  const TCase cases[] = {{"the segment once, and both pieces", false, false, false, false, 3},
                         {"one stroke", true, false, false, false, 1},
                         {"skipped", false, true, false, false, 2},
                         {"continued", false, false, true, false, 0},
                         {"later only", false, false, false, true, 2}};
  for (const TCase& each : cases) {
    SCOPED_TRACE(each.Name);
    TPlainGenerator generator(OverCut());
    AddPair(generator);
    generator.FindIsoParts();
    generator.IsOneStroke = each.IsOneStroke;
    generator.FCurShapeIdx = 1;
    const TCurvePtr cut = Line({100, 0}, {100, -30});
    const TCurvePtr segment = generator.FCommonSegs[0];
    TCurveCurveDic extended;
    const auto overCutAt = [&](TPoint2D point) {
      return generator.SetOneEdgeOverCut(generator.FPointCurveDic, cut, each.SkipsSegment ? segment : nullptr,
                                         each.IsContinued ? cut : nullptr, point, extended, each.LaterOnly);
    };
    // Nothing of the pair ends at the far end of the cut, and the answer there is null.
    EXPECT_EQ(overCutAt({100, -30}), nullptr);
    const TCurvePtr result = overCutAt({100, 0});
    // The answer is another curve than the cut even where no over-cut is added.
    EXPECT_NE(result, cut);
    EXPECT_NEAR(result->Length(), 30 + 4 * each.OverCuts, 1e-9);
    EXPECT_EQ(generator.FCoEdgeOverCutDic.contains(segment), !each.SkipsSegment && !each.IsContinued);
  }
}

TEST(OverCut, GoesIntoALaterOutlineAtACrossing) {
  TPlainGenerator generator(OverCut());
  generator.AddRectangle({0, 0}, {100, 50});
  generator.AddRectangle({30, 40}, {60, 70});
  const TCurveList cuts = generator.Run();
  EXPECT_THAT(generator.OverCuts, SizeIs(4));
  // The outlines measure 300 + 120 and cross at (30, 50) and (60, 50), with two over-cuts at
  // either point. Each adds 4 and takes 1.5 off its neighbour, which makes 2.5.
  EXPECT_NEAR(TotalLength(cuts), 420 + 4 * 2.5, 1e-9);
  EXPECT_EQ(MeasureCoverage(generator.Outlines, cuts).Never.Length, 0);
}

TEST(OverCut, SparesScrapThatIsCutFirst) {
  TCoedgeParam param = OverCut();
  param.Cuts.FIsoFirst = true;
  TPlainGenerator generator(param);
  AddFrame(generator);
  generator.FindIsoParts();
  const TCurvePtr cut = Line({60, 20}, {50, 30});
  TCurveCurveDic extended;
  generator.SetOneEdgeOverCut(generator.FPointCurveDic, cut, nullptr, nullptr, {60, 20}, extended, false);
  // Both sides of the window that meet at (60, 20) keep their 40, so the one over-cut goes into
  // the edge shared below, from (60, 0) to (60, 20).
  EXPECT_THAT(CurvesOf(generator.FIsoPart[0]), LengthsAre({40, 40, 40, 40}));
  EXPECT_THAT(generator.OverCuts, SizeIs(1));
}

TEST(LogicPoints, MarkTheTipsWhenTheConfigurationAsks) {
  for (const bool isOn : {false, true}) {
    TPlainGenerator generator(OverCut());
    CADConfig().Coedge.LogicPoints = isOn;
    AddPair(generator);
    const TCurveList cuts = generator.Run();
    // The first outline takes the shared side and two over-cuts, 300 + 2 * 4. The second is left
    // with 250 and loses 1.5 at either end.
    ASSERT_THAT(cuts, LengthsAre({308, 247}));
    ASSERT_THAT(cuts[0]->GetMiconList(), SizeIs(isOn ? 2 : 0));
    for (const TZorMicroConnect& point : cuts[0]->GetMiconList()) {
      EXPECT_TRUE(point.IsStopPoint());
      EXPECT_NEAR(cuts[0]->PointAtParam(point.StartParam).X, 102, 1e-9);
      EXPECT_EQ(point.Extra, R"({"Retrace":true,"AfterDis":2.0,"BeforeDis":0.0})");
    }
  }
}

TEST(LogicPoints, SpareACurveThatOnlyPassesTheJunction) {
  TJunction junction;
  CADConfig().Coedge.LogicPoints = true;
  // An over-cut has to be on record first, or the missing mark would prove nothing.
  junction.Into(Line({0, 0}, {20, 0}));
  const TCurvePtr passing = Polyline({{-9, -9}, {0, 0}, {9, 9}});
  junction.Generator.AddLogicPoint({passing});
  EXPECT_THAT(passing->GetMiconList(), IsEmpty());
}

TEST(CloseLight, DropsTheWaysBackWhereverTheSeamAndTheStartLie) {
  // A square of 50 that runs out to x = 52 and back at two corners. The over-cuts are listed in
  // the opposite order to that of the ring, so the division cannot rely on their order.
  const std::vector<TPoint2D> ring{{0, 0}, {50, 0}, {52, 0}, {50, 0}, {50, 50}, {52, 50}, {50, 50}, {0, 50}};
  const std::vector<TOverCutCurve> overCuts{{Polyline({{50, 50}, {52, 50}, {50, 50}}), 2},
                                            {Polyline({{50, 0}, {52, 0}, {50, 0}}), 2}};
  const TCurveList wanted{Rectangle(50, 50), Line({50, 0}, {52, 0}), Line({50, 50}, {52, 50})};
  for (int seam = 0; seam < CountOf(ring); ++seam) {
    for (const TPoint2D start : {TPoint2D{0, 0}, {50, 25}, {25, 50}}) {
      SCOPED_TRACE(std::to_string(seam) + start.ToString());
      std::vector<TPoint2D> points = ring;
      // Only the first stored point moves, onto the tips too; the shape and the start of the path
      // stay the same.
      std::ranges::rotate(points, points.begin() + seam);
      const TCurvePtr curve = Polygon(points);
      curve->SetPathStart(start);
      curve->SetLeadIn({.Kind = TLeadKind::Line, .Length = 3});
      curve->AddMicroConnect(curve->ParamAtPoint({0, 25}), 1);

      const TCurveList pieces = DivideAtOverCuts(*curve, overCuts);
      ASSERT_THAT(pieces, SizeIs(3));
      EXPECT_EQ(MeasureCoverage(wanted, pieces).FirstFault(), "");
      EXPECT_THAT(pieces[0]->GetStartPoint(), IsAt(start.X, start.Y));
      std::size_t joints = 0;
      for (const TCurvePtr& piece : pieces) {
        // The loop comes first and alone keeps the lead-in, while the two over-cuts become pieces
        // with a fast pierce.
        EXPECT_EQ(piece->GetFastPierce(), piece != pieces[0]);
        EXPECT_EQ(piece->GetLeadIn().Kind == TLeadKind::Line, piece == pieces[0]);
        joints += piece->GetMiconList().size();
      }
      EXPECT_EQ(joints, 1U);
    }
  }
}

TEST(CloseLight, GoesRoundOnceFromAStartOnAnOverCut) {
  std::vector<TPoint2D> ring{{0, 0}, {50, 0}, {52, 0}, {50, 0}, {50, 50}, {52, 50}, {50, 50}, {0, 50}};
  const std::vector<TOverCutCurve> overCuts{{Polyline({{50, 50}, {52, 50}, {50, 50}}), 2},
                                            {Polyline({{50, 0}, {52, 0}, {50, 0}}), 2}};
  for (int seam = 0; seam < CountOf(ring); ++seam) {
    for (const double fromJunction : {1.0, 2.0}) {
      const TCurvePtr curve = Polygon(ring);
      curve->SetPathStart({50 + fromJunction, 0});
      double length = 0;
      for (const TCurvePtr& piece : DivideAtOverCuts(*curve, overCuts)) length += piece->Length();
      // The square and two ways out make 200 + 2 + 2 = 204. The stretch from the start to the
      // junction is cut at both ends of the round, so a start at 1 gives 205 and one at the tip
      // 206.
      EXPECT_NEAR(length, 204 + fromJunction, 1e-9) << "seam " << seam;
    }
    std::ranges::rotate(ring, ring.begin() + 1);
  }
}

TEST(CloseLight, DividesAllButTheCurvesToKeepAndRemembersIsoPieces) {
  TJunction junction;
  TPlainGenerator& generator = junction.Generator;
  generator.FParam.Cuts.FCloseLight = true;
  junction.Into(Line({0, 0}, {20, 0}));
  junction.Into(Line({0, 0}, {-20, 0}));
  const TCurvePtr cut = junction.Extended.at(junction.Cut);
  const TCurvePtr deleted = Line({5, 5}, {6, 6});
  deleted->Remove();
  generator.FIsoPartDic[cut] = junction.Cut;

  // A curve found in the dictionary that is passed stays whole, and the removed one drops out.
  EXPECT_THAT(generator.DivideCurve({cut, deleted}, false, &generator.FIsoPartDic), ElementsAre(cut));
  const TCurveList pieces = generator.DivideCurve({cut}, false, nullptr);
  // The two over-cuts made the cut 30 + 4 + 4 = 38 long, and dividing drops two ways back of 2.
  EXPECT_NEAR(TotalLength(pieces), 34, 1e-9);
  EXPECT_EQ(generator.FIsoCloseLightCurves, pieces);
}

}  // namespace
}  // namespace dravik::commonline
