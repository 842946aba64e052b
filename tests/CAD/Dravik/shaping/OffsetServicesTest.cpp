/*
 * Tests the two offset services, one that samples curves and one that keeps arcs, with the holder
 * that picks between them, the finder that maps points to an offset and the debug dump. The typed
 * suite states what both services share: CalcOffset returns the main piece and the number of
 * further ones, and CalcAllOffsets appends the pieces to a list. Later tests cover what is
 * particular to one service, such as thinning or arcs in the result. Several depend on global
 * settings, so they keep a TestDrawing alive while they run.
 */
#include "CAD/Dravik/shaping/OffsetServiceExt.h"
#include "CAD/Dravik/shaping/OffsetServiceHolder.h"
#include "CAD/Dravik/shaping/PolyOfst.h"
#include "host/app/AppSystem.h"
#include "host/kernel/Cadcfg.h"
#include "host/runtime/Files.h"
#include "tests/CAD/Dravik/shaping/Contours.h"

namespace dravik::shaping {
namespace {

using namespace test;

constexpr double kTol = 0.05;

// The typed suite builds this fixture anew for each test and service. The tests reach its members
// through this->, because the base class depends on the template parameter.
template <class TService>
class OffsetService : public testing::Test {
 protected:
  TCurveList All(const TCurvePtr& curve, double distance) {
    TCurveList offsets;
    FService.CalcAllOffsets(*curve, distance, kTol, false, offsets);
    return offsets;
  }

  // Declared before the service, so that it is constructed first and destroyed last.
  TestDrawing FDefaultSettings;
  TService FService;
};
using TServices = testing::Types<TCADOffsetService, TCADOffsetServiceExt>;
TYPED_TEST_SUITE(OffsetService, TServices);

TYPED_TEST(OffsetService, GoesOutwardWhateverTheWindingOrKind) {
  // A positive distance grows the contour whichever way it winds. At 5 the square corners give 110
  // * 70 = 7700. Round ones give 6000 + 320 * 5 = 7600 for the rectangle and its sides, and a full
  // disc of 25 pi from the four corners.
  const struct {
    double Distance;
    bool Round;
    double Area;
  } cases[] = {{-5, false, 4500}, {5, false, 7700}, {5, true, 7600 + 25 * kPi}};
  for (const TCurvePtr& source :
       TCurveList{Rectangle(100, 60), Reversed(Rectangle(100, 60)), AsPolyBezier(*Rectangle(100, 60))}) {
    for (const auto& [distance, round, area] : cases) {
      const auto [offset, furtherCount] = this->FService.CalcOffset(*source, distance, kTol, round);
      ASSERT_TRUE(offset && offset->GetIsClosed());
      // The offset keeps the winding of its source, so a clockwise one has a negative area. Round
      // corners get a wider tolerance, since one of the services samples them.
      EXPECT_NEAR(offset->Area(), source->IsClockwise() ? -area : area, round ? 0.02 : 1e-6);
      EXPECT_EQ(furtherCount, 0);
    }
  }
}

TYPED_TEST(OffsetService, GivesEveryPieceOfAContourThatPinchesOff) {
  const TCurvePtr source = Dumbbell();
  const TOffsetResult main = this->FService.CalcOffset(*source, -2, kTol, false);
  EXPECT_NEAR(main.Curve->Area(), 26 * 16, 1e-6);
  EXPECT_EQ(main.FurtherCount, 1);

  // The list already holds the source, and the returned 3 is the size of the whole list, not the
  // number of new pieces. The main piece comes before the smaller one.
  TCurveList offsets{source};
  ASSERT_EQ(this->FService.CalcAllOffsets(*source, -2, kTol, false, offsets), 3);
  EXPECT_NEAR(offsets[2]->Area(), 16 * 16, 1e-6);
}

TYPED_TEST(OffsetService, TakesTheSideOfAnOpenCurveFromItsWinding) {
  // The same three points appear twice, once with a direction set by hand, so that the side must
  // come from the winding reported and not from the points alone.
  const TPolylinePtr pieceOfClockwiseContour = Polyline({{0, 0}, {10, 0}, {10, 10}});
  pieceOfClockwiseContour->SetGivenDirection(true);
  for (const TCurvePtr& source :
       TCurveList{Line({0.1, 0.3}, {17.3, 9.1}), Arc({0, 0}, 20, 0, 90), Arc({0, 0}, 20, 0, -90),
                  Polyline({{0, 0}, {10, 0}, {10, 10}}), pieceOfClockwiseContour}) {
    for (const double distance : {2.0, -2.0}) {
      // A positive distance goes to the side that would be outside if the curve were part of a
      // closed contour: the left of a clockwise one, the right of another. The cross product with
      // the tangent at the start is positive on the left.
      const double toLeft = source->IsClockwise() ? distance : -distance;
      TCurveList offsets = this->All(source, distance);
      ASSERT_EQ(offsets.size(), 1U);
      offsets.push_back(this->FService.CalcOffset(*source, distance, kTol, false).Curve);
      for (const TCurvePtr& offset : offsets)
        EXPECT_NEAR(source->TangentAfter(0).CrossMul(offset->GetStartPoint() - source->GetStartPoint()), toLeft, kTol);
    }
  }
}

TYPED_TEST(OffsetService, GivesNothingWhereNothingIsLeft) {
  // The square and the circle reach only 5 inward, so nothing is left at -6. The others are empty,
  // a single point or without length, and must give a null curve and an empty list instead of
  // failing.
  for (const TCurvePtr& source : TCurveList{Rectangle(10, 10), Circle({0, 0}, 5), Polyline({}), Polyline({{1, 1}}),
                                            Line({1, 1}, {1, 1}), std::make_shared<TZorPolyBezier>()}) {
    EXPECT_EQ(this->FService.CalcOffset(*source, -6, kTol, false).Curve, nullptr);
    EXPECT_TRUE(this->All(source, -6).empty());
  }
}

TEST(PolylineOffset, RejectsASliverOnTheRight) {
  // Both calls would leave a square of 10 by 10. It is returned for the one winding and dropped
  // for the reversed one, so the result here does depend on direction.
  EXPECT_NE(TCADOffsetService().CalcOffset(*Rectangle(100, 100), -45, kTol, false).Curve, nullptr);
  EXPECT_EQ(TCADOffsetService().CalcOffset(*Reversed(Rectangle(100, 100)), -45, kTol, false).Curve, nullptr);
}

TEST(PolylineOffset, KeepsThePieceOfAHookWhereverItLies) {
  // Turning the hook changes the rounding of its coordinates, which must not lose the piece or
  // split it.
  for (int i = 0; i < 20; ++i) {
    const TCurvePtr hook = Polyline({{0, 0}, {0, 3}, {2, 3}, {2, 1.5}, {0.3, 1.5}});
    hook->RotateBy(i, {7, 11});
    TCurveList offsets;
    EXPECT_EQ(TCADOffsetService().CalcAllOffsets(*hook, 2, kTol, true, offsets), 1) << i;
  }
}

TEST(PolylineOffset, StaysAtATolerance0WithinTheThinningOfTheTrueOffset) {
  // Each offset is thinned by a tenth of its distance, at most 0.001, which the distance to a curve's centre magnifies.
  for (const auto& [source, radius] :
       std::vector<std::pair<TCurvePtr, double>>{{Circle({3, 4}, 0.5), 0.5}, {Arc({0, 0}, 100, 10, 90), 100}}) {
    for (const double distance : {1e-3, -0.2, 5.0}) {
      TCurveList offsets;
      ASSERT_EQ(TCADOffsetService().CalcAllOffsets(*source, distance, 0, true, offsets), 1);
      // For the circle of radius 0.5 at distance 5 the thinning is 0.001, magnified by 1 + 5 / 0.5
      // = 11, so with a tenth to spare the reach is 0.0121. For the arc of radius 100 it is only
      // 0.001155.
      const double reach = 1.1 * std::min(std::abs(distance) / 10, 0.001) * (1 + std::abs(distance) / radius);
      for (double param = 0; param <= offsets[0]->EndParam(); param += 0.5) {
        EXPECT_NEAR(source->DistanceTo(offsets[0]->PointAtParam(param)), std::abs(distance), reach)
            << radius << " " << distance << " " << param;
      }
    }
  }
}

TEST(PolylineOffset, ThinsOnlyAMainPieceThatHasSwollen) {
  std::vector<TPoint2D> star;
  // Thirty corners, alternately at 100 and 20, give long spikes, whose round offsets need many
  // points.
  for (int i = 0; i < 30; ++i) star.push_back(TPoint2D::Polar(i % 2 ? 20 : 100, i * kTwoPi / 30));
  const TCurvePtr source = Polygon(star);
  TCurveList all;
  TCADOffsetService().CalcAllOffsets(*source, 0.2, kTol, true, all);
  const TCurvePtr main = TCADOffsetService().CalcOffset(*source, 0.2, kTol, true).Curve;
  // CalcAllOffsets returns the piece with all its points, while CalcOffset thins it to less than
  // half without moving the area by more than 0.02.
  EXPECT_GT(all.at(0)->EndParam(), 800);
  EXPECT_LT(main->EndParam(), 400);
  EXPECT_NEAR(main->Area(), all[0]->Area(), 0.02);
}

TEST(ArcOffset, TakesThePieceThatEnclosesMostAtAnyTolerance) {
  // A square lobe of 5.5 and a round one of radius 3 on a neck 1 wide: inward by 2, a square of 2.27 and a disc of pi,
  // which a coarse sampling would make a triangle of 1.3.
  const double neckEnd = 13 - std::sqrt(8.75);
  const TPolylinePtr source =
      Polygon({{0, 0}, {5.5, 0}, {5.5, 2.25}, {neckEnd, 2.25}, {neckEnd, 3.25}, {5.5, 3.25}, {5.5, 5.5}, {0, 5.5}});
  // A bulge is the tangent of a quarter of the arc's angle. The neck is a chord of 1 in a circle
  // of radius 3, so it takes 2 * asin(0.5 / 3) from the full turn.
  source->SetBulge(3, std::tan((kTwoPi - 2 * std::asin(1.0 / 6)) / 4));
  for (const double tolerance : {1.0, kTol, 0.0}) {
    const TOffsetResult main = TCADOffsetServiceExt().CalcOffset(*source, -2, tolerance, true);
    ASSERT_NE(main.Curve, nullptr);
    EXPECT_NEAR(main.Curve->Area(), kPi, 0.005) << tolerance;
    EXPECT_EQ(main.FurtherCount, 1);
  }
}

TEST(OffsetServiceHolder, KeepsTheImplementationOfItsFirstCall) {
  const TestDrawing defaultSettings;
  TCADOffsetServiceHolder keepingArcs;
  TCADOffsetServiceHolder sampling;
  const TCurvePtr circle = Circle({3, 4}, 10);
  // The first call fixes the implementation, so it has to come before the setting changes. Eight
  // points are four sides and four corner arcs.
  EXPECT_EQ(As<TZorLwPolyline>(keepingArcs.CalcOffset(*Rectangle(9, 9), 1, kTol, true).Curve)->GetPointCount(), 8);
  CADConfig().OffsetConfig.UseArcOffset = false;
  EXPECT_TRUE(keepingArcs.CalcOffset(*circle, 1, kTol, false).Curve->CheckEqual(*Circle({3, 4}, 11), 1e-9));
  // This holder is called for the first time after the change and so gives a sampled polyline.
  EXPECT_TRUE(Is<TZorLwPolyline>(sampling.CalcOffset(*circle, 1, kTol, false).Curve));
}

TEST(OffsetNearest, FollowsTheBisectorOfACorner) {
  const TestDrawing defaultSettings;
  IOffsetNearestFinder& finder = *AppSys().Supports<IOffsetNearestFinder>();
  const std::vector<TPoint2D> angle{{0, 0}, {40, 0}, {40, 20}, {20, 20}, {20, 40}, {0, 40}};
  for (const TCurvePtr& source : TCurveList{Polygon(angle), Reversed(Polygon(angle))}) {
    for (const double distance : {2.0, -2.0}) {
      const TCurvePtr offset = TCADOffsetServiceExt().CalcOffset(*source, distance, kTol, false).Curve;
      // Takes a point of the source to its parameter, asks the finder for the matching parameter
      // on the offset and returns the point there.
      const auto imageOf = [&](TPoint2D point) {
        return offset->PointAtParam(finder.OffsetNearest(*source, offset, source->ParamAtPoint(point), distance));
      };
      EXPECT_TRUE(imageOf({10, 0}).Equals({10, -distance}));
      // The plain nearest point would not do: for the corner (40, 0) moved out by 2, the points
      // (40, -2) and (42, 0) are nearer than the offset corner (42, -2).
      EXPECT_TRUE(imageOf({40, 0}).Equals({40 + distance, -distance}));
      EXPECT_TRUE(imageOf({20, 20}).Equals({20 + distance, 20 + distance}));
    }
  }
}

TEST(OffsetDump, WritesEachPolylineIntoItsFolderWhateverTheDrawingIsCalled) {
  const TestDrawing defaultSettings;
  const std::filesystem::path folder = AppSys().LocateFile("dumps") / "inner";
  CADConfig().OffsetDumpFolder = folder.string();
  const TZorLwPolyline halfDisc({{{0, 0}}, {{10, 0}, 1}}, true);
  TCADOffsetServiceExt service;
  // While dumping is off, not even the folder may be created.
  service.CalcOffset(halfDisc, 1, kTol, false);
  EXPECT_FALSE(DirectoryExists(folder));

  CADConfig().OffsetDebugDump = true;
  // The circle is no polyline and writes no file, so the numbering below still starts at 0.
  service.CalcOffset(*Circle({0, 0}, 5), 1, kTol, false);
  // Only the last part of a drawing's name may enter the file name, whichever separator or drive
  // comes before it, and only the last extension is dropped. Otherwise these names would lead out
  // of the folder.
  for (const char* name : {"", "../../a.dxf", "..\\..\\b.v2.dxf", "/c", "D:d.dxf", "x/.."}) {
    AppSys().SetFileName(name);
    service.CalcOffset(halfDisc, -1.5, kTol, false);
  }
  std::vector<std::string> names;
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    names.push_back(file.path().filename().string());
    EXPECT_THAT(ReadFile(file),
                testing::MatchesRegex("-1.5\n2\n5.0+E-02\nLine 0 0  10 0 \nArc 10 0  0 0 5 [-0-9.e]+ -1\n"));
  }
  const auto file = [](std::string name, int id) {
    return testing::MatchesRegex(Format("{}-[0-9]{{14}}-{}.txt", name, id));
  };
  // The order in which a directory is listed is unspecified, so the names are compared as a set.
  EXPECT_THAT(names, testing::UnorderedElementsAre(file("", 0), file("a", 1), file("b.v2", 2), file("c", 3),
                                                   file("d", 4), file("\\.", 5)));

  // A path that is already a file cannot serve as the folder, and the error reaches the caller of
  // CalcOffset.
  CADConfig().OffsetDumpFolder = (folder / names.at(0)).string();
  EXPECT_THROW(service.CalcOffset(halfDisc, 1, kTol, false), EFileError);
}

}  // namespace
}  // namespace dravik::shaping
