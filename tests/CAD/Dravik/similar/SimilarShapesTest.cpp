#include <gtest/gtest.h>

#include "CAD/Dravik/similar/SimilarShapes.h"
#include "host/kernel/ZorPoint.h"
#include "host/kernel/ZorText.h"
#include "tests/CAD/Dravik/countersink/Fixtures.h"
#include "tests/kit/Shapes.h"

namespace dravik::similar {
namespace {

using namespace test;
using countersink::PrmOf;
using countersink::TZorCountersink;

TShapePtr Copy(const TShapePtr& shape, double angle, bool reverse = false) {
  TShapePtr copy = CloneOf(shape);
  copy->RotateBy(angle, {3, 4});
  copy->TranslateBy({100, -50});
  if (reverse) copy->ReverseDir();
  return copy;
}

bool AreSimilar(const TShapePtr& reference, const TShapePtr& candidate, const TSimilarityRule& rule = {}) {
  return !TCADSimilarShapes(rule).GetSimilarShapes(reference, {candidate}).empty();
}

TPolylinePtr Hook(bool closed) {
  return std::make_shared<TZorLwPolyline>(
      std::vector<TZorPolyPoint>{{{1, 2}, 0.3}, {{31, 2}}, {{31, 12}, -0.2}, {{8, 25}}}, closed);
}

TShapePtr Text(std::string text, double height = 5) {
  return std::make_shared<TZorText>(std::move(text), TPoint2D{1, 2}, height);
}

TEST(SimilarShapes, TheTransformCarriesTheReferenceOntoEachCopyThatTheRuleAdmits) {
  struct TCase {
    TShapePtr Shape;
    bool HasDirection;
  };
  const TCase cases[] = {{Circle({1, 2}, 5), true},
                         {Arc({1, 2}, 5, 20, 100), true},
                         {Hook(false), true},
                         {Hook(true), true},
                         {AsPolyBezier(*Hook(false)), true},
                         {AsPolyBezier(*Hook(true)), true},
                         {Line({1, 2}, {9, 5}), false},
                         {Block({Hook(true)})->NewInsert({7, 8}, 0.4), false},
                         {Text("A"), false}};
  for (const auto& [shape, hasDirection] : cases) {
    for (const double angle : {0.0, 0.7, 4.0}) {
      for (const bool reverse : {false, hasDirection}) {
        SCOPED_TRACE(testing::Message() << shape->ToString() << ", angle " << angle << ", reverse " << reverse);
        const TShapePtr copy = Copy(shape, angle, reverse);
        const auto records = TCADSimilarShapes({}).GetSimilarRecords(shape, {copy});
        ASSERT_EQ(records.size(), 1U);
        EXPECT_EQ(records[0].Shape, copy);
        EXPECT_EQ(records[0].Reverse, reverse);
        const TPoint2D image = shape->GetStartPoint().RotateBy(records[0].Rotation) + records[0].Translation;
        EXPECT_TRUE(image.Equals(reverse ? copy->GetEndPoint() : copy->GetStartPoint()));
        EXPECT_TRUE(IsSameAngle(records[0].Rotation, angle, 1e-9));

        const bool isArc = Is<TZorArc>(shape);
        EXPECT_EQ(AreSimilar(shape, copy, {.CoAng = true}), angle == 0 || isArc);
        EXPECT_EQ(AreSimilar(shape, copy, {.CoDir = true}), !reverse && (angle == 0 || !isArc));
      }
    }
  }
}

TEST(SimilarShapes, AReversedPolyBezierThatIsOnlyMovedGivesThatMove) {
  const TShapePtr curve = AsPolyBezier(*Hook(false));
  const auto records = TCADSimilarShapes({.CoAng = true}).GetSimilarRecords(curve, {Copy(curve, 0, true)});
  EXPECT_TRUE(records.at(0).Translation.Equals({100, -50}));
}

TEST(SimilarShapes, TellsLikeFromUnlike) {
  const TBlockPtr block = Block({Hook(true)});
  const auto sink = [](double diameter, const char* name, const char* config) {
    return TZorCountersink::Make({}, PrmOf({{diameter, 1}, {9, 17}}, name, config));
  };
  const TPolylinePtr flatterHook = Hook(true);
  flatterHook->SetBulge(2, -0.19);
  const std::tuple<const char*, TShapePtr, TShapePtr, bool> cases[] = {
      {"points", std::make_shared<TZorPoint>(), std::make_shared<TZorPoint>(TPoint2D{5, 5}), true},
      {"other start", Polygon({{0, 0}, {9, 0}, {0, 4}}), Polygon({{9, 0}, {0, 4}, {0, 0}}), true},
      {"other start, open", Polyline({{0, 0}, {9, 0}, {0, 4}, {0, 0}}), Polyline({{9, 0}, {0, 4}, {0, 0}, {9, 0}}),
       false},
      {"repeated vertex", Polygon({{0, 0}, {9, 0}, {9, 1e-7}, {0, 4}}), Polygon({{0, 0}, {0, 0}, {9, 0}, {0, 4}}),
       true},
      {"rhombus", Rectangle(5, 5), Polygon({{0, 0}, {5, 0}, {8, 4}, {3, 4}}), false},
      {"bulge", Hook(true), flatterHook, false},
      {"no segments", Polyline({{0, 0}}), Polyline({{1, 1}}), false},
      {"no cubics", std::make_shared<TZorPolyBezier>(), std::make_shared<TZorPolyBezier>(), false},
      {"other cubics", AsPolyBezier(*Hook(true)), AsPolyBezier(*flatterHook), false},
      {"class", Line({0, 0}, {5, 0}), Polyline({{0, 0}, {5, 0}}), false},
      {"radius", Circle({}, 5), Circle({}, 5.01), false},
      {"sweep", Arc({}, 5, 0, 90), Arc({}, 5, 0, 91), false},
      {"other block", block->NewInsert({}), Block({Hook(true)})->NewInsert({}), false},
      {"mirrored insert", block->NewInsert({}), block->NewInsert({}, 0, -1, 1), false},
      {"wording", Text("A"), Text("B"), false},
      {"text height", Text("A"), Text("A", 6), false},
      {"countersinks", sink(4, "M4", "A"), Copy(sink(4, "M4", "A"), 1), true},
      {"configuration", sink(4, "M4", "A"), sink(4, "M4", "B"), false},
      {"size name", sink(4, "M4", "A"), sink(4, "m4", "A"), false},
      {"first circle", sink(4, "M4", "A"), sink(5, "M4", "A"), false},
      {"no reference", nullptr, Circle({}, 5), false}};
  for (const auto& [name, reference, candidate, similar] : cases)
    EXPECT_EQ(AreSimilar(reference, candidate), similar) << name;
}

TEST(SimilarShapes, LongerSidesMustPointMoreExactlyAndLinesIgnoreTheTolerance) {
  const auto bent = [](double length, double angle) {
    return Polyline({{-5, 0}, {0, 0}, TPoint2D::Polar(length, 1 + angle)});
  };
  const TSimilarityRule rule{.CoDir = true, .Tol = kPi / 180};
  EXPECT_TRUE(AreSimilar(bent(10, 0), bent(10.01, 0.0002), rule));
  EXPECT_FALSE(AreSimilar(bent(20, 0), bent(20, 0.0002), rule));
  EXPECT_FALSE(AreSimilar(Line({}, {5, 0}), Line({}, {5.001, 0}), rule));
}

TEST(SimilarShapes, AnOrientationJustBelowAFullTurnIsThatOfNoTurn) {
  for (const TShapePtr& shape : TZorShapeList{Line({}, {5, 0}), Rectangle(5, 3), Circle({}, 5)})
    EXPECT_TRUE(AreSimilar(shape, Copy(shape, -1e-9), {.CoAng = true})) << shape->ToString();
}

TEST(SimilarShapes, SameClockwiseJudgesStrokesByDirectionAndOtherCurvesByWinding) {
  const std::tuple<TShapePtr, double, bool, bool> cases[] = {{Line({}, {5, 0}), 1, false, true},
                                                             {Line({}, {5, 0}), kPi, false, false},
                                                             {Polyline({{}, {5, 0}}), 2, false, false},
                                                             {Hook(true), 2, false, true},
                                                             {Hook(true), 0, true, false},
                                                             {Text("A"), 0, false, false}};
  for (const auto& [shape, angle, reverse, found] : cases) {
    EXPECT_EQ(TCADSimilarShapes({}).GetSimilarRecords(shape, {Copy(shape, angle, reverse)}, true).empty(), !found)
        << shape->ToString() << ' ' << angle;
  }
}

}  // namespace
}  // namespace dravik::similar
