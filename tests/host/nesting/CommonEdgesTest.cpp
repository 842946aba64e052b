/*
 * Finds the stretches that cut outlines of different parts have in common, plans one path for each
 * group of parts joined by such stretches, and puts the plan into a drawing. FindCommonEdges works
 * on pairs of parts and yields a course that is a line, a circle or an arc. PlanCommonLines builds
 * groups from parts and asks a path generator for each group's path, leaving the drawing as it is.
 * Only the command, run by the drawing's command manager, changes the drawing, and it must undo
 * and redo exactly.
 */
#include <gmock/gmock.h>

#include "host/kernel/VyCoedgeNode.h"
#include "host/nesting/CalcCoedge.h"
#include "host/nesting/CommonLinePlan.h"
#include "host/view/CoedgeGroupsCmd.h"
#include "tests/kit/CommonLines.h"
#include "tests/kit/TestDrawing.h"

namespace dravik {
namespace {

using namespace test;
using testing::ElementsAre;

TShapePtr PartOf(const TCurvePtr& curve) { return Part(Outline(curve)); }

TCurvePtr OnPort(TCurvePtr curve, int port) {
  curve->SetChannelPort(port);
  return curve;
}

// The course is a variant, so each kind is turned into a TLABSegline, which measures lines,
// circles and arcs alike. The lengths keep the order in which the edges were found.
std::vector<double> EdgeLengths(const TZorShapeList& parts) {
  std::vector<double> lengths;
  for (const TCommonEdge& edge : FindCommonEdges(parts)) {
    lengths.push_back(std::visit([](const auto& course) { return TLABSegline(course).Length(); }, edge.Course));
  }
  return lengths;
}

TEST(CommonEdges, AreTheOverlapsOfLinesAndArcs) {
  const TCurvePtr square = Rectangle(50, 50);
  // On a radius of 10, an arc of one degree has the length DegToRad(10), so the arc cases can
  // state their overlaps in degrees.
  const double degree = DegToRad(10);
  const struct {
    const char* Name;
    TCurvePtr First;
    TCurvePtr Second;
    std::vector<double> Lengths;
  } cases[] = {
      {"part of a side", square, Rectangle({50, 30}, {90, 90}), {20}},
      {"within the tolerance", square, Rectangle({50.002, 0}, {90, 50}), {50}},
      {"beyond it", square, Rectangle({50.004, 0}, {90, 50}), {}},
      {"a corner", square, Rectangle({50, 49.9995}, {90, 90}), {}},
      {"a side that leans away", square, Polygon({{50, 0}, {90, 0}, {50.1, 50}}), {}},
      {"straight Beziers", square, AsPolyBezier(*Rectangle({50, 10}, {90, 40})), {30}},
      {"a mark", square, OnPort(Rectangle({50, 0}, {90, 50}), kMarkPort), {}},
      {"uncut", OnPort(Rectangle(50, 50), kUncutPort), OnPort(Rectangle({50, 0}, {90, 50}), kUncutPort), {}},
      {"opposed arcs", Arc({}, 10, -30, 90), Arc({}, 10, 100, -80), {40 * degree}},
      {"both ends of arcs", Arc({}, 10, 0, -300), Arc({}, 10, -20, 110), {20 * degree, 30 * degree}},
      {"an arc across a circle's seam", Circle({}, 10), Arc({}, 10, -45, 90), {90 * degree}},
      {"another radius", Circle({}, 10), Circle({}, 10.01), {}},
  };
  for (const auto& [name, first, second, lengths] : cases) {
    // Pointwise also compares the number of edges, so an empty list demands that none is found.
    EXPECT_THAT(EdgeLengths({PartOf(first), PartOf(second)}), testing::Pointwise(testing::DoubleNear(1e-6), lengths))
        << name;
  }
}

TEST(CommonEdges, FollowTheToolPathsAndGiveNoStretchTwice) {
  const auto compensated = [](TPoint2D min, TPoint2D max) {
    const TCurvePtr outline = Rectangle(min, max);
    outline->SetCompensation({1, 0, TCompensationStyle::Outward});
    return PartOf(outline);
  };
  // The outlines stand 2 apart, but each tool path runs 1 outside its outline, so both meet at X
  // 50. The paths also reach 1 below the parts, hence the start at Y -1.
  const TZorShapeList parts{compensated({0, 0}, {49, 50}), compensated({51, 0}, {90, 50})};
  const std::vector<TCommonEdge> edges = FindCommonEdges(parts);
  ASSERT_EQ(edges.size(), 1U);
  EXPECT_EQ(edges[0].CurveB, As<TZorInsert>(parts[1])->GetBound());
  EXPECT_TRUE(std::get<TLine2D>(edges[0].Course).StartPt.Equals({50, -1}));

  const TCurvePtr line = Line({0, 0}, {30, 0});
  // Three equal lines form three pairs, yet the one stretch of 30 must be reported once.
  EXPECT_THAT(EdgeLengths({PartOf(line), PartOf(line), PartOf(line)}), ElementsAre(30));
}

TEST(CommonEdges, TheHoleIsSideBOfACircleInEitherOrder) {
  const TShapePtr disc = PartOf(Circle({50, 50}, 20));
  const TShapePtr frame = Part(Outline(Rectangle(100, 100)), {Circle({50, 50}, 20)});
  for (const TZorShapeList& parts : {TZorShapeList{disc, frame}, TZorShapeList{frame, disc}}) {
    const std::vector<TCommonEdge> edges = FindCommonEdges(parts);
    ASSERT_EQ(edges.size(), 1U);
    EXPECT_TRUE(std::holds_alternative<TCircle2D>(edges[0].Course));
    // The frame has to be side B whether it comes first or second in the list, so code may rely on
    // B to find the hole.
    EXPECT_EQ(parts[edges[0].PartB], frame);
  }
}

/// Notes the neighbours that each group is given, and makes nothing.
struct TNeighbourRecorder : IPathGenerator {
  TFields Settings() override { return {}; }
  TCommonLinePath Run(const TCommonLineGroup& group) const override {
    Neighbours.push_back(group.Neighbours);
    return {};
  }
  // Run is const, so the record it keeps has to be mutable.
  mutable std::vector<TZorShapeList> Neighbours;
};

TEST(CommonLinePlan, GivesEachGroupTheOtherPartsAsItsNeighbours) {
  const TZorShapeList parts = RectangleParts({{{0, 0}, {10, 10}}, {{10, 0}, {20, 10}}, {{50, 0}, {60, 10}}});
  const TInsertPtr unselected = Part(Outline(Rectangle({0, 11}, {20, 20})));
  TZorShapeList all = parts;
  all.push_back(unselected);
  TNeighbourRecorder recorder;
  PlanCommonLines(parts, recorder, {}, all);
  // Only the first two parts touch, at X 10. The third shares no edge and so causes no run of its
  // own, but it does count as a neighbour, as does the part that was not selected.
  ASSERT_EQ(recorder.Neighbours.size(), 1U);
  EXPECT_THAT(recorder.Neighbours[0], ElementsAre(parts[2], unselected));
}

TEST(CommonLinePlan, MakesANodeOfEachConnectedGroupAndUndoes) {
  const TZorShapeList parts = RectangleParts(
      {{{0, 0}, {10, 10}}, {{50, 0}, {60, 10}}, {{90, 0}, {99, 10}}, {{10, 0}, {30, 10}}, {{60, 0}, {70, 10}}});
  TestDrawing drawing(parts);
  const std::string before = drawing.Xml();
  const auto generator = NewPathGenerator("TSinglePartChecker");
  const std::vector<TPlannedGroup> groups = PlanCommonLines(parts, *generator);
  ASSERT_EQ(groups.size(), 2U);
  // Parts 0 and 3 meet at X 10, parts 1 and 4 at X 60, and part 2 stays alone. Groups come in the
  // order of their first members.
  EXPECT_THAT(groups[0].Members, ElementsAre(parts[0], parts[3]));
  EXPECT_THAT(groups[1].Members, ElementsAre(parts[1], parts[4]));
  EXPECT_EQ(drawing.Xml(), before);

  const auto command = std::make_shared<TCADCoedgeGroupsCmd>();
  for (const TPlannedGroup& group : groups) command->AddGroup(group.Members, group.Path.Shapes);
  drawing.View().CommandManager().BeginCommand(command);
  const std::string after = drawing.Xml();
  // The outlines measure 40 and 60; with the shared side of 10 cut once, 90 remain.
  EXPECT_NEAR(TotalLength(parts[3]->GetNode()->GetCurves()), 90, 1e-9);
  // Parts that already belong to a node are not grouped again.
  EXPECT_TRUE(PlanCommonLines(parts, *generator).empty());

  std::vector<TLine2D> lines;
  std::vector<TCircle2D> circles;
  std::vector<TArc2D> arcs;
  TCalcCoedge().CalcCoedge(*parts[4]->GetNode(), lines, circles, arcs);
  EXPECT_THAT(lines, ElementsAre(TLine2D{{60, 0}, {60, 10}}));

  EXPECT_EQ(drawing.Undo().Xml(), before);
  EXPECT_EQ(drawing.Redo().Xml(), after);
}

}  // namespace
}  // namespace dravik
