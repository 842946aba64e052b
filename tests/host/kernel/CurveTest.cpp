/*
 * Checks that curves keep their geometry and cutting data together through measuring, splitting,
 * reversing, copying, saving and scaling. The parameterised tests run on each sample curve, most
 * of them after loading it with the same technology, and compare the result with an untouched
 * clone or with the XML text. The plain tests after them cover single cases, such as bad XML,
 * vertices running out and curves joined across gaps.
 */
#include "host/kernel/GeoGeometry.h"
#include "tests/host/kernel/CurveSamples.h"

namespace dravik::samples {
namespace {

void GiveTechnology(TZorCurve& curve) {
  curve.SetIsFill(true);
  curve.SetChannelPort(3);
  curve.SetFastPierce(true);
  curve.SetLeadOutInvalid(true);
  curve.SetCornerMark(2);
  curve.SetCornerRing({1.5, 2, 0.7, 1, true});
  curve.SetCompensation({0.1, 1, TCompensationStyle::TowardScrap});
  curve.SetLeadIn({TLeadKind::LineArc, 1.1, 3, 2, true, 0.4});
  curve.SetLeadOut({.Kind = TLeadKind::Line, .Angle = 0.5, .Length = 1, .OffsetPos = -0.3});
  // Takes effect on closed curves only; an open one refuses a path start and returns false.
  curve.SetPathStartParam(0.1);
  curve.AddMicroConnect(0.3, 1.5, 0,
                        TZorLeadParam{.Kind = TLeadKind::Line, .Angle = 1, .Length = 2, .IsByParam = false});
  // Starts 0.7 mm before the end, so on a closed curve the 2 mm joint runs 1.3 mm past the seam.
  curve.AddMicroConnect(curve.ParamAtLength(-0.7, curve.EndParam()), 2);
  // The quotes and angle brackets in the text must be escaped on saving, or the XML would not read
  // back the same.
  curve.AddMicroConnect(0.7, 0, TZorMicroConnect::kStopPoint, {}, R"({"Retrace":"<1>"})");
  if (auto* poly = dynamic_cast<TZorPolyCurve*>(&curve)) poly->SetFlagBit(9, true);
}

class EachCurve : public testing::TestWithParam<int> {
 protected:
  // Declared before `trace`, whose initialiser reads it. The fixture is built anew for each test,
  // so changes to the curve do not leak into the next one.
  TCurvePtr curve = EveryKindOfCurve().at(GetParam());
  testing::ScopedTrace trace{__FILE__, __LINE__, NameOf(*curve)};
};

// The range is half-open: 0 to 6, one index for each of the seven curves in EveryKindOfCurve. A
// curve added there needs a larger bound here to be tested.
INSTANTIATE_TEST_SUITE_P(Kinds, EachCurve, testing::Range(0, 7));

TEST_P(EachCurve, PointParameterAndLengthAgree) {
  const double length = curve->Length();
  EXPECT_NEAR(curve->GetPolyline2D(1e-4).TotalLength(), length, 1e-3);
  // Eighths are exact in binary, so the loop stops cleanly after 0.875. The share 1 is left out
  // because on a closed curve the end is the start again and its point answers with parameter 0.
  for (double share = 0; share < 1; share += 0.125) {
    const double param = curve->ParamAtLength(share * length);
    const TPoint2D point = curve->PointAtParam(param);
    EXPECT_NEAR(curve->LengthAtParam(param), share * length, 1e-6);
    EXPECT_NEAR(curve->ParamAtPoint(point), param, 1e-7);
    // A chord of 0.001 mm scaled by 1000 stands in for the unit tangent. On a radius of 20 the
    // chord turns from the tangent by only 0.000025 rad, well within the tolerance.
    const TPoint2D step = curve->PointAtParam(curve->ParamAtLength(1e-3, param)) - point;
    EXPECT_TRUE(IsAt(step * 1e3, curve->TangentAfter(param), 1e-3));
  }
  const bool closed = curve->GetIsClosed();
  EXPECT_EQ(curve->ParamAtPoint(curve->GetEndPoint()), closed ? 0 : curve->EndParam());
  // A length outside the curve wraps round a closed one and stops at the nearer end of an open
  // one: -2 gives length - 2 or 0.
  EXPECT_NEAR(curve->LengthAtParam(curve->ParamAtLength(-2)), closed ? length - 2 : 0, 1e-6);
  EXPECT_NEAR(curve->LengthAtParam(curve->ParamAtLength(length + 2)), closed ? 2 : length, 1e-6);
  EXPECT_EQ(curve->SetPathStartParam(0.5), closed);
}

TEST_P(EachCurve, APieceAndItsComplementAddUp) {
  GiveTechnology(*curve);
  const double from = 0.2 * curve->EndParam();
  const double to = 0.65 * curve->EndParam();
  const TCurvePtr piece = curve->Sub(from, to);
  // On a closed curve the complement runs on through the seam. An open curve has two leftovers,
  // and the sum holds only if Sub cuts the 99, which is past the end, back to EndParam.
  const double rest = curve->GetIsClosed() ? curve->SubForward(to, from)->Length()
                                           : curve->Sub(0, from)->Length() + curve->Sub(to, 99)->Length();
  EXPECT_NEAR(piece->Length() + rest, curve->Length(), 1e-6);
  EXPECT_TRUE(IsAt(piece->GetStartPoint(), curve->PointAtParam(from)));
  EXPECT_TRUE(IsAt(piece->GetEndPoint(), curve->PointAtParam(to)));
  EXPECT_EQ(piece->GetFilerName(), Is<TZorCircle>(curve) ? "Arc" : curve->GetFilerName());
  EXPECT_EQ(piece->IsScrapOnRight(), curve->IsScrapOnRight());
  EXPECT_EQ(piece->GetLeadIn(), curve->GetLeadIn());
  EXPECT_EQ(piece->GetChannelPort(), 3);
  EXPECT_TRUE(piece->GetMiconList().empty());
  // A piece must run forward and have some length; otherwise Sub returns a null pointer.
  EXPECT_FALSE(curve->Sub(to, from) || curve->Sub(to, to));
}

TEST_P(EachCurve, ReversingKeepsPlacesAndTwiceRestoresEveryBit) {
  GiveTechnology(*curve);
  const TCurvePtr source = CloneOf(curve);
  curve->ReverseDir();
  // Reversing maps parameter p to EndParam - p, so on the closed slot 0.25 matches 3.75 of the
  // source.
  EXPECT_TRUE(IsAt(curve->PointAtParam(0.25), source->PointAtParam(source->EndParam() - 0.25)));
  EXPECT_TRUE(IsAt(curve->GetPathStart(), source->GetPathEnd()));
  for (int i = 0; i < 3; ++i) {
    const TZorMicroConnect& joint = curve->GetMiconList().at(i);
    // Joints keep their index in the list while their ends swap, so each one now starts where it
    // used to end.
    EXPECT_TRUE(IsAt(curve->PointAtParam(joint.StartParam), source->PointAtParam(source->GetMiconList()[i].EndParam)));
    EXPECT_NEAR(curve->LengthBetween(joint.StartParam, joint.EndParam), joint.Size, 1e-6);
  }
  curve->ReverseDir();
  EXPECT_EQ(XmlOf(*curve), XmlOf(*source));
}

TEST_P(EachCurve, ACloneSavedAndLoadedEqualsItsSource) {
  GiveTechnology(*curve);
  const TCurvePtr loaded = CurveFromXml(XmlOf(*CloneOf(curve)));
  EXPECT_EQ(XmlOf(*loaded), XmlOf(*curve));
  EXPECT_TRUE(loaded->CheckEqual(*curve, 0));
  EXPECT_EQ(loaded->GetMiconList(), curve->GetMiconList());
  EXPECT_EQ(loaded->GetLeadIn(), curve->GetLeadIn());
  EXPECT_EQ(loaded->GetCornerRing(), curve->GetCornerRing());
  EXPECT_EQ(loaded->GetLeadInStart(), curve->GetLeadInStart());
  EXPECT_EQ(loaded->GetLeadOutEnd(), curve->GetLeadOutEnd());
  loaded->TranslateBy({0.01, 0});
  EXPECT_FALSE(loaded->CheckEqual(*curve, 0.001));
}

TEST_P(EachCurve, UnequalScalingKeepsPlacesAndSizes) {
  GiveTechnology(*curve);
  const TCurvePtr source = CloneOf(curve);
  const TMatrix2D matrix = TMatrix2D::Scaling(-2, 3);
  const TCurvePtr replacement = As<TZorCurve>(curve->TransformBy(matrix));
  // A null result means that the curve was changed in place. Lines and Bezier curves stay in their
  // class under unequal scaling, but an arc would become an ellipse, so the classes with arcs
  // return a replacement and leave themselves as they were.
  ASSERT_EQ(replacement == nullptr, Is<TZorLine>(curve) || Is<TZorPolyBezier>(curve));
  EXPECT_EQ(XmlOf(*curve) == XmlOf(*source), replacement != nullptr);

  const TZorCurve& image = replacement ? *replacement : *curve;
  const TZorMicroConnect& joint = image.GetMiconList().at(0);
  EXPECT_TRUE(IsAt(image.GetPathStart(), matrix.Transform(source->GetPathStart()), 1e-3));
  EXPECT_TRUE(IsAt(image.PointAtParam(joint.StartParam), matrix.Transform(source->PointAtParam(0.3)), 1e-3));
  EXPECT_NEAR(image.LengthBetween(joint.StartParam, joint.EndParam), 1.5, 1e-6);
  // The angle is carried over as a direction: 1 rad becomes the angle of (-1.08, 2.52), about 1.98
  // rad. The joint's size, by contrast, stays at 1.5 mm.
  EXPECT_NEAR(joint.LeadIn.Angle, matrix.TransformVector(TPoint2D::Polar(1, 1)).Angle(), 1e-9);
  // The factor is the determinant, -2 * 3. Its sign shows that the mirroring also turns the
  // contour's sense round.
  EXPECT_NEAR(image.Area(), -6 * source->Area(), 0.1);
  EXPECT_EQ(image.GetCompensation(), source->GetCompensation());
}

TEST(Curve, RefusesMalformedXml) {
  const std::string circle = R"(<Center X="0" Y="0"/>)";
  for (const std::string& text : std::vector<std::string>{
           R"(<Line><Start X="0" Y="nan"/><End X="1" Y="1"/></Line>)", R"(<Line><Start X="0" Y="0"/></Line>)",
           R"(<Circle Radius="-1">)" + circle + "</Circle>", R"(<Circle Radius="1e999">)" + circle + "</Circle>",
           R"(<Arc Radius="1" StartAngle="0" SweepAngle="7">)" + circle + "</Arc>",
           R"(<LwPolyline><Vertex X="1"/></LwPolyline>)",
           R"(<LwPolyline><Vertex X="1" Y="1" Bulge="0,5"/></LwPolyline>)",
           R"(<LwPolyline><LeadIn Kind="4"/></LwPolyline>)", R"(<PolyBezier><MicroConnect Size="inf"/></PolyBezier>)"})
    EXPECT_THROW(CurveFromXml(text), EFileError) << text;
}

TEST(Curve, SurvivesStaleParametersDownToNoVertices) {
  const TPolylinePtr plate = Plate();
  GiveTechnology(*plate);
  plate->SetPathStartParam(3.5);
  // The path start of 3.5 and the joints soon lie beyond the shrinking curve. The checks run after
  // each deletion, the one that leaves no vertex included, and most calls below only have to
  // return without throwing.
  while (plate->GetPointCount() > 0) {
    plate->DeleteLastPoint();
    EXPECT_LE(plate->PathStartParam(), plate->EndParam());
    EXPECT_TRUE(plate->GetLeadInStart().IsFinite() && plate->GetLeadOutEnd().IsFinite());
    TGeoGeometry geometry;
    plate->Draw(geometry);
    plate->ExplodeMicroConnects();
    Plate()->CopyMicroConnects(*plate, true);
    Plate()->AssignTech(*plate);
    const TCurvePtr loaded = CurveFromXml(XmlOf(*plate));
    loaded->ReverseDir();
    loaded->TransformBy(TMatrix2D::Scaling(2, 2));
  }
}

TEST(Curve, AnOpenCurveWhoseEndsMeetHasNoSeam) {
  const TPolylinePtr loop = Polyline({{0, 0}, {10, 0}, {10, 10}, {0, 0}});
  // Before the first point of an open curve there is no side, so the tangent is that of the first
  // side, even though the last side ends at the same place.
  EXPECT_TRUE(IsAt(loop->TangentBefore(0), {1, 0}));
  EXPECT_EQ(loop->TangentAfter(3), loop->TangentBefore(3));
  // CheckClosed changes the curve: it drops the repeated last vertex and closes the loop.
  // Parameter 3 then is the seam, and the tangent after it is that of the first side.
  ASSERT_TRUE(loop->CheckClosed());
  EXPECT_EQ(loop->GetPointCount(), 3);
  EXPECT_TRUE(IsAt(loop->TangentAfter(3), {1, 0}));
}

TEST(Curve, ArcSettersKeepTheSense) {
  TZorArc arc(TArc2D{{}, 1, kHalfPi, 0});
  arc.SetClockWise(true);
  // Moving the start from a quarter to a half turn must leave the sweep at 0; holding the end
  // angle instead would give a sweep of minus a quarter turn.
  arc.SetStartAngle(kPi);
  EXPECT_TRUE(arc.GetAngleSweep() == 0 && arc.IsClockwise());
}

TEST(Curve, ConnectsAcrossGapsAndClasses) {
  const TZorCircle circle({30, 0}, 5);
  const TZorPolyBezier wave({TBezierSegment2D{{35, 0}, {40, 10}, {50, -10}, {60, 0}}}, false);
  for (const auto& chain : std::vector<std::shared_ptr<TZorPolyCurve>>{std::make_shared<TZorLwPolyline>(),
                                                                       std::make_shared<TZorPolyBezier>()}) {
    chain->ConnectWith(TZorLine({0, 0}, {20, 0}));
    chain->ConnectWith(circle);
    chain->ConnectWith(wave);
    // The 35 is the line's 20 plus the 15 from (20, 0) to the circle's start at (35, 0), where the
    // wave begins too. The tolerance leaves room for a chain that can only approximate the other
    // class's shape, such as a circle in cubics.
    EXPECT_NEAR(chain->Length(), 35 + circle.Length() + wave.Length(), 0.005);
    EXPECT_EQ(chain->GetEndPoint(), wave.GetEndPoint());
  }
}

}  // namespace
}  // namespace dravik::samples
