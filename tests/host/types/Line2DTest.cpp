/*
 * Checks how two line segments relate, where they meet, and whether one meets a box. A table pairs
 * one base line with others and states both the meeting and the overlap; the remaining tests
 * demand exact coordinates and probe a box corner.
 */
#include <gtest/gtest.h>

#include "host/types/Line2D.h"

namespace dravik {
namespace {

TEST(Line2D, RelationsOfTwoSegments) {
  struct TCase {
    TLine2D Other;
    TSegMeeting Meeting;
    TOverlapRelation Overlap;
  };
  // With this base, Cross needs a point inside both lines, while an end of either line on the
  // other is only Touch. Collinear lines that share a single point, as at (10, 0), also touch and
  // do not overlap.
  const TLine2D base{{0, 0}, {10, 0}};
  const TCase cases[] = {
      {{{5, -1}, {6, 1}}, TSegMeeting::Cross, TOverlapRelation::None},
      {{{5, 0}, {6, 1}}, TSegMeeting::Touch, TOverlapRelation::None},
      {{{10, 0}, {12, 0}}, TSegMeeting::Touch, TOverlapRelation::None},
      {{{11, 0}, {12, 0}}, TSegMeeting::Apart, TOverlapRelation::None},
      {{{0, 0}, {10, 0}}, TSegMeeting::Overlap, TOverlapRelation::Coincide},
      {{{0, 0}, {12, 0}}, TSegMeeting::Overlap, TOverlapRelation::FirstOnSecond},
      {{{2, 0}, {3, 0}}, TSegMeeting::Overlap, TOverlapRelation::SecondOnFirst},
      {{{8, 0}, {12, 0}}, TSegMeeting::Overlap, TOverlapRelation::Partial},
  };
  for (const TCase& test : cases) {
    // Direction must not matter, so each case runs with the other line reversed as well.
    for (const TLine2D& other : {test.Other, test.Other.Reversed()}) {
      EXPECT_EQ(base.IntersectWith(other), test.Meeting);
      EXPECT_EQ(TLine2D::CheckOverlap(base, other), test.Overlap);
    }
  }
}

TEST(Line2D, CommonPointsAreExactAtEndsAndOnAxisParallels) {
  const TLine2D slanted{{0.1, 0.2}, {9.7, 3.3}};
  const TLine2D upright{{0.7, -5}, {0.7, 5}};
  EXPECT_EQ(slanted.RelationWithSegLine(upright).First.X, 0.7);
  EXPECT_EQ(upright.RelationWithSegLine({{-3.3, 0.3}, {7.1, 0.3}}).First, (TPoint2D{0.7, 0.3}));
  const TPoint2D foot = slanted.EvalPoint(0.37);
  // The foot is rounded and may lie slightly off the slanted line, yet the contact must be that
  // very end point, not a recomputed one.
  EXPECT_EQ(slanted.RelationWithSegLine({{4, 9}, foot}).First, foot);

  const TSegContact overlap = upright.RelationWithSegLine({{0.7, 8}, {0.7, 0.3}});
  // The shared stretch runs from y = 0.3 to 5 and is ordered along the line asked, although the
  // other line runs downwards.
  EXPECT_EQ(overlap.First, (TPoint2D{0.7, 0.3}));
  EXPECT_EQ(overlap.Last, upright.EndPt);
}

TEST(Line2D, MeetsABoxOnlyWhereItPassesThrough) {
  const TRect2D box{{0, 0}, {4, 2}};
  EXPECT_TRUE((TLine2D{{-1, 1}, {5, 1.5}}.IntersectWith(box)));
  // This line satisfies x + y = 6 and meets only the corner (4, 2), which counts. The next has x +
  // y = 6.1 and misses, though its bounding box overlaps the box.
  EXPECT_TRUE((TLine2D{{3, 3}, {5, 1}}.IntersectWith(box)));
  EXPECT_FALSE((TLine2D{{3.1, 3}, {5.1, 1}}.IntersectWith(box)));
}

}  // namespace
}  // namespace dravik
