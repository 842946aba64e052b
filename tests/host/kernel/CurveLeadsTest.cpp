/*
 * Builds leads, kerf-compensated tool paths and drawings for sample contours and compares them
 * with computed points, lengths and verdicts. ForEachContour feeds three of the tests with closed
 * curves in 24 settings, while the fault tests walk tables of named outlines. A contour carries
 * its compensation as state, which decides the tool path, the fault and the lead positions that
 * later calls return, so the order of setting and asking matters. Where no tool path can be used,
 * the contour itself takes its place. Later tests count how often a path is computed and list the
 * strokes that Draw emits.
 */
#include "host/kernel/GeoGeometry.h"
#include "host/kernel/ZorBlock.h"
#include "host/kernel/ZorInsert.h"
#include "tests/host/kernel/CurveSamples.h"

namespace dravik::samples {
namespace {

constexpr double kKerf = 0.2;

TCurvePtr MirroredPlacementOf(const TCurvePtr& curve) {
  const auto block = std::make_shared<TZorBlock>();
  // The curve is placed through a block and an insert, so the fill and kerf set on it beforehand
  // must keep their meaning under a mirroring, which flips the winding.
  block->GetShapes().Add(curve);
  return std::make_shared<TZorInsert>(block, TMatrix2D::Scaling(-1, 1, {7, 0}))->GetLeafCurves().at(0);
}

/// Every closed kind as outline and hole, in both windings, with no, a mitred and a rounded kerf, also mirrored.
void ForEachContour(const std::function<void(TZorCurve&)>& check) {
  TCurveList contours = EveryKindOfCurve();
  contours.push_back(Plate());
  std::erase_if(contours, [](const TCurvePtr& curve) { return !curve->GetIsClosed(); });
  for (const TCurvePtr& contour : contours) {
    // The low three bits choose fill, reversal and mirroring. Variants 0 to 7 have no kerf, 8 to
    // 15 a mitred one and 16 to 23 a rounded one. Variant 21 = 16 + 4 + 1 is thus a filled,
    // mirrored contour in its own direction with a rounded kerf.
    for (int variant = 0; variant < 24; ++variant) {
      SCOPED_TRACE(NameOf(*contour) + ", variant " + std::to_string(variant));
      // The settings go to a clone, because the same contour serves all 24 variants.
      const TCurvePtr curve = CloneOf(contour);
      curve->SetIsFill(variant & 1);
      if (variant & 2) curve->ReverseDir();
      if (variant >= 8) curve->SetCompensation({kKerf, variant / 16, TCompensationStyle::TowardScrap});
      check(*(variant & 4 ? MirroredPlacementOf(curve) : curve));
    }
  }
}

TEST(CurveLeads, EachKindLiesOnTheScrapSideAndMeetsTheToolPath) {
  ForEachContour([](TZorCurve& curve) {
    // Around a filled contour the scrap lies outside; in a hole it is what the contour encloses.
    const TPointRelation scrap = curve.GetIsFill() ? TPointRelation::Outside : TPointRelation::Inside;
    for (const TLeadKind kind : {TLeadKind::Line, TLeadKind::Arc, TLeadKind::LineArc}) {
      const TZorLeadParam lead{kind, DegToRad(60), 3, 2};
      curve.SetLeadsAtParam(0.5, lead, lead);
      const TCurvePtr in = curve.GetLeadInCurve();
      const TCurvePtr out = curve.GetLeadOutCurve();
      const TPoint2D contact = in->GetEndPoint();
      // The contact lies on the tool path, one kerf away from the path start on the drawn curve.
      // In the variants without a kerf the two points coincide.
      EXPECT_NEAR(contact.DistanceTo(curve.GetPathStart()), curve.GetCompensation().Size, 2e-3);
      EXPECT_TRUE(curve.ToolPath().IsOn(contact) && IsAt(out->GetStartPoint(), contact));
      // A line contributes its length 3 and an arc its radius times its angle, 2 * 1.047 = 2.094,
      // so a line with an arc measures 5.094.
      EXPECT_NEAR(in->Length(), (kind != TLeadKind::Arc ? 3 : 0) + (kind != TLeadKind::Line ? 2 * lead.Angle : 0),
                  1e-9);
      // A plain line meets the cut at its full angle of 60 degrees, while a lead with an arc must
      // run into the cut and out of it tangentially.
      const double kink = kind == TLeadKind::Line ? lead.Angle : 0;
      EXPECT_NEAR(in->TangentBefore(in->EndParam()).AngleBetween(curve.TangentAfter(0.5)), kink, 0.01);
      EXPECT_NEAR(out->TangentAfter(0).AngleBetween(curve.TangentAfter(0.5)), kink, 0.01);
      // Points near the contact are tried as well as the far ends, because a lead that starts in
      // the scrap could still reach the contact from the other side of the cut.
      for (const TPoint2D point :
           {in->GetStartPoint(), in->PointAtParam(in->EndParam() - 0.1), out->PointAtParam(0.1), out->GetEndPoint()})
        EXPECT_EQ(curve.RelationWithPoint(point), scrap);
    }
  });
}

TEST(CurveLeads, ADrawnLineIsRebuiltAsTheTrialThatWasChecked) {
  ForEachContour([](TZorCurve& curve) {
    // On a polyline 0 and 1 are corners, where the directions before and after the point differ;
    // 0.4 lies inside a segment.
    for (const double param : {0.0, 0.4, 1.0}) {
      for (const TPoint2D vector : {TPoint2D{3, 1}, TPoint2D{-1, -4}}) {
        // The contact is moved off the curve by about 1e-10, so a point that carries rounding
        // errors must still be accepted as lying on it.
        const TPoint2D contact = curve.PointAtParam(param) + TPoint2D{1e-10, -1e-10};
        // The trial is taken before SetLeadLine changes the curve, so the later comparisons show
        // that the stored record alone reproduces it.
        const TCurvePtr trial = curve.GetLeadCurve(true, contact + vector, contact);
        ASSERT_TRUE(curve.SetLeadLine(contact, contact + vector));
        EXPECT_TRUE(IsAt(curve.GetPathStart(), contact));
        // The kerf moves the start and the contact of the lead alike, so the vector between them
        // stays as drawn.
        EXPECT_TRUE(IsAt(curve.GetLeadInStart() - curve.GetLeadInPos(), vector));
        EXPECT_TRUE(trial->CheckEqual(*curve.GetLeadInCurve(), 1e-7));
        TZorLeadParam record = curve.GetLeadIn();
        record.Param = param;
        EXPECT_TRUE(trial->CheckEqual(*curve.GetLeadCurve(true, record), 1e-7));
        // With IsByParam false the angle is a direction in the plane instead of a turn from the
        // cut. It points from the lead's start to the contact, hence the minus sign: the vector
        // (3, 1) gives the direction of (-3, -1).
        record.IsByParam = false;
        record.Angle = (-vector).Angle();
        EXPECT_TRUE(trial->CheckEqual(*curve.GetMicroLeadCurve(record), 1e-7));
        // At a corner the tool path starts at its own corner, and so cuts none of the last side first.
        const TZorCurve& path = curve.ToolPath();
        EXPECT_TRUE(IsAt(path.TangentAfter(path.PathStartParam()), curve.TangentAfter(param), 0.02));
      }
    }
  });
}

TEST(CurveLeads, AngleZeroProlongsTheCutAndNoExtentGivesNoCurve) {
  const TPolylinePtr plate = Plate();
  plate->SetIsFill(true);
  plate->SetCompensation({kKerf, 0, TCompensationStyle::TowardScrap});
  // At angle 0 each lead prolongs a side of the tool path, whose corner here is (-0.2, -0.2). The
  // lead-in comes along the bottom side from x = -0.2 - 5 = -5.2, and the lead-out goes on down
  // the left side to y = -0.2 - 2 = -2.2.
  plate->SetLeadsAtParam(0, {TLeadKind::Line, 0, 5}, {TLeadKind::Line, 0, 2});
  EXPECT_TRUE(IsAt(plate->GetLeadInStart(), {-5.2, -0.2}));
  EXPECT_TRUE(IsAt(plate->GetLeadOutEnd(), {-0.2, -2.2}));
  EXPECT_TRUE(plate->GetLeadCurve(true, {TLeadKind::Line, 1, 0.0005}));
  // Each kind looks at its own measures: the line is empty despite its radius of 5, the arc
  // despite its length of 5, and the last lead has neither a length nor an angle to turn through.
  // Such leads give null, whereas the length of 0.0005 above still gives a curve.
  for (const TZorLeadParam& lead : std::vector<TZorLeadParam>{{TLeadKind::None, 1, 5, 5},
                                                              {TLeadKind::Line, 1, 0, 5},
                                                              {TLeadKind::Arc, 1, 5, 0},
                                                              {TLeadKind::LineArc, 0, 0, 5}})
    EXPECT_FALSE(plate->GetLeadCurve(true, lead));
}

TEST(CurveLeads, TheLeadOutFollowsGapAndOverCut) {
  const TPolylinePtr plate = Plate();
  plate->SetIsFill(true);
  for (const double shift : {-3.0, 4.0}) {
    // A negative offset ends the cut short of its start and a positive one carries it past: from x
    // = 50 the lead-out leaves at 47 or at 54.
    TZorLeadParam lead{.Kind = TLeadKind::Line, .Angle = kHalfPi, .Length = 1, .OffsetPos = shift};
    plate->SetLeadsAtParam(0.5, {}, lead);
    EXPECT_TRUE(IsAt(plate->GetLeadOutEnd(), {50 + shift, -1}));
    // A cut that would start where this one ends ends farther on.
    for (const auto& [param, x] :
         {std::pair(0.5, 50 + shift), {0.2, 20 + shift}, {plate->GetLeadOutPos(), 50 + 2 * shift}}) {
      // The given parameter is taken as the start of the cut and the offset is added to it.
      // Starting from the present lead-out therefore applies the offset twice: 47 - 3 = 44, or 54
      // + 4 = 58.
      lead.Param = param;
      EXPECT_TRUE(IsAt(plate->GetLeadCurve(false, lead)->GetEndPoint(), {x, -1})) << param;
    }
  }
  TZorLine line({0, 0}, {10, 0});
  // On this open line a negative length moves the end back along the cut, from x = 10 to x = 8.
  line.SetLeadOut({.Length = -2});
  EXPECT_TRUE(IsAt(line.GetLeadOutEnd(), {8, 0}));
  // The middle of an open curve is no place to start its cut, so the lead is refused.
  EXPECT_FALSE(line.SetLeadLine({5, 0}, {5, 5}));
}

TEST(CurveCompensation, EachStyleGoesToItsSideAndKeepsTheWinding) {
  ForEachContour([](TZorCurve& curve) {
    // TowardScrap grows a filled contour and shrinks a hole; the other two styles take no notice
    // of the fill.
    for (const auto& [style, grows] : {std::pair{TCompensationStyle::TowardScrap, curve.GetIsFill()},
                                       {TCompensationStyle::Inward, false},
                                       {TCompensationStyle::Outward, true}}) {
      curve.SetCompensation({kKerf, curve.GetCompensation().Corner, style});
      const TCurvePtr path = curve.CompensationPath();
      ASSERT_TRUE(path && path->GetIsClosed());
      EXPECT_EQ(path->IsClockwise(), curve.IsClockwise());
      EXPECT_EQ(Is<TZorCircle>(path), curve.GetFilerName() == "Circle");
      // A small offset changes the area by about its size times the length, with a little more or
      // less at the corners. The plate grows by 0.2 * 320 = 64, with mitred corners by 64.16,
      // which the margin of 0.5 allows. Areas are compared without their sign because both
      // windings occur.
      EXPECT_NEAR(std::abs(path->Area()) - std::abs(curve.Area()), (grows ? kKerf : -kKerf) * curve.Length(), 0.5);
    }
  });
}

TEST(CurveCompensation, OnePathFollowsTheCurveUntilItCollapses) {
  const TPolylinePtr plate = Plate();
  EXPECT_EQ(plate->GetCompensationPathIfExist(), plate);
  plate->SetCompensation({1, 0, TCompensationStyle::Outward});
  const TCurvePtr path = plate->CompensationPath();
  // The mark is set on the path alone. Finding it again on the next call shows that an unchanged
  // curve hands out the path it already has.
  path->SetFastPierce(true);
  EXPECT_TRUE(plate->CompensationPath()->GetFastPierce());
  // A tool path yields no further tool path, so offsets cannot pile up.
  EXPECT_FALSE(path->CompensationPath());

  plate->TranslateBy({10, 0});
  // The plate now spans x from 10 to 110, so this joint goes round its corner, 1 along the bottom
  // and 1 up the side.
  plate->AddMicroConnect(plate->ParamAtPoint({109, 0}), 2);
  // The path object is brought up to date in place, so a pointer held from before follows the
  // moved plate. Its settings are taken from the curve again, which removes the mark set above.
  EXPECT_EQ(plate->GetCompensationShapeIfExist(), path);
  EXPECT_FALSE(path->GetFastPierce());
  const TZorMicroConnect joint = path->GetMiconList().at(0);
  EXPECT_TRUE(IsAt(path->PointAtParam(joint.StartParam), {109, -1}));
  // On the path the joint keeps its length, not the place of its end. It runs from (109, -1) to
  // the path's corner (111, -1), while on the plate it ends at (110, 1). The lead that resumes the
  // cut is given the plate's parameter and must still arrive at the path's own joint end.
  EXPECT_NEAR(path->LengthBetween(joint.StartParam, joint.EndParam), 2, 1e-9);
  const TZorLeadParam resume{.Kind = TLeadKind::Line, .Length = 1, .Param = plate->GetMiconList()[0].EndParam};
  EXPECT_TRUE(IsAt(plate->GetMicroLeadCurve(resume)->GetEndPoint(), path->PointAtParam(joint.EndParam)));

  // The plate is 60 high, so an inset of 31 from both sides leaves nothing and the plate itself is
  // returned.
  plate->SetCompensation({31, 0, TCompensationStyle::Inward});
  EXPECT_EQ(plate->GetCompensationPathIfExist(), plate);
}

TEST(CurveCompensation, AContourWithoutASingleToolPathIsCutAsDrawnAndTellsWhy) {
  using enum TToolPathFault;
  // Two 10 x 20 lobes joined by a neck 0.3 wide, with the neck's edges in two orders, open and as cubics.
  const std::vector<TPoint2D> outline{{20, 20}, {30, 20}, {30, 29.85}, {50, 29.85}, {50, 20}, {60, 20},
                                      {60, 40}, {50, 40}, {50, 30.15}, {30, 30.15}, {30, 40}, {20, 40}};
  // The neck spans y from 29.85 to 30.15. Insetting both edges by 0.2 takes 0.4, more than its
  // width of 0.3, so the lobes survive but would need two separate paths.
  const TPolylinePtr lobes = Polyline(outline, true);
  const TCurvePtr reversedLobes = CloneOf(lobes);
  reversedLobes->ReverseDir();
  const auto bezierLobes = std::make_shared<TZorPolyBezier>();
  bezierLobes->ConnectWith(*lobes);
  bezierLobes->SetClosed(true);
  // PinchesApart is expected where several parts would remain, Collapses where nothing would: the
  // slot has 0.3 - 0.4 and the small circle 0.15 - 0.2 left. A radius of 0.25 still leaves a
  // circle of 0.05.
  const struct {
    const char* Name;
    TCurvePtr Curve;
    TCompensationStyle Style;
    TToolPathFault Fault;
  } cases[] = {
      {"lobes inward", lobes, TCompensationStyle::Inward, PinchesApart},
      {"reversed lobes inward", reversedLobes, TCompensationStyle::Inward, PinchesApart},
      {"lobes outward", lobes, TCompensationStyle::Outward, None},
      {"open lobes inward", Polyline(outline), TCompensationStyle::Inward, PinchesApart},
      {"lobes of cubics inward", bezierLobes, TCompensationStyle::Inward, PinchesApart},
      {"slot 0.3 wide", Polyline({{0, 0}, {10, 0}, {10, 0.3}, {0, 0.3}}, true), TCompensationStyle::Inward, Collapses},
      {"circle of radius 0.15", std::make_shared<TZorCircle>(TPoint2D{5, 5}, 0.15), TCompensationStyle::Inward,
       Collapses},
      {"circle of radius 0.25", std::make_shared<TZorCircle>(TPoint2D{5, 5}, 0.25), TCompensationStyle::Inward, None},
      {"arc of radius 0.15", std::make_shared<TZorArc>(TArc2D{{5, 5}, 0.15, 0, 3}), TCompensationStyle::Inward,
       Collapses},
  };
  for (const auto& [name, curve, style, fault] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(curve->ToolPathFault(), None);
    curve->SetCompensation({kKerf, 0, style});
    EXPECT_EQ(curve->ToolPathFault(), fault);
    EXPECT_EQ(!curve->CompensationPath(), fault != None);
    // With a fault, CompensationPath() gives null while ToolPath() falls back to the curve itself,
    // so a caller of ToolPath() still has something to cut.
    EXPECT_EQ(&curve->ToolPath() == curve.get(), fault != None);
    // Two cases share the same lobes, so the compensation must be taken off again before the next
    // case expects a curve without a fault.
    curve->SetCompensation({});
    EXPECT_EQ(curve->ToolPathFault(), None);
  }
}

TEST(CurveCompensation, AToolPathThatPassesByANarrowSpurIsNotUsedButSharpCornersKeepTheirs) {
  using enum TToolPathFault;
  const auto polygon = [](std::vector<TPoint2D> points) { return Polyline(std::move(points), true); };
  // The polyline is changed in place and handed back, which lets calls be nested for the two sides
  // of the lens. In the slot, vertex 3 starts the end side, and a bulge of 1 turns that side into
  // a half circle.
  const auto rounded = [](const TPolylinePtr& polyline, int vertex, double bulge) {
    polyline->SetBulge(vertex, bulge);
    return polyline;
  };
  const auto cubic = [](const TCurvePtr& curve) {
    const auto bezier = std::make_shared<TZorPolyBezier>();
    bezier->ConnectWith(*curve);
    bezier->SetClosed(true);
    return bezier;
  };
  // A square 20 x 20 with a slot 5 long leading off its right side, and one with a notch cut into it.
  const auto slotted = [&](double width) {
    // An inset of 0.2 from both walls needs a width of more than 0.4. A slot 0.3 wide is therefore
    // passed by, although the path round the square stays whole, while a slot 0.5 wide leaves 0.1
    // for the path to enter.
    const double low = 10 - width / 2;
    const double high = 10 + width / 2;
    return polygon({{0, 0}, {20, 0}, {20, low}, {25, low}, {25, high}, {20, high}, {20, 20}, {0, 20}});
  };
  // A square 20 x 20 whose corners are rounded.
  const auto roundedSquare = [](double radius) {
    // A bulge is the tangent of a quarter of the arc's angle, so tan(pi / 8) turns 90 degrees. It
    // sits on the vertex where the arc of the corner begins.
    const double bulge = std::tan(kPi / 8);
    const double far = 20 - radius;
    return std::make_shared<TZorLwPolyline>(std::vector<TZorPolyPoint>{{{radius, 0}},
                                                                       {{far, 0}, bulge},
                                                                       {{20, radius}},
                                                                       {{20, far}, bulge},
                                                                       {{far, 20}},
                                                                       {{radius, 20}, bulge},
                                                                       {{0, far}},
                                                                       {{0, radius}, bulge}},
                                            true);
  };
  // The slot 0.3 wide with the corners of its end rounded by 0.05.
  const double fillet = std::tan(kPi / 8);
  // The fillets take 0.05 from each corner and leave a straight side of 0.2 between them. The end
  // thus has no sharp corner, and the slot must be reported all the same.
  const auto filleted = std::make_shared<TZorLwPolyline>(std::vector<TZorPolyPoint>{{{0, 0}},
                                                                                    {{20, 0}},
                                                                                    {{20, 9.85}},
                                                                                    {{24.95, 9.85}, fillet},
                                                                                    {{25, 9.9}},
                                                                                    {{25, 10.1}, fillet},
                                                                                    {{24.95, 10.15}},
                                                                                    {{20, 10.15}},
                                                                                    {{20, 20}},
                                                                                    {{0, 20}}},
                                                         true);
  // Here the narrow part belongs to the ground outside, so the verdicts change places: the inward
  // path goes round the notch, and the outward one passes it by.
  const TPolylinePtr notched =
      polygon({{0, 0}, {20, 0}, {20, 9.85}, {15, 9.85}, {15, 10.15}, {20, 10.15}, {20, 20}, {0, 20}});
  std::vector<TPoint2D> dodecagon;
  std::vector<TPoint2D> star;
  for (int i = 0; i < 12; ++i) dodecagon.push_back(TPoint2D{10, 0}.RotateBy(i * kPi / 6));
  // Tips at radius 10 alternate with inner corners at radius 4, each 36 degrees on. From a tip the
  // next inner corner lies 6.76 back and 2.35 aside, a half angle of about 19 degrees.
  for (int i = 0; i < 10; ++i) star.push_back(TPoint2D{i % 2 ? 4.0 : 10.0, 0}.RotateBy(i * kPi / 5));
  // Staying away from a tip is not enough for a fault. In the corner of 10 degrees the inward path
  // turns 0.2 / sin(5 degrees), about 2.3, before the point, yet it follows both sides into the
  // corner, so None is expected.
  const struct {
    const char* Name;
    TCurvePtr Curve;
    TToolPathFault Inward;
    TToolPathFault Outward;
  } cases[] = {
      {"slot 0.3 wide", slotted(0.3), MissesASpur, None},
      {"slot 0.3 wide with a round end", rounded(slotted(0.3), 3, 1), MissesASpur, None},
      {"slot 0.3 wide of cubics", cubic(slotted(0.3)), MissesASpur, None},
      {"slot 0.3 wide with the corners of its end rounded", filleted, MissesASpur, None},
      {"slot 0.5 wide", slotted(0.5), None, None},
      {"notch 0.3 wide", notched, None, MissesASpur},
      {"square", polygon({{0, 0}, {20, 0}, {20, 20}, {0, 20}}), None, None},
      {"corners of 30, 60 and 90 degrees", polygon({{0, 0}, {20, 0}, {0, 20 * std::tan(kPi / 6)}}), None, None},
      {"corners of 10 and 85 degrees",
       polygon({{0, 0}, TPoint2D{20, 0}.RotateBy(-kPi / 36), TPoint2D{20, 0}.RotateBy(kPi / 36)}), None, None},
      {"corners of 150 degrees", polygon(dodecagon), None, None},
      {"star of tips of 38 degrees", polygon(star), None, None},
      {"corners rounded tighter than the kerf", roundedSquare(0.05), None, None},
      {"corners rounded nearly as wide as the kerf", roundedSquare(0.15), None, None},
      {"corners rounded tighter than the kerf, of cubics", cubic(roundedSquare(0.05)), None, None},
      {"corners rounded wider than the kerf", roundedSquare(0.5), None, None},
      {"L with a reflex corner", polygon({{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}}), None, None},
      {"lens of two arcs", rounded(rounded(polygon({{0, 0}, {6, 0}}), 0, 0.2), 1, 0.2), None, None},
      {"circle", std::make_shared<TZorCircle>(TPoint2D{5, 5}, 0.5), None, None},
      {"circle just wider than the kerf", std::make_shared<TZorCircle>(TPoint2D{5, 5}, 0.201), None, None},
  };
  for (const auto& [name, curve, inward, outward] : cases) {
    // The verdict must not depend on how the path turns its corners, so both corner settings are
    // held to the same expectation.
    for (const int corner : {0, 1}) {
      for (const auto& [style, fault] :
           {std::pair{TCompensationStyle::Inward, inward}, {TCompensationStyle::Outward, outward}}) {
        SCOPED_TRACE(std::string(name) + (style == TCompensationStyle::Inward ? ", inward" : ", outward") +
                     (corner ? ", round" : ""));
        curve->SetCompensation({kKerf, corner, style});
        EXPECT_EQ(curve->ToolPathFault(), fault);
        EXPECT_EQ(!curve->CompensationPath(), fault != None);
      }
    }
  }
}

TEST(CurveCompensation, ACornerTurnedByARunOfSegmentsThatTheToolPathPassesByIsOneCorner) {
  using enum TToolPathFault;
  const auto polygon = [](std::vector<TPoint2D> points) { return Polyline(std::move(points), true); };
  // A 10 x 10 square whose corner at (10, 10) is cut off by a chamfer.
  const auto chamfered = [&](double size) {
    // Insetting shortens a 45-degree chamfer by 2 * tan(22.5 degrees), about 0.83, times the kerf.
    // At a kerf of 0.2 that is 0.166, so a chamfer of size 0.1, which is 0.141 long, has no side
    // of its own on the tool path. The corner must still count as followed.
    return polygon({{0, 0}, {10, 0}, {10, 10 - size}, {10 - size, 10}, {0, 10}});
  };
  // The square with a V-notch of 60 degrees and 3 deep in its top side, flat at its bottom: out of the square when
  // `inwards` is -1, as a hole's notch is, and cut into it when it is 1, as an outline's notch is.
  const auto vNotched = [&](double flat, double inwards) {
    const double half = 3 * std::tan(kPi / 6);
    // The walls stay where they are, so a wider flat makes the notch shallower: a flat of 0.2
    // leaves 3 - 0.1 / 0.577 = 2.83. With a flat of 0 the two bottom points coincide, and the
    // outline contains a side of no length.
    const double depth = 3 - flat / 2 / std::tan(kPi / 6);
    return polygon({{0, 0},
                    {10, 0},
                    {10, 10},
                    {5 + half, 10},
                    {5 + flat / 2, 10 - inwards * depth},
                    {5 - flat / 2, 10 - inwards * depth},
                    {5 - half, 10},
                    {0, 10}});
  };
  const auto notched = [&](double flat) { return vNotched(flat, -1); };
  const auto spline = samples::GappedSpline;
  // A quarter of a circle of radius 1.5 kerfs round the square's corner, in straight steps of a tenth of a degree.
  const auto faceted = [&](double radius) {
    std::vector<TPoint2D> points{{0, 0}, {10, 0}};
    // The 901 points turn through 90 degrees. At a radius of 0.1 each side is only about 0.00017
    // long, so no single side shows the turn of the corner.
    for (int step = 0; step <= 900; ++step)
      points.push_back(TPoint2D{10 - radius, 10 - radius} + TPoint2D{radius, 0}.RotateBy(DegToRad(step / 10.0)));
    points.push_back({0, 10});
    return polygon(points);
  };
  // A square 20 x 20 with a slot leading off its right side, its end turned by chamfers or by two flats.
  const auto slotted = [&](double width, double chamfer) {
    const double low = 10 - width / 2;
    const double high = 10 + width / 2;
    // With a chamfer of 0 each corner of the end is entered twice, so the plain slot also covers
    // sides of no length.
    return polygon({{0, 0},
                    {20, 0},
                    {20, low},
                    {25 - chamfer, low},
                    {25, low + chamfer},
                    {25, high - chamfer},
                    {25 - chamfer, high},
                    {20, high},
                    {20, 20},
                    {0, 20}});
  };
  const auto flatEnded = [&](double width) {
    const double low = 10 - width / 2;
    const double high = 10 + width / 2;
    // The two flats stand at 45 degrees and are about 0.0007 long. They push the end out by 0.0005
    // and leave both walls at their full length.
    return polygon({{0, 0},
                    {20, 0},
                    {20, low},
                    {25, low},
                    {25.0005, low + 0.0005},
                    {25.0005, high - 0.0005},
                    {25, high},
                    {20, high},
                    {20, 20},
                    {0, 20}});
  };
  // The slot drawn in straight steps, none of which is a side of its own.
  const auto stepped = [&](double width, double step) {
    const std::vector<TPoint2D> corners{
        {20, 10 - width / 2}, {25, 10 - width / 2}, {25, 10 + width / 2}, {20, 10 + width / 2}};
    std::vector<TPoint2D> points{{0, 0}, {20, 0}};
    for (int i = 0; i + 1 < CountOf(corners); ++i) {
      // Rounding up keeps a step from being longer than asked for and gives even a short side at
      // least one step.
      const int steps = static_cast<int>(std::ceil(corners[i].DistanceTo(corners[i + 1]) / step));
      // The loop stops before the far corner, because the next side begins with it; the last
      // corner is appended after the loop. Otherwise the corners would be entered twice.
      for (int k = 0; k < steps; ++k) points.push_back(Lerp(corners[i], corners[i + 1], double(k) / steps));
    }
    points.insert(points.end(), {corners.back(), {20, 20}, {0, 20}});
    return polygon(points);
  };
  // The slot of `width` at its mouth, whose walls converge by 1 degree each to half that width, the corners of its end
  // cut by chamfers.
  const auto tapered = [&](double width, double chamfer) -> TPolylinePtr {
    // Each wall closes in by a quarter of the width, which leaves half of it at the end. At 1
    // degree a width of 0.3 needs a length of 0.075 / 0.01746, about 4.3. The slope is what a wall
    // still has to close in over the last stretch that the chamfer cuts away, so the walls keep
    // their angle.
    const double length = width / 4 / std::tan(DegToRad(1));
    const double slope = std::tan(DegToRad(1)) * chamfer;
    return polygon({{0, 0},
                    {20, 0},
                    {20, 10 - width / 2},
                    {20 + length - chamfer, 10 - width / 4 - slope},
                    {20 + length, 10 - width / 4 + chamfer},
                    {20 + length, 10 + width / 4 - chamfer},
                    {20 + length - chamfer, 10 + width / 4 + slope},
                    {20, 10 + width / 2},
                    {20, 20},
                    {0, 20}});
  };
  // Its walls bowed into flat arcs.
  const auto bowed = [](TPolylinePtr slot) {
    // Vertex 2 starts the lower wall. The upper wall starts at the fourth vertex from the end,
    // followed by its mouth and the two left or right corners of the square that close the
    // outline. Both bulges have the same sign, so the walls bow to the same side of the travel.
    slot->SetBulge(2, 0.002);
    slot->SetBulge(slot->GetPointCount() - 4, 0.002);
    return slot;
  };
  // A V-notch of 5 degrees into the square's top, as deep as `share` of the way to the tool path's corner in it.
  const auto sharp = [](double kerf, double share) {
    // In a notch with a half angle of 2.5 degrees the tool path turns at kerf / sin(2.5 degrees)
    // from the tip. For a kerf of 0.2 that is 4.6. Half of it gives a notch 2.3 deep with a mouth
    // of only 0.2, which the path cannot enter; twice as much lets it in.
    const double depth = share * kerf / std::sin(DegToRad(2.5));
    const double half = depth * std::tan(DegToRad(2.5));
    return Polyline({{0, 0}, {10, 0}, {10, 10}, {5 + half, 10}, {5, 10 + depth}, {5 - half, 10}, {0, 10}}, true);
  };
  // Outlines, whose ground lies outside: a V-notch of 60 degrees and 3 deep cut into the top side, flat at its bottom,
  // and an L whose inner corner is cut by a chamfer.
  const auto notchedOutline = [&](double flat) { return vNotched(flat, 1); };
  const auto chamferedL = [&](double size) {
    return polygon({{0, 0}, {10, 0}, {10, 5 - size}, {5 + size, 5}, {5, 5 + size}, {5, 10}, {0, 10}});
  };
  const std::vector<TPoint2D> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  const std::vector<TPoint2D> lens{{0, 0}, {6, 0}};
  // Sizes given in kerfs grow with this loop and the absolute ones do not, so the chamfer of 0.05
  // is half a kerf in the first round and a tenth of one in the last.
  for (const double kerf : {0.1, 0.2, 0.5}) {
    // For converging walls the mouth decides. One of 3 kerfs lets the path in until the walls are
    // about 2 kerfs apart, two thirds of the way along, and that is no fault although the end is
    // narrower. A mouth of 1.5 kerfs keeps the path out altogether.
    const struct {
      std::string Name;
      TCurvePtr Curve;
      TToolPathFault Fault;
      // The cases whose ground lies outside name Outward; the others rely on this default.
      TCompensationStyle Style = TCompensationStyle::Inward;
    } cases[] = {
        {"chamfer 0.0001", chamfered(0.0001), None},
        {"chamfer 0.00014", chamfered(0.00014), None},
        {"chamfer 0.001", chamfered(0.001), None},
        {"chamfer 0.005", chamfered(0.005), None},
        {"chamfer 0.05", chamfered(0.05), None},
        {"chamfer of half a kerf", chamfered(kerf / 2), None},
        {"V-notch with a flat of 0.015", notched(0.015), None},
        {"V-notch with a flat of half a kerf", notched(kerf / 2), None},
        {"V-notch with a flat of a kerf", notched(kerf), None},
        {"sharp V-notch", notched(0), None},
        {"corner of straight steps", faceted(0.5 * kerf), None},
        {"spline square closed", spline(square, 0.3, {}), None},
        {"spline square missing its start by 0.0002", spline(square, 0.3, {0.0002, 0}), None},
        {"spline square missing its start by 0.0002 the other way", spline(square, 0.3, {0, -0.0002}), None},
        {"lens closed", spline(lens, 1.5, {}), None},
        {"lens missing its start by 0.0002", spline(lens, 1.5, {0, 0.0002}), None},
        {"lens missing its start by 0.0002 along", spline(lens, 1.5, {0.0002, 0}), None},
        // Narrow channels stay named however their corners are turned.
        {"slot 1.5 kerfs wide", slotted(1.5 * kerf, 0), MissesASpur},
        {"slot 1.5 kerfs wide with chamfers of 0.001 at its end", slotted(1.5 * kerf, 0.001), MissesASpur},
        {"slot 1.5 kerfs wide with chamfers of a third of a kerf", slotted(1.5 * kerf, kerf / 3), MissesASpur},
        {"slot 1.5 kerfs wide whose end is two flats of 0.0005", flatEnded(1.5 * kerf), MissesASpur},
        {"slot 1.5 kerfs wide in steps of a twentieth of a kerf", stepped(1.5 * kerf, kerf / 20), MissesASpur},
        {"slot 2.5 kerfs wide", slotted(2.5 * kerf, 0), None},
        {"slot 1.5 kerfs wide whose walls converge", tapered(1.5 * kerf, 0), MissesASpur},
        {"slot 1.5 kerfs wide whose walls converge, with chamfers of 0.0001", tapered(1.5 * kerf, 0.0001), MissesASpur},
        {"slot 0.5 kerfs wide whose walls converge", tapered(0.5 * kerf, 0), MissesASpur},
        {"slot 3 kerfs wide whose walls converge to 1.5", tapered(3 * kerf, 0), None},
        {"slot 1.5 kerfs wide whose walls converge in arcs", bowed(tapered(1.5 * kerf, 0)), MissesASpur},
        {"slot 1.5 kerfs wide whose walls converge in arcs to a chamfer of 0.0001", bowed(tapered(1.5 * kerf, 0.0001)),
         MissesASpur},
        // A tip that the tool path reaches into; a notch as sharp that it stops short of, narrower than the beam.
        {"V-notch of 5 degrees that the tool path reaches into", sharp(kerf, 2), None},
        {"V-notch of 5 degrees too shallow for the tool path", sharp(kerf, 0.5), MissesASpur},
        {"outline with a V-notch flat by 0.015", notchedOutline(0.015), None, TCompensationStyle::Outward},
        {"outline with a V-notch flat by half a kerf", notchedOutline(kerf / 2), None, TCompensationStyle::Outward},
        {"L with a chamfer of a tenth of a kerf", chamferedL(kerf / 10), None, TCompensationStyle::Outward},
        {"L with a chamfer of half a kerf", chamferedL(kerf / 2), None, TCompensationStyle::Outward},
    };
    for (const auto& [name, curve, fault, style] : cases) {
      SCOPED_TRACE(name + ", kerf " + std::to_string(kerf));
      curve->SetCompensation({kerf, 0, style});
      EXPECT_EQ(curve->ToolPathFault(), fault);
    }
  }
}

bool SamePath(const TCurvePtr& path, const TCurvePtr& expected) {
  // Two absent paths count as the same, but an absent one never matches a present one.
  if (!path || !expected) return !path && !expected;
  return path->IsClockwise() == expected->IsClockwise() && path->CheckEqual(*expected, 1e-9);
}

TEST(CurveCompensation, AToolPathIsComputedOnceForEachStateOfItsContourAndSharedByItsCopies) {
  // The plate and the copies made from it raise the same counter, so a computation in a copy shows
  // up here too.
  const auto offsets = std::make_shared<int>(0);
  const auto plate = std::make_shared<TCountingPolyline>(
      std::vector<TZorPolyPoint>{{{0, 0}}, {{100, 0}}, {{100, 60}}, {{0, 60}}}, offsets);
  plate->SetCompensation({kKerf, 0, TCompensationStyle::TowardScrap});
  // Never asked for its tool path, so it has nothing to pass on to its copies.
  const TCurvePtr pristine = CloneOf(plate);
  // A snapshot is kept because the plate updates its path object in place; without it, later
  // checks could compare that object with itself.
  const TCurvePtr path = CloneOf(plate->CompensationPath());
  EXPECT_EQ(plate->ToolPathFault(), TToolPathFault::None);
  // The offset does not depend on a lead, so setting one must not lead to a second computation,
  // which the count below would show.
  plate->SetLeadIn({TLeadKind::Line, kHalfPi, 5});
  EXPECT_TRUE(SamePath(plate->CompensationPath(), path));

  const TCurvePtr clone = CloneOf(plate);
  const auto assigned = std::make_shared<TCountingPolyline>(std::vector<TZorPolyPoint>{}, offsets);
  assigned->Assign(*plate);
  const auto block = std::make_shared<TZorBlock>();
  block->GetShapes().Add(CloneOf(plate));
  const TCurvePtr placed = std::make_shared<TZorInsert>(block, TMatrix2D{})->GetLeafCurves().at(0);
  for (const TCurvePtr& copy : {clone, TCurvePtr(assigned), placed}) {
    EXPECT_EQ(copy->ToolPathFault(), TToolPathFault::None);
    EXPECT_TRUE(SamePath(copy->CompensationPath(), path));
  }
  // One computation has served the plate, its clone, the assigned curve and the placed one, for
  // the fault as well as the path. The pristine copy must not be asked before this point, or it
  // would raise the count.
  EXPECT_EQ(*offsets, 1);

  // A changed copy computes its own path, once, equal to that of a copy that never shared one; the others keep theirs.
  const struct {
    const char* Name;
    // The change is applied twice, to a copy that shares the computed path and to one that never
    // had any. Both start from the same state, so even a relative change such as flipping the fill
    // ends alike.
    std::function<void(TZorCurve&)> Change;
    int Offsets;
  } changes[] = {
      {"moved",
       [](TZorCurve& curve) {
         curve.TranslateBy({5, 0});
       },
       1},
      {"mirrored",
       [](TZorCurve& curve) {
         curve.TransformBy(TMatrix2D::Scaling(-1, 1, {7, 0}));
       },
       1},
      {"reversed", [](TZorCurve& curve) { curve.ReverseDir(); }, 1},
      {"a vertex moved",
       [](TZorCurve& curve) {
         dynamic_cast<TZorLwPolyline&>(curve).SetPoint(2, {100, 70});
       },
       1},
      {"a wider kerf",
       [](TZorCurve& curve) {
         curve.SetCompensation({0.5, 0, TCompensationStyle::TowardScrap});
       },
       1},
      {"round corners",
       [](TZorCurve& curve) {
         curve.SetCompensation({kKerf, 1, TCompensationStyle::TowardScrap});
       },
       1},
      {"the other side", [](TZorCurve& curve) { curve.SetIsFill(!curve.GetIsFill()); }, 1},
      {"outward",
       [](TZorCurve& curve) {
         curve.SetCompensation({kKerf, 0, TCompensationStyle::Outward});
       },
       1},
      {"no compensation", [](TZorCurve& curve) { curve.SetCompensation({}); }, 0},
  };
  for (const auto& [name, change, expectedOffsets] : changes) {
    SCOPED_TRACE(name);
    const TCurvePtr copy = CloneOf(plate);
    change(*copy);
    // The count is read after the change, so the difference covers just the two questions that
    // follow. Asking for the fault and then for the path must cost one computation together.
    const int before = *offsets;
    copy->ToolPathFault();
    const TCurvePtr changed = copy->CompensationPath();
    EXPECT_EQ(*offsets - before, expectedOffsets);
    // This clone computes a path of its own and raises the same counter, so it is asked only after
    // the count has been compared.
    const TCurvePtr fresh = CloneOf(pristine);
    change(*fresh);
    EXPECT_TRUE(SamePath(changed, fresh->CompensationPath()));
    EXPECT_TRUE(SamePath(plate->CompensationPath(), path));
  }
}

TEST(CurveCompensation, APieceIsOffsetToTheSideOfItsContour) {
  const TPolylinePtr plate = Plate();
  plate->ReverseDir();
  plate->SetIsFill(true);
  plate->SetCompensation({1, 0, TCompensationStyle::TowardScrap});
  // After the reversal the first side runs up from (0, 0) to (0, 60). The open piece encloses
  // nothing that could tell its scrap side, so it must keep the side of its contour: 1 of kerf and
  // 5 of lead put the start at x = -6.
  const TCurvePtr side = plate->Sub(0, 1);
  side->SetLeadIn({TLeadKind::Line, kHalfPi, 5});
  EXPECT_TRUE(IsAt(side->GetLeadInStart(), {-6, 0}));
  // Turning the piece round moves its start to the other end, but the scrap stays on the same side
  // of it.
  side->ReverseDir();
  EXPECT_TRUE(IsAt(side->GetLeadInStart(), {-6, 60}));
}

/// Each primitive as its kind and its length in tenths of a millimetre.
using TStrokes = std::vector<std::pair<TPathKind, int>>;

// Draws the curve and lists the strokes of the first entity in drawing order. Rounding to tenths
// allows exact comparison: a circle of radius 1 is 6.283 long and gives 63.
TStrokes StrokesOf(const TZorCurve& curve, bool withTechnology = true) {
  TGeoGeometry geometry(withTechnology);
  curve.Draw(geometry);
  TStrokes strokes;
  for (const TGeoWorldMeta& meta : geometry.Entities().at(0).Metas)
    strokes.emplace_back(meta.Kind, Round(10 * meta.Path.Length()));
  return strokes;
}

TEST(CurveDrawing, FollowsTheCutWithItsTechnology) {
  using enum TPathKind;
  const TPolylinePtr plate = Plate();
  plate->SetLeadsAtParam(0.5, {TLeadKind::Line, kHalfPi, 5, 0, true, 1},
                         {.Kind = TLeadKind::Line, .Length = 2, .OffsetPos = -3});
  plate->SetLeadOutInvalid(true);
  plate->AddMicroConnect(plate->ParamAtLength(-1), 2, 0, TZorLeadParam{TLeadKind::Line, 1, 4});
  plate->AddMicroConnect(2, 0, TZorMicroConnect::kStopPoint);
  // The first stroke is a full circle of radius 1. From (50, 0) the cut runs 50 + 60 = 110 to the
  // stop at (100, 60), then 100 + 59 to the joint at (0, 1). After the joint and its own lead of 4
  // it goes from (1, 0) to x = 47, 3 short of the start, which makes 46.
  EXPECT_EQ(StrokesOf(*plate), (TStrokes{{LeadIn, 63},
                                         {LeadIn, 50},
                                         {Cut, 1100},
                                         {StopPoint, 0},
                                         {Cut, 1590},
                                         {MicroJoint, 20},
                                         {LeadIn, 40},
                                         {Cut, 460},
                                         {InvalidLead, 20}}));
  // Without technology the whole perimeter is one stroke, including the 3 that the gap leaves
  // uncut above.
  EXPECT_EQ(StrokesOf(*plate, false), (TStrokes{{Cut, 3200}}));
  // A lead that is marked invalid where there is none is a point.
  TZorLine line({0, 0}, {10, 0});
  line.SetLeadInInvalid(true);
  EXPECT_EQ(StrokesOf(line), (TStrokes{{InvalidLead, 0}, {Cut, 100}}));

  // An over-cut spares the joints that it passes again.
  plate->SetLeadsAtParam(0, {}, {.OffsetPos = 5});
  plate->ClearMicroConnects(TMiconKind::All);
  EXPECT_EQ(StrokesOf(*plate), (TStrokes{{Cut, 3250}}));
  plate->AddMicroConnect(0.02, 1);
  // The joint lies from 2 to 3, and the over-cut of 5 passes it again. The cut after it covers the
  // remaining 317 and the first 2 of the second pass, 319 together; then the joint is spared once
  // more and 2 are left.
  EXPECT_EQ(StrokesOf(*plate), (TStrokes{{Cut, 20}, {MicroJoint, 10}, {Cut, 3190}, {MicroJoint, 10}, {Cut, 20}}));

  TZorCircle circle({}, 10);
  circle.SetIsFlyGap(true);
  circle.SetPathStartParam(0.3);
  circle.SetCompensation({1, 0, TCompensationStyle::Inward});
  // The drawn circle comes first, 2 * pi * 10 = 62.8 long. The tool path at radius 9 follows as
  // one stroke of 56.5, and the start at 0.3 does not split it.
  EXPECT_EQ(StrokesOf(circle), (TStrokes{{Contour, 628}, {FlyGap, 565}}));
}

}  // namespace
}  // namespace dravik::samples
