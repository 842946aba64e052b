/*
 * Exercises how closed curves are sorted by which lies inside which, and what is built on that:
 * alternating fill, marking outlines and holes, and gathering each outline with its contents into
 * an insert. The last test covers the crossings of a line with curves and of a curve with itself.
 * Nesting goes by the real contour, so shapes in a notch count as outside.
 */
#include <gtest/gtest.h>

#include "host/kernel/CADDocument.h"
#include "host/kernel/ContourNesting.h"
#include "host/kernel/Intersection.h"
#include "host/kernel/ZorCircle.h"
#include "host/kernel/ZorInsert.h"
#include "host/kernel/ZorLine.h"
#include "host/kernel/ZorLwPolyline.h"
#include "host/kernel/ZorShapeTree.h"

namespace dravik {
namespace {

TCurvePtr Ring(double radius, TPoint2D center = {}) { return std::make_shared<TZorCircle>(center, radius); }

TCurvePtr Closed(std::vector<TZorPolyPoint> points) {
  return std::make_shared<TZorLwPolyline>(std::move(points), true);
}

TEST(ShapeTree, GoesByTheContourNotByTheBoxAndCoincidingContoursAreSiblings) {
  const TCurvePtr hook = Closed({{{0, 0}}, {{30, 0}}, {{30, 10}}, {{10, 10}}, {{10, 30}}, {{0, 30}}});
  const TZorShapeList shapes{Ring(3, {20, 20}), Ring(5, {5, 5}), hook, Ring(5, {5, 5}),
                             std::make_shared<TZorLine>(TPoint2D{0, 20}, TPoint2D{10, 20})};
  // Each entry is the index of the innermost enclosing shape, or -1. The first ring lies in the
  // box of the hook but in its notch. The two equal rings don't enclose each other, and the line
  // counts as inside though both its ends touch the contour.
  EXPECT_EQ(EnclosingShapes(shapes), (std::vector{-1, 2, -1, 2, 2}));
}

TEST(ShapeTree, MayBeAsDeepAsTheListIsLong) {
  TZorShapeList rings;
  for (int i = 0; i < 40'000; ++i) rings.push_back(Ring(1 + 0.1 * i));
  TZorShapeTree::CreateTree(rings).SetFill(true);
  // The outermost ring, index 39999, is filled and the fill alternates inward, so odd indices are
  // filled. A walk that recursed once per level would go 40,000 calls deep.
  for (int i = 0; i < CountOf(rings); ++i) ASSERT_EQ(As<TZorCurve>(rings[i])->GetIsFill(), i % 2 == 1) << i;
}

TEST(ContourNesting, MarksByDepthAndGathersEachOutlineWithItsOwnContents) {
  TCADDocument document;
  TZorShapes& shapes = document.Drawing().GetShapes();
  const TCurveList rings{Ring(50), Ring(10), Ring(40), Ring(20), Ring(45)};
  // A curve on this port is left out of the depth count. Ring 40 therefore lies one level below 50
  // and is a hole, and ring 20 is an outline again.
  rings[4]->SetChannelPort(kMarkPort);
  for (const TCurvePtr& ring : rings) shapes.Add(ring);
  const auto bore = std::make_shared<TZorBlock>();
  bore->GetShapes().Add(Ring(1));
  // Spans 14 to 16 from the centre, so it lies outside ring 10 but within ring 20 and goes to the
  // second part.
  const TInsertPtr placedBore = bore->NewInsert({0, 15});
  shapes.Add(placedBore);
  shapes.Add(std::make_shared<TZorLine>(TPoint2D{60, 0}, TPoint2D{70, 0}));

  MarkOutlinesAndHoles(shapes);
  for (int i = 0; i < CountOf(rings); ++i) {
    const bool isOutline = i == 0 || i == 3;
    EXPECT_EQ(rings[i]->GetIsFill(), isOutline) << i;
    EXPECT_EQ(rings[i]->GetKind(), isOutline ? kOutlineKind : 0) << i;
  }
  EXPECT_FALSE(placedBore->IsPart());

  const auto parts = MakeParts(document.Drawing());
  ASSERT_EQ(parts.size(), 2U);
  // Two parts and the stray line remain.
  EXPECT_EQ(shapes.GetCount(), 3);
  EXPECT_EQ(parts[0]->GetShapeCount(), 3);
  EXPECT_EQ(parts[1]->GetShapeCount(), 3);
  EXPECT_EQ(parts[1]->GetShapes().All().back(), parts[1]->GetBound());
  EXPECT_EQ(parts[1]->GetStartPoint(), (TPoint2D{-20, -20}));
}

TEST(ContourNesting, AnOutlineDrawnWithTabsStillHasHoles) {
  // The tab is the gap left at both corners where the two open halves nearly meet. At 0.5 it is
  // bridged and the bore becomes a hole; at 3 the halves enclose nothing and the bore is an
  // outline itself.
  for (const double tab : {0.5, 3.0}) {
    const auto lower =
        std::make_shared<TZorLwPolyline>(std::vector<TZorPolyPoint>{{{0, 0}}, {{30, 0}}, {{30, 20 - tab}}});
    const auto upper = std::make_shared<TZorLwPolyline>(std::vector<TZorPolyPoint>{{{0, tab}}, {{0, 20}}, {{30, 20}}});
    const TCurvePtr bore = Ring(3, {15, 10});
    TZorShapes shapes({lower, upper, bore});
    MarkOutlinesAndHoles(shapes);
    EXPECT_EQ(bore->GetIsFill(), tab > 1);
    // The halves run in opposite senses round the same contour, so the scrap lies right of one and
    // left of the other.
    EXPECT_EQ(lower->IsScrapOnRight() && !upper->IsScrapOnRight(), tab < 1);
    EXPECT_FALSE(lower->GetIsClosed());
  }
}

TEST(LineCrossings, AVertexOrTangencyCountsOnceAndAnOverlapGivesItsEnds) {
  // The seam lies in the middle of the bottom side.
  const TCurvePtr square = Closed({{{5, 0}}, {{10, 0}}, {{10, 10}}, {{0, 10}}, {{0, 0}}});
  const TCurvePtr circle = Ring(2, {5, 2});
  // The first line overlaps the bottom side from 0.5 to 1 and touches the circle at 0.75. The
  // second meets the seam, then the circle at its bottom and top. The third grazes a corner, and
  // the last has no length.
  const struct {
    TLine2D Line;
    std::vector<double> Params;
  } cases[] = {{{{-10, 0}, {10, 0}}, {0.5, 0.75, 1}},
               {{{5, -5}, {5, 5}}, {0.5, 0.5, 0.9}},
               {{{5, 15}, {15, 5}}, {0.5}},
               {{{5, 0}, {5, 0}}, {}}};
  for (const auto& [line, params] : cases) {
    TZorLineShapeIntersects crossings;
    crossings.CheckIntersect(square, line);
    crossings.CheckIntersect(circle, line);
    ASSERT_EQ(crossings.Items.size(), params.size());
    for (int i = 0; i < CountOf(params); ++i) {
      const TZorLineShapeIntersect& crossing = crossings.Items[i];
      EXPECT_NEAR(crossing.ParamOnLine, params[i], 1e-9);
      EXPECT_TRUE(crossing.Shape->PointAtParam(crossing.ParamOnShape).Equals(line.EvalPoint(params[i])));
    }
  }
  // These are not plain numbers of crossings: a simple square already yields 2, and the bow tie,
  // which crosses itself once, yields 2 more.
  EXPECT_EQ(TZorCurveIntersects::CalcSelfIntersect(*square).size(), 2U);
  EXPECT_EQ(TZorCurveIntersects::CalcSelfIntersect(*circle).size(), 0U);
  EXPECT_EQ(TZorCurveIntersects::CalcSelfIntersect(*Closed({{{0, 0}}, {{9, 9}}, {{9, 0}}, {{0, 9}}})).size(), 4U);
}

}  // namespace
}  // namespace dravik
