/*
 * Checks boolean operations, offsets and path conversion on integer paths, mostly by the area of
 * the result. Coordinates are multiplied by kScale on the way in and divided by it in AreaOf, so
 * expected areas are in plain units. Holes count as negative area.
 */
#include <gtest/gtest.h>

#include "host/geometry/Clipper.h"

namespace dravik {
namespace {

constexpr double kScale = 1e8;

TPath64 Square(double low, double high) {
  return TPathUtils::CreatePath(TVPolyline2D::FromRect({{low, low}, {high, high}}), kScale);
}

double AreaOf(const TPaths64& paths) {
  double area = 0;
  for (const TPath64& path : paths) area += TPathUtils::CreatePolyline(path, kScale).Area();
  return area;
}

TEST(Clipper, EachOperationIsTheOneNamed) {
  TClipper clipper;
  clipper.AddPath(Square(0, 20), TPathType::Subject);
  clipper.AddPath(Square(10, 40), TPathType::Clip);
  // The squares cover 400 and 900 and share 100, so each operation gives a different area. Execute
  // must keep the paths for the next call.
  EXPECT_EQ(AreaOf(clipper.Execute(TClipType::Intersection)), 100);
  EXPECT_EQ(AreaOf(clipper.Execute(TClipType::Union)), 1200);
  EXPECT_EQ(AreaOf(clipper.Execute(TClipType::Difference)), 300);
  EXPECT_EQ(AreaOf(clipper.Execute(TClipType::Xor)), 1100);

  TClipper clipsOnly;
  clipsOnly.AddPaths({Square(0, 20), Square(10, 30), {}, {{1, 1}, {2, 2}}}, TPathType::Clip);
  EXPECT_EQ(AreaOf(clipsOnly.Execute(TClipType::Union)), 700);
  // The last argument rules the clip paths: even-odd drops the shared 100 from both squares, 800 -
  // 200.
  EXPECT_EQ(AreaOf(clipsOnly.Execute(TClipType::Union, TFillRule::NonZero, TFillRule::EvenOdd)), 600);
  EXPECT_TRUE(TClipper().Execute(TClipType::Union).empty());
}

TEST(Clipper, OffsetsWithEachJoinAndEnd) {
  const auto offset = [](const TPath64& path, TJoinType join, TEndType end) {
    TClipperOffset tool(5000, 1e-5 * kScale);
    tool.AddPath(path, join, end);
    return tool;
  };
  EXPECT_NEAR(AreaOf(offset(Square(0, 10), TJoinType::Miter, TEndType::Polygon).Execute(kScale)), 144, 1e-6);
  EXPECT_NEAR(AreaOf(offset(Square(0, 10), TJoinType::Round, TEndType::Polygon).Execute(kScale)), 140 + kPi, 1e-3);
  EXPECT_TRUE(offset(Square(0, 10), TJoinType::Round, TEndType::Polygon).Execute(-6 * kScale).empty());
  const TPath64 corner = TPathUtils::CreatePath({{{0, 0}, {10, 0}, {10, 10}}}, kScale);
  // A strip 4 wide: 12 x 4 along the bottom plus 4 x 8 up the side.
  EXPECT_NEAR(AreaOf(offset(corner, TJoinType::Miter, TEndType::Butt).ExecuteTopLevel(2 * kScale)), 80, 1e-6);
  const TClipperOffset frame = offset(Square(0, 10), TJoinType::Miter, TEndType::Square);
  // Execute keeps the hole of 8 x 8, while ExecuteTopLevel returns just the outer 12 x 12.
  EXPECT_NEAR(AreaOf(frame.Execute(kScale)), 144 - 64, 1e-6);
  EXPECT_NEAR(AreaOf(frame.ExecuteTopLevel(kScale)), 144, 1e-6);
  EXPECT_TRUE(offset({}, TJoinType::Miter, TEndType::Butt).ExecuteTopLevel(kScale).empty());
  EXPECT_THROW(frame.Execute(std::nan("")), ERangeError);
}

TEST(Clipper, PathsAreRoundedCheckedAndNormalised) {
  // Ties round to even: 0.25 * 2 = 0.5 becomes 0 and 1.5 becomes 2.
  EXPECT_EQ(TPathUtils::CreatePath({{{0.25, 0.75}, {-1.4, 1.4}}}, 2), (TPath64{{0, 2}, {-3, 3}}));
  // 5e10 * 1e8 = 5e18 would fit in 64 bits, yet is refused.
  EXPECT_THROW(Square(0, 5e10), ERangeError);
  EXPECT_THROW(TPathUtils::CreatePath({{{std::nan(""), 0}}}, 1), ERangeError);
  const TPaths64 paths{{{4, 0}, {4, 0}, {0, 3}, {0, 0}, {4, 0}}, {{1, 1}, {9, -2}}, {}};
  EXPECT_EQ(NormalizePaths(paths), (TPaths64{{{0, 0}, {4, 0}, {0, 3}}}));
  EXPECT_EQ(TPathUtils::BoundBox(paths).Min, (TPoint64{0, -2}));
  EXPECT_EQ(TPathUtils::BoundBox(paths).Width(), 9);
}

}  // namespace
}  // namespace dravik
