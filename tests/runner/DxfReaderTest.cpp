/*
 * Feeds small DXF texts through ReadDxf and checks the drawing, the warnings or the error that
 * comes out. Section and Dxf turn blank-separated codes and values into group lines, and CurvesOf
 * passes the result through TCutPlan, so curves are checked as the plan sees them. The expected
 * numbers follow from the geometry of the samples, so a changed sample needs its numbers worked
 * out again.
 */
#include <gmock/gmock.h>

#include "host/kernel/ZorArc.h"
#include "host/kernel/ZorCurve.h"
#include "host/kernel/ZorInsert.h"
#include "host/kernel/ZorLine.h"
#include "host/kernel/ZorText.h"
#include "host/runtime/Text.h"
#include "runner/dxf/DxfReader.h"
#include "runner/output/CutPlan.h"
#include "tests/runner/DxfSamples.h"

namespace dravik::runner {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TCurveList CurvesOf(const TDxfDrawing& drawing) { return TCutPlan(drawing.Document->Drawing()).Curves; }

TCurvePtr OnlyCurve(const std::string& entity) {
  // The drawing is a temporary that dies with this statement, so the curves must live on without
  // their document.
  const TCurveList curves = CurvesOf(ReadDxf(Dxf(entity)));
  Assert(curves.size() == 1, "Not one curve.");
  return curves.front();
}

std::shared_ptr<TZorText> OnlyText(const std::string& dxf) {
  return As<TZorText>(ReadDxf(dxf).Document->Drawing().GetShapes().GetShape(0));
}

void ExpectBox(const TRect2D& actual, const TRect2D& expected, double tol = 0.005) {
  EXPECT_TRUE(actual.Min.Equals(expected.Min, tol) && actual.Max.Equals(expected.Max, tol))
      << actual.Min.ToString() << " to " << actual.Max.ToString();
}

// A bulge of 1 is a half circle over its chord, so the closed LWPOLYLINE with a chord of 4 has 2
// pi of arc and 4 of closing line; its repeated first vertex and the 42 before any vertex add
// nothing. A sweep of 0.0002 degrees at radius 1e6 is 3.4907e-6 rad times 1e6, or 3.4907.
TEST(DxfReader, EachCurveHasItsLengthAndPlace) {
  // With 230 -1 an ARC centre at x = 10 moves to -10, while a LINE stays put because its points
  // are in world coordinates. The tilted CIRCLE of radius 10 is seen from above as an ellipse with
  // half axes 10 and 5, hence the length of 48.4422.
  const struct {
    std::string Entity;
    double Length;
    TRect2D Box;
    bool IsClosed = false;
  } cases[] = {
      {"0 LINE 10 1,5 20 2 11 4.5 21 +6e0", 5, {{1.5, 2}, {4.5, 6}}},
      {"0 ARC 10 10 20 0 40 2 50 270 51 90", 2 * kPi, {{10, -2}, {12, 2}}},
      {"0 ARC 10 10 20 0 40 2 50 270 51 90 230 -1", 2 * kPi, {{-12, -2}, {-10, 2}}},
      {"0 ARC 10 0 20 0 40 1 50 0 51 360", kTwoPi, {{-1, -1}, {1, 1}}, true},
      {"0 ARC 10 -1e6 20 0 40 1e6 50 359.9999 51 0.0001", 3.4907, {{0, -1.745}, {0, 1.745}}},
      {"0 ELLIPSE 10 0 20 0 11 10 21 0 40 0.5 41 0 42 6.2832", 48.4422, {{-10, -5}, {10, 5}}, true},
      {"0 POLYLINE 70 128 0 VERTEX 10 0 20 0 70 128 0 VERTEX 10 3 20 4 70 128 0 SEQEND", 5, {{0, 0}, {3, 4}}},
      // Weights of 1 left out; weights that mean nothing; knots that descend by rounding.
      {"0 SPLINE 71 2 10 2 20 0 10 2 20 2 41 0.70710678 10 0 20 2", kPi, {{0, 0}, {2, 2}}},
      {"0 SPLINE 71 1 10 0 20 0 41 -1 10 3 20 4 41 -1", 5, {{0, 0}, {3, 4}}},
      {"0 SPLINE 71 1 40 0 40 0 40 1.0000000000000002 40 1 10 0 20 0 10 3 20 4", 5, {{0, 0}, {3, 4}}},
      {"0 LINE 10 1 20 0 11 2 21 0 230 -1", 1, {{1, 0}, {2, 0}}},
      {"0 CIRCLE 10 0 20 0 40 10 220 0.8660254 230 0.5", 48.4422, {{-10, -5}, {10, 5}}, true},
      {"0 LWPOLYLINE 90 3 70 1 42 9 10 0 20 0 10 0 20 0 42 1 10 4 20 0", 4 + 2 * kPi, {{0, -2}, {4, 0}}, true},
      {"0 LWPOLYLINE 10 0 20 0 42 1 10 4 20 0 230 -1", 2 * kPi, {{-4, -2}, {0, 0}}},
      {"0 LWPOLYLINE 90 4 10 0 20 0 10 3 20 0 10 3 20 4 10 0 20 0", 12, {{0, 0}, {3, 4}}, true},
      // The frame of a spline-fit polyline is not drawn.
      {"0 POLYLINE 70 4 0 VERTEX 10 50 20 50 70 16 0 VERTEX 10 0 20 0 70 8 42 -1 0 VERTEX 10 4 20 0 70 8 0 SEQEND",
       2 * kPi,
       {{0, 0}, {4, 2}}},
      {"0 ELLIPSE 10 1 20 1 11 0 21 10 40 0.5 41 0 42 6.283185", 48.4422, {{-4, -9}, {6, 11}}, true},
      {"0 ELLIPSE 10 0 20 0 11 10 21 0 40 0.5 41 0 42 1.5707963 230 -1", 48.4422 / 4, {{0, -5}, {10, 0}}},
      {"0 SPLINE 71 1 40 0 40 0 40 1 40 2 40 2 10 0 20 0 10 3 20 0 10 3 20 4", 7, {{0, 0}, {3, 4}}},
      {"0 SPLINE 70 3 71 1 40 0 40 1 40 2 40 3 10 0 20 0 10 3 20 0 10 3 20 4", 12, {{0, 0}, {3, 4}}, true},
      {"0 SPLINE 70 0 74 3 11 0 21 0 11 3 21 4 11 9 21 12", 15, {{0, 0}, {9, 12}}},
  };
  for (const auto& [entity, length, box, isClosed] : cases) {
    SCOPED_TRACE(entity);
    const TCurvePtr curve = OnlyCurve(entity);
    EXPECT_NEAR(curve->Length(), length, 0.002);
    EXPECT_EQ(curve->GetIsClosed(), isClosed);
    ExpectBox(curve->GetBoundBox(), box);
  }
}

TEST(DxfReader, RationalAndHighDegreeSplinesStayOnTheirCurves) {
  // The weight of 0.7071 makes this quadratic a quarter circle of radius 2000 about the origin.
  // With the weights ignored its middle would be (1500, 1500), about 2121 from the origin.
  const TCurvePtr quarter = OnlyCurve(
      "0 SPLINE 70 4 71 2 72 6 73 3 40 0 40 0 40 0 40 1 40 1 40 1 41 1 41 0.7071067811865476 41 1 "
      "10 2000 20 0 10 2000 20 2000 10 0 20 2000");
  for (const TPoint2D point : quarter->GetPolyline2D(0.001).Points) ASSERT_NEAR(point.Length(), 2000, 0.005);

  // These are the control points of y = 100 (x / 70)^7.
  std::string entity = "0 SPLINE 71 7";
  // Evenly spaced controls make x = 70 t, and the one raised control gives y = 100 t^7. No knots
  // are written, so the reader has to supply them.
  for (int i = 0; i <= 7; ++i) entity += Format(" 10 {} 20 {}", 10 * i, i == 7 ? 100 : 0);
  const TCurvePtr power = OnlyCurve(entity);
  for (int x = 0; x <= 70; ++x) EXPECT_LT(power->DistanceTo({1.0 * x, 100 * std::pow(x / 70.0, 7)}), 0.005);
}

// Where the two controls at an end coincide, the derivative there is zero and shows no direction.
// A straight span can have its controls spread along the line and keep its shape; a curved one
// would change, so it stays as read.
TEST(DxfReader, AStraightSpanGetsADerivativeAtBothEndsAndACurvedOneStays) {
  const auto cubicOf = [](const std::string& controls) {
    return OnlyCurve("0 SPLINE 71 3 10 0 20 0 " + controls + " 10 9 20 0")->Geometry()[0].ToBezier();
  };
  EXPECT_EQ(cubicOf("10 0 20 0 10 9 20 0"), TBezierSegment2D::Straight({0, 0}, {9, 0}));
  EXPECT_EQ(cubicOf("10 0 20 0 10 9 20 3"), (TBezierSegment2D{{0, 0}, {0, 0}, {9, 3}, {9, 0}}));
}

TEST(DxfReader, EveryWayOfWritingAPeriodicSplineGivesTheSameLoop) {
  const std::string square = " 10 0 20 0 10 12 20 0 10 12 20 12 10 0 20 12";
  const auto knots = [](int count) {
    std::string groups;
    for (int i = 0; i < count; ++i) groups += Format(" 40 {}", i);
    return groups;
  };
  // With degree 3, 11 knots fit seven controls, the first three being repeated at the end. 8 knots
  // fit the four controls as written, 5 just bound the four spans of the loop, and the last
  // spelling has none.
  for (const std::string& groups : {knots(11) + square + " 10 0 20 0 10 12 20 0 10 12 20 12", knots(11) + square,
                                    knots(8) + square, knots(5) + square, square}) {
    SCOPED_TRACE(groups);
    const TCurvePtr loop = OnlyCurve("0 SPLINE 70 11 71 3" + groups);
    EXPECT_TRUE(loop->GetIsClosed());
    // Midway between two controls at 12 with neighbours at 0, the cubic weighs each near control
    // by 23/48 and each far one by 1/48, so x reaches 12 * 46 / 48 = 11.5. The other sides follow
    // by symmetry.
    ExpectBox(loop->GetBoundBox(), {{0.5, 0.5}, {11.5, 11.5}});
  }
}

TEST(DxfReader, FitPointSplinesPassThroughTheirPointsAndKeepTheirTangents) {
  std::string ring = "0 SPLINE 70 1";
  // The first point is not repeated, so the closed flag has to add the span from 330 degrees back
  // to 0.
  for (int i = 0; i < 12; ++i) ring += Format(" 11 {} 21 {}", 10 * std::cos(i * kPi / 6), 10 * std::sin(i * kPi / 6));
  const TCurvePtr loop = OnlyCurve(ring);
  EXPECT_TRUE(loop->GetIsClosed());
  for (const TPoint2D point : loop->GetPolyline2D(0.001).Points) ASSERT_NEAR(point.Length(), 10, 0.005);

  const TCurvePtr open = OnlyCurve("0 SPLINE 70 0 12 0 22 1 13 0 23 -1 11 0 21 0 11 2 21 7 11 20 21 0");
  EXPECT_TRUE(open->IsOn({2, 7}));
  EXPECT_TRUE(open->TangentAfter(0).Equals({0, 1}));
  EXPECT_TRUE(open->TangentBefore(open->EndParam()).Equals({0, -1}));
}

TEST(DxfReader, InsertsPlaceTheirBlocksFromTheBasePoint) {
  const std::string blocks =
      "0 BLOCK 2 Outer 10 0 20 0 0 INSERT 2 BAR 10 5 20 0 50 90 0 ENDBLK "
      "0 BLOCK 2 Bar 10 1 20 1 0 LINE 67 1 10 1 20 1 11 3 21 2 0 ENDBLK";
  // The base point (1, 1) lands on the insertion point, so the line runs by (2, 1) from there.
  // Scaled by -2 and 3 that is (-4, 3), and turned by 90 degrees (-3, -4), which from (10, 20)
  // reaches (7, 16). In the grid the spacings turn with the insert but are not scaled: columns go
  // up by 10, rows left by 5.
  const struct {
    std::string Insert;
    TRect2D Box;
    std::size_t Count = 1;
  } cases[] = {
      {"2 Bar 10 10 20 20", {{10, 20}, {12, 21}}},
      {"2 Bar 10 10 20 20 41 -2 42 3 50 90", {{7, 16}, {10, 20}}},
      {"2 Bar 10 10 20 20 230 -1", {{-12, 20}, {-10, 21}}},
      {"2 Bar 41 2 50 90 70 3 71 2 44 10 45 5", {{-6, 0}, {0, 24}}, 6},
      {"2 Outer 10 100 20 0 41 2 42 2", {{108, 0}, {110, 4}}},
  };
  for (const auto& [insert, box, count] : cases) {
    SCOPED_TRACE(insert);
    const TDxfDrawing drawing = ReadDxf(Dxf("0 INSERT " + insert, Section("BLOCKS", blocks)));
    EXPECT_EQ(OfClass<TZorInsert>(drawing.Document->Drawing().GetShapes().All()).size(), count);
    ExpectBox(drawing.Document->Drawing().GetBoundBox(), box, 1e-9);
  }
}

TEST(DxfReader, MembersOnLayerZeroTakeTheLayerOfTheirInsert) {
  const TDxfDrawing drawing =
      ReadDxf(Dxf("0 INSERT 8 bend 2 B 0 INSERT 8 Other 2 B",
                  Section("TABLES", "0 LAYER 2 Bend 62 -3 6 DASHED") +
                      Section("BLOCKS", "0 BLOCK 2 B 0 LINE 8 0 11 1 0 LINE 8 Own 62 0 6 BYBLOCK 11 2 0 ENDBLK")));
  std::vector<std::string> styles;
  for (const TCurvePtr& curve : CurvesOf(drawing))
    styles.push_back(Format("{} {} {}", curve->GetLayerName(), curve->GetColorIndex(), curve->GetLineType()));
  // The line on layer 0 takes the layer of each insert and that layer's line type, while the one
  // on Own keeps its layer. The name bend finds Bend, and Other, which the table lacks, gets
  // Continuous.
  EXPECT_THAT(styles, ElementsAre("Bend 256 DASHED", "Own 0 ByBlock", "Other 256 Continuous", "Own 0 ByBlock"));
  EXPECT_EQ(drawing.Document->LayerByName("Bend", false)->ColorIndex, 3);
}

TEST(DxfReader, TextsAreDecodedAndLoseTheirFormatting) {
  // Text in UTF-8 is kept although the code page says ANSI_1252. The MTEXT chunks of groups 3 and
  // 1 are joined before decoding, since the two bytes of one character are split between them. The
  // group 1 that follows group 101 is not part of the text.
  const struct {
    std::string Header, Entity, Text;
  } cases[] = {
      {"9 $DWGCODEPAGE 3 ANSI_1251", "0 TEXT 40 2 1 \xC4\xE0", "Да"},
      {"9 $DWGCODEPAGE 3 ANSI_1252", "0 TEXT 40 2 1 Ä", "Ä"},
      {"9 $DWGCODEPAGE 3 ANSI_936", "0 MTEXT 40 2 3 \xD6 1 \xD0", "中"},
      {"9 $ACADVER 1 AC1021 9 $DWGCODEPAGE 3 ANSI_936", "0 TEXT 40 2 1 中文", "中文"},
      {"", "0 TEXT 40 2 1 \xE4%%c5%%d%%u\\U+00DF\\M+5D6D0", "äØ5°ß中"},
      {"", R"(0 MTEXT 40 2 3 {\fArial|b1;\C1;A}\PB\~ 1 \S1#4;\\\{\L 101 Embedded 1 other)", "A\nB 1/4\\{"},
      {"", "0 MTEXT 40 2 1 " + std::string(3000, 'l'), std::string(3000, 'l')},
  };
  for (const auto& [header, entity, text] : cases)
    EXPECT_EQ(OnlyText(Dxf(entity, Section("HEADER", header)))->GetText(), text);
}

TEST(DxfReader, TextsStandWhereTheyAreAligned) {
  const auto right = OnlyText(Dxf("0 TEXT 10 0 20 0 11 50 21 20 40 5 50 90 72 2 73 3 1 HH"));
  // Turned by 90 degrees, the right end of the text points up and its top points left, so the
  // alignment point is the upper left corner of the box.
  EXPECT_TRUE(right->GetBoundBox().XMinYMax().Equals({50, 20}, 1));
  const auto fitted = OnlyText(Dxf("0 TEXT 10 10 20 0 11 30 21 0 40 5 72 5 1 HHHHHHHH"));
  ExpectBox(fitted->GetBoundBox(), {{10, 0}, {30, 5}}, 0.5);
  EXPECT_NEAR(OnlyText(Dxf("0 MTEXT 40 5 50 30 1 H"))->GetTextRotation(), 30, 1e-9);
  EXPECT_NEAR(OnlyText(Dxf("0 MTEXT 40 5 11 -1 21 1 1 H"))->GetTextRotation(), 135, 1e-9);
}

TEST(DxfReader, WhatIsSkippedIsCountedInOneWarning) {
  // The LINE with 67 1 lies in paper space and is dropped without a mention, while the one with 60
  // 1 is counted as invisible. The skipped kinds are listed in byte order, capitals first, not in
  // the order of the file.
  const TDxfDrawing drawing =
      ReadDxf(Dxf("0 HATCH 91 2000000000 0 HATCH 0 LINE 11 1 67 1 0 LINE 11 1 60 1 0 CIRCLE 40 0 0 INSERT 2 None "
                  "0 POLYLINE 70 64 0 VERTEX 10 1 0 VERTEX 10 2 0 SEQEND 0 LINE 11 1",
                  Section("HEADER", "9 $INSUNITS 70 1")));
  EXPECT_EQ(CurvesOf(drawing).size(), 1U);
  EXPECT_THAT(drawing.Warnings,
              ElementsAre(HasSubstr("inches"),
                          "skipped 2 HATCH, 1 INSERT of an undefined block, 1 empty CIRCLE, 1 invisible LINE, "
                          "1 mesh POLYLINE"));
}

TEST(DxfReader, AnyLineEndWillDoAndAnythingMayFollowTheEnd) {
  const std::string dxf = "\xEF\xBB\xBF\n999\nA comment\n" + Dxf("0 LINE 11 1");
  for (const char* lineEnd : {"\r\n", "\r"}) {
    const std::string text = ReplaceAll(dxf, "\n", lineEnd);
    // The last variant has stray bytes right behind EOF and no line end.
    for (const std::string& file : {text, text + "more\n", text.substr(0, text.find("EOF")) + "EOF\xFF\x1A"})
      EXPECT_EQ(CurvesOf(ReadDxf(file)).size(), 1U);
  }
}

/// An ARC of radius R about a centre that far below (50, 80), sweeping `chord` / R either side of straight up.
std::string ArcBelow(double radius, double chord) {
  const double half = RadToDeg(chord / 2 / radius);
  return Format("0 ARC 10 50 20 {} 40 {} 50 {} 51 {}", 80 - radius, radius, 90 - half, 90 + half);
}

// An arc with its centre beyond 1e9 passes as a line if it hardly leaves its chord. With chord 100
// and radius 2e9 the rise is 50^2 / (2 * 2e9) = 6.25e-7, below the 1e-6 checked here; with chord
// 1000 it is 6.25e-5 and the file is refused.
TEST(DxfReader, AnArcAboutACentreBeyondTheBoundIsTheLineItIsOrIsRefused) {
  for (const std::string& dxf :
       {Dxf(ArcBelow(2e9 + 50, 100)),
        Dxf("0 INSERT 2 A", Section("BLOCKS", "0 BLOCK 2 A " + ArcBelow(2e9, 100) + " 0 ENDBLK"))}) {
    const TCurvePtr curve = CurvesOf(ReadDxf(dxf)).at(0);
    EXPECT_TRUE(Is<TZorLine>(curve) || Is<TZorLine>(curve->Link()));
    EXPECT_NEAR(curve->Length(), 100, 1e-6);
    ExpectBox(curve->GetBoundBox(), {{0, 80}, {100, 80}}, 1e-6);
  }
  // Within the bound, the centre of an arc is kept however far it lies.
  EXPECT_TRUE(Is<TZorArc>(OnlyCurve(ArcBelow(1e9 - 100, 100))));

  // Radius 5e8 is within the bound inside the block, but three times that is 1.5e9, so it is the
  // insert that is refused.
  const std::string scaled = Section("BLOCKS", "0 BLOCK 2 A " + ArcBelow(5e8, 100) + " 0 ENDBLK");
  const std::pair<std::string, std::string> refused[] = {
      {Dxf(ArcBelow(2e9 + 50, 1000)), "line 6: expected an arc whose centre and radius lie within 1e+09 mm"},
      {Dxf("0 INSERT 2 A 41 3 42 3", scaled), "expected an insert whose shapes lie within 1e+09 mm"},
  };
  for (const auto& [dxf, complaint] : refused)
    EXPECT_THAT([&] { ReadDxf(dxf); }, testing::ThrowsMessage<EFileError>(HasSubstr(complaint)));
}

TEST(DxfReader, RefusesWhatItCannotTrustAndNamesTheLine) {
  // B0 holds one line and each further block two inserts of the one before, so B22 stands for 2^22
  // = 4194304 lines in a short file. B40 is refused for its depth instead.
  std::string doubling = "0 BLOCK 2 B0 0 LINE 11 1 0 ENDBLK";
  for (int i = 1; i <= 40; ++i)
    doubling += Format(" 0 BLOCK 2 B{} 0 INSERT 2 B{} 0 INSERT 2 B{} 0 ENDBLK", i, i - 1, i - 1);
  const std::string line = Section("BLOCKS", "0 BLOCK 2 B 0 LINE 11 1 0 ENDBLK");
  const std::pair<std::string, std::string> cases[] = {
      {"", "line 1: the file is empty"},
      {std::string("A Binary DXF\r\n\x1A\0", 16), "binary"},
      {"no\ndrawing\n", "line 1: expected a DXF group code"},
      {Dxf("0 LINE 11 nan"), "line 8: expected a finite number"},
      {Dxf("0 LINE 11 1e999"), "finite"},
      {Dxf("0 LINE 11 1e12"), "line 6: expected an entity within"},
      {Dxf("0 LWPOLYLINE 90 2000000000 10 0 20 0"), "2000000000 vertices"},
      {Dxf("0 SPLINE 71 1 40 0 40 1 40 2 10 0 10 1"), "line 6: expected 4 spline knots"},
      {Dxf("0 SPLINE 71 1 10 0 41 1 10 1 41 0"), "weights"},
      {Dxf("0 LINE 8 " + std::string(2000, 'x')), "at most 1000 bytes"},
      {Dxf("0 INSERT 2 A", Section("BLOCKS", "0 BLOCK 2 A 0 INSERT 2 B 0 ENDBLK 0 BLOCK 2 B 0 INSERT 2 a 0 ENDBLK")),
       "\"A\" holds itself"},
      {Dxf("0 INSERT 2 B 70 2000000000 71 2000000000", line), "at most 1000000 shapes"},
      {Dxf("0 INSERT 2 B22", Section("BLOCKS", doubling)), "at most 1000000 shapes"},
      {Dxf("0 INSERT 2 B40", Section("BLOCKS", doubling)), "nested at most"},
  };
  for (const auto& sample : cases)
    EXPECT_THAT([&] { ReadDxf(sample.first); }, testing::ThrowsMessage<EFileError>(HasSubstr(sample.second)));

  const std::string whole = Dxf("0 INSERT 2 B", line);
  // A file cut short must be refused, not read as a smaller drawing. The loop ends at two bytes
  // below the full size, because a file that lacks just its last line end still closes with a
  // complete EOF.
  for (std::size_t length = 0; length + 1 < whole.size(); ++length)
    EXPECT_THROW(ReadDxf(whole.substr(0, length)), EFileError) << length;
}

}  // namespace
}  // namespace dravik::runner
