/*
 * Puts joints on curves and follows them through copying, exploding, reassigning and connecting.
 * JointedPlate supplies the usual start, a closed 100 x 60 plate with three joints. ExpectJoints
 * then compares places instead of parameters, because a target may have other vertices or run the
 * other way. The order of the joints in the list counts too.
 */
#include "host/kernel/CurveConnect.h"
#include "tests/host/kernel/CurveSamples.h"

namespace dravik::samples {
namespace {

constexpr int kStop = TZorMicroConnect::kStopPoint;

void ExpectJoints(const TZorCurve& curve, const std::vector<TLine2D>& expected) {
  ASSERT_EQ(curve.GetMiconList().size(), expected.size());
  for (int i = 0; i < CountOf(expected); ++i) {
    const TZorMicroConnect& joint = curve.GetMiconList()[i];
    EXPECT_TRUE(IsAt(curve.PointAtParam(joint.StartParam), expected[i].StartPt)) << i;
    EXPECT_TRUE(IsAt(curve.PointAtParam(joint.EndParam), expected[i].EndPt)) << i;
    // A clipped joint must also record its shortened size.
    EXPECT_NEAR(curve.LengthBetween(joint.StartParam, joint.EndParam), joint.Size, 1e-6) << i;
  }
}

/// A joint across the seam, one on the lower side, and a stop point on the right side.
TPolylinePtr JointedPlate() {
  const TPolylinePtr plate = Plate();
  // Length -1 counts back from the seam to (0, 1), so 3 units reach past (0, 0) to (2, 0).
  plate->AddMicroConnect(plate->ParamAtLength(-1), 3, 0, TZorLeadParam{TLeadKind::Line, 1, 4});
  plate->AddMicroConnect(0.5, 2);
  plate->AddMicroConnect(1.5, 0, kStop);
  return plate;
}

TEST(CurveJoints, AreAddedDeletedAndClearedByKind) {
  const TPolylinePtr plate = JointedPlate();
  ExpectJoints(*plate, {{{0, 1}, {2, 0}}, {{50, 0}, {52, 0}}, {{100, 30}, {100, 30}}});
  // 320 is the whole perimeter, which would leave nothing to cut.
  for (const double size : {0.0, -1.0, 320.0, std::nan("")}) EXPECT_FALSE(plate->AddMicroConnect(1, size));
  EXPECT_FALSE(plate->DeleteMicroConnect(0.5, TMiconKind::StopPoint));
  EXPECT_TRUE(plate->DeleteMicroConnect(0.5, TMiconKind::Joint));
  plate->ClearMicroConnects(TMiconKind::StopPoint);
  ExpectJoints(*plate, {{{0, 1}, {2, 0}}});

  TZorLine line({0, 0}, {10, 0});
  // At the end of an open curve no length is left; from x = 9 a joint of 2 is clipped to 1.
  EXPECT_FALSE(line.AddMicroConnect(1, 2));
  EXPECT_TRUE(line.AddMicroConnect(0.9, 2));
  ExpectJoints(line, {{{9, 0}, {10, 0}}});
}

TEST(CurveJoints, AreCopiedByPositionAndClipped) {
  // A target 0.005 off the plate's side takes the joint, one 0.02 off does not. Merely touching or
  // crossing a joint gives nothing, and a path that goes over it twice gets it twice.
  const std::vector<std::pair<TCurvePtr, std::vector<TLine2D>>> cases{
      {Polyline({{0, 0}, {51, 0}}), {{{0, 0}, {2, 0}}, {{50, 0}, {51, 0}}}},
      {Polyline({{60, 0.005}, {40, 0.005}}), {{{52, 0.005}, {50, 0.005}}}},
      {Polyline({{60, 0.02}, {40, 0.02}}), {}},
      {Polyline({{40, 0}, {51, 0}, {51, 9}}), {{{50, 0}, {51, 0}}}},
      {Polyline({{52, 0}, {60, 0}}), {}},
      {Polyline({{51, -5}, {51, 5}}), {}},
      {Polyline({{40, 0}, {60, 0}, {45, 0}}), {{{50, 0}, {52, 0}}, {{52, 0}, {50, 0}}}},
      {Plate(), {{{0, 1}, {2, 0}}, {{50, 0}, {52, 0}}, {{100, 30}, {100, 30}}}}};
  for (const auto& [target, expected] : cases) {
    SCOPED_TRACE(XmlOf(*target));
    target->CopyMicroConnects(*JointedPlate(), true);
    target->CopyMicroConnects(*JointedPlate(), false);
    // Repeated copies, even from the curve itself, must not double the joints.
    target->CopyMicroConnects(*target, true);
    ExpectJoints(*target, expected);
    target->CopyMicroConnects(*Plate(), true);
    ExpectJoints(*target, {});
  }
}

TEST(CurveJoints, SurviveCopyingAndExplodingOnEveryKind) {
  for (const TCurvePtr& curve : EveryKindOfCurve()) {
    SCOPED_TRACE(NameOf(*curve));
    const TCurvePtr copy = CloneOf(curve);
    EXPECT_EQ(curve->ExplodeMicroConnects().size(), 1U);
    curve->AddMicroConnect(curve->ParamAtLength(-1, curve->EndParam()), 2);
    curve->AddMicroConnect(0.5, 2);
    std::vector<TLine2D> stretches;
    double uncut = 0;
    for (const TZorMicroConnect& joint : curve->GetMiconList()) {
      stretches.push_back({curve->PointAtParam(joint.StartParam), curve->PointAtParam(joint.EndParam)});
      uncut += joint.Size;
    }
    copy->CopyMicroConnects(*curve, true);
    ExpectJoints(*copy, stretches);
    const TCurveList pieces = curve->ExplodeMicroConnects();
    // On a closed curve two joints leave two pieces. On an open one the joint at the end only
    // shortens the last piece, and the other joint splits the curve.
    ASSERT_EQ(pieces.size(), 2U);
    EXPECT_NEAR(pieces[0]->Length() + pieces[1]->Length() + uncut, curve->Length(), 1e-6);
  }
}

TEST(CurveJoints, ExplodedPiecesKeepTheirStopsAndResumeWithTheJointsLead) {
  const TPolylinePtr plate = JointedPlate();
  plate->AddMicroConnect(0.51, 3);
  plate->SetLeadsAtParam(2, {TLeadKind::Line, 1, 9}, {.OffsetPos = -1});
  const TCurveList pieces = plate->ExplodeMicroConnects();
  ASSERT_EQ(pieces.size(), 2U);
  // The joints from 50 to 52 and from 51 to 54 overlap and leave one gap, so this piece runs from
  // 2 to 50. The path start at (100, 60) splits nothing.
  EXPECT_NEAR(pieces[0]->Length(), 48, 1e-9);
  EXPECT_EQ(pieces[0]->GetLeadIn().Length, 4);
  EXPECT_TRUE(IsAt(pieces[1]->GetStartPoint(), {54, 0}));
  EXPECT_TRUE(IsAt(pieces[1]->GetLeadOutEnd(), {0, 1}));
  ExpectJoints(*pieces[1], {{{100, 30}, {100, 30}}});
}

TEST(CurveJoints, AssignTechCarriesPlacesToOtherVerticesAndTheOtherDirection) {
  const TPolylinePtr plate = JointedPlate();
  plate->SetLeadsAtParam(2, {TLeadKind::Line, 1, 9}, {});
  const TPolylinePtr other = Polyline({{100, 0}, {30, 0}, {0, 0}, {0, 60}, {100, 60}}, true);
  other->AssignTech(*plate);
  // Vertex 4 here is (100, 60), the plate's vertex 2. The joints keep the plate's list order
  // although each now runs backwards.
  EXPECT_EQ(other->PathStartParam(), 4);
  EXPECT_EQ(other->GetLeadIn(), plate->GetLeadIn());
  ExpectJoints(*other, {{{2, 0}, {0, 1}}, {{52, 0}, {50, 0}}, {{100, 30}, {100, 30}}});
}

TEST(CurveConnect, UnrollsAClosedCurveAndKeepsTheTechnologyOfBothEnds) {
  const TPolylinePtr plate = JointedPlate();
  plate->SetLeadsAtParam(0.51, {TLeadKind::Line, 1, 9}, {.OffsetPos = -1});
  plate->SetFastPierce(true);
  const TPolylinePtr spike = Polyline({{51, 0}, {51, -10}, {51, 0}});
  spike->SetLeadOut({TLeadKind::Arc, 1, 0, 2});
  spike->AddMicroConnect(1.5, 0, kStop);

  const TCurvePtr joined = TZorCurveConnectExt::ConnectCurve(*plate, *spike);
  EXPECT_TRUE(Is<TZorLwPolyline>(joined) && !joined->GetIsClosed() && joined->GetFastPierce());
  // The start at (51, 0) cuts the joint from 50 to 52 in two. The plate's gap of 1 before its end
  // is not carried over: 320 + 20 = 340.
  EXPECT_NEAR(joined->Length(), 340, 1e-9);
  EXPECT_EQ(joined->GetLeadIn(), plate->GetLeadIn());
  EXPECT_EQ(joined->GetLeadOut(), spike->GetLeadOut());
  ExpectJoints(
      *joined,
      {{{0, 1}, {2, 0}}, {{51, 0}, {52, 0}}, {{50, 0}, {51, 0}}, {{100, 30}, {100, 30}}, {{51, -5}, {51, -5}}});
  // Length 335 lies on the spike's way back; its way out passes (51, -5) at 325.
  EXPECT_NEAR(joined->LengthAtParam(joined->GetMiconList().back().StartParam), 335, 1e-9);
}

}  // namespace
}  // namespace dravik::samples
