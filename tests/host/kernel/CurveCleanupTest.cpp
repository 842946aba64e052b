/*
 * Cleans sample curves of too-short and collinear segments, merges parameter intervals, and checks
 * what is left. InBothClasses gives one outline as a polyline and as cubics, and both must come
 * out with the same counts and lengths. Two tests clean a result again and expect nothing more to
 * be removed.
 */
#include "host/kernel/CurveCleanup.h"
#include "host/kernel/SegIntervalList.h"
#include "tests/host/kernel/CurveSamples.h"

namespace dravik::samples {
namespace {

std::vector<std::shared_ptr<TZorPolyCurve>> InBothClasses(const std::vector<TPoint2D>& points, bool closed) {
  const TPolylinePtr polyline = Polyline(points, closed);
  const auto bezier = std::make_shared<TZorPolyBezier>();
  bezier->ConnectWith(*polyline);
  bezier->SetClosed(closed);
  return {polyline, bezier};
}

TEST(CurveCleanup, ShortSegmentsGoAndTheTechnologyStaysOnItsPass) {
  for (const auto& curve : InBothClasses({{0, 0}, {0, 0}, {10, 0}, {10.0005, 0}, {4, 0}, {4, 5}, {4, 5.0005}}, false)) {
    curve->SetLeadIn({TLeadKind::Line, 1, 5});
    // The path doubles back along the x axis: length 12 is about x = 8 on the return pass, a place
    // already crossed at length 8. Searching by nearest point could land on the first pass.
    curve->AddMicroConnect(curve->ParamAtLength(12), 1);
    const TCurvePtr cleaned = RemoveCompressPoint(*curve, 0.001);
    ASSERT_TRUE(cleaned);
    EXPECT_EQ(curve->EndParam(), 6);
    EXPECT_EQ(cleaned->EndParam(), 3);
    EXPECT_EQ(cleaned->GetEndPoint(), curve->GetEndPoint());
    EXPECT_EQ(cleaned->GetLeadIn(), curve->GetLeadIn());
    EXPECT_NEAR(cleaned->LengthAtParam(cleaned->GetMiconList().at(0).StartParam), 12, 0.002);
    EXPECT_FALSE(RemoveCompressPoint(*cleaned, 0.001));
  }
  for (const bool closed : {false, true}) {
    for (const auto& speck : InBothClasses({{0, 0}, {0.0005, 0}, {0, 0.0005}}, closed))
      EXPECT_EQ(RemoveCompressPoint(*speck, 0.001)->EndParam(), 0);
  }
}

TEST(CurveCleanup, TheSurvivingSegmentKeepsItsBulge) {
  // A bulge belongs to the segment that leaves its vertex, so of the two points at (10, 0) the
  // second must survive.
  const auto half =
      std::make_shared<TZorLwPolyline>(std::vector<TZorPolyPoint>{{{0, 0}}, {{10, 0}}, {{10, 0}, 1}, {{0, 0}}});
  CheckNosetoTail(*half);
  EXPECT_TRUE(half->GetIsClosed());
  EXPECT_EQ(half->Points(), (std::vector<TZorPolyPoint>{{{0, 0}}, {{10, 0}, 1}}));
}

TEST(CurveCleanup, CollinearRunsMergeAcrossTheSeamButSpikesStay) {
  // Merging over the seam removes the vertex (40, 0), yet the path still starts there, now inside
  // a segment.
  const std::vector<TPoint2D> outline{{40, 0},   {70, 0.005}, {100, 0}, {105, 0}, {100, 0},
                                      {100, 60}, {0, 60},     {0, 0},   {20, 0}};
  for (const auto& curve : InBothClasses(outline, true)) {
    curve->AddMicroConnect(5.5, 2);
    EXPECT_TRUE(RemoveColinear(*curve, 0.01));
    EXPECT_EQ(curve->EndParam(), 5);
    EXPECT_NEAR(curve->Length(), 330, 1e-6);
    EXPECT_TRUE(IsAt(curve->GetPathStart(), {40, 0}));
    EXPECT_TRUE(IsAt(curve->PointAtParam(curve->GetMiconList().at(0).EndParam), {48, 60}));
    EXPECT_FALSE(RemoveColinear(*curve, 0.01));
  }
}

TEST(CurveCleanup, AGentleBendIsNotStraightenedBitByBit) {
  std::vector<TPoint2D> points;
  // Two steps bulge only 0.0002 from their chord, but the whole bend bulges about 2, so comparing
  // neighbours alone would flatten it.
  for (int i = 0; i <= 200; ++i) points.push_back(TPoint2D::Polar(100, i * 0.002));
  const TPolylinePtr bend = Polyline(points);
  EXPECT_TRUE(RemoveColinear(*bend, 0.01));
  for (const TPoint2D point : points) EXPECT_LE(bend->DistanceTo(point), 0.01);
}

TEST(SegIntervalList, MergesAndGivesTheComplementInOrder) {
  TSegIntervalList list;
  // Reversed {1, 0.5} counts as 0.5 to 1, empty {1.5, 1.5} splits nothing, and the touching
  // intervals join into 2 to 3.5.
  for (const auto& [start, end] :
       std::vector<TSegInterval>{{3, 3.5}, {1, 0.5}, {2, 2.5}, {2.25, 3}, {1.5, 1.5}, {5, 9}})
    list.AddSeg(start, end);
  EXPECT_EQ(list.GetComplement(0, 4), (std::vector<TSegInterval>{{0, 0.5}, {1, 2}, {3.5, 4}}));
  EXPECT_TRUE(list.GetComplement(2, 3.5).empty());
}

}  // namespace
}  // namespace dravik::samples
