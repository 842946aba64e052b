/*
 * Checks when a lead is legal and which repair the algorithm finds for one that is not. A test
 * builds a check part from a few curves, of which the first is the subject and the rest are mostly
 * obstacles, and passes it through one function that runs the algorithm and returns the subject's
 * leads. The edit flags decide what may be changed; with just one of them set, the result shows
 * what that kind of repair does alone. The algorithm reports new leads without applying them, so
 * tests that need them on the curve set them there and check again.
 */
#include <gtest/gtest.h>

#include "CAD/Dravik/leads/CheckModifyLeadlineAlgorithm.h"
#include "CAD/Dravik/leads/CurveLeadPairs.h"
#include "tests/CAD/Dravik/leads/LeadCheckFixtures.h"

namespace dravik::leads {
namespace {

using namespace test;

constexpr TLeadEditFlags kOnlyPosition{true, false, false};
constexpr TLeadEditFlags kOnlyLength{false, true, false};
constexpr TLeadEditFlags kOnlyAngle{false, false, true};

// Each curve goes in twice, as a curve to examine and as an obstacle. The obstacle geometry comes
// from the tool path, so compensation has to be set on a curve before this call to count.
TLeadCheckPart PartOf(const TCurveList& curves) {
  TLeadCheckPart part;
  for (const TCurvePtr& curve : curves) {
    part.Curves.push_back({curve});
    part.ClipShapes.push_back({curve->ToolPath().Geometry(), curve});
  }
  return part;
}

/// The own leads of the first curve, as the algorithm leaves them.
TLeadPair Treated(const TLeadCheckPart& part, const TLeadEditFlags& allowed = kNoLeadEdits, double tolerance = 0.5) {
  // The leads are read from the curves on each call, in the order of part.Curves, so a part can be
  // used again after the leads of its curves were changed.
  std::vector<TLeadPairs> leads;
  for (const TLeadCheckCurve& entry : part.Curves) leads.push_back(LeadPairsOf(*entry.Curve));
  TCheckModifyLeadlineAlgorithm algorithm(part, leads, tolerance, true);
  const bool isLegal = algorithm.CheckAndCalcLeadParams({0}, allowed).empty();
  const TLeadPair pair = algorithm.NewLeadParams(0).front();
  // The check returns the curves that stay illegal. That list must be empty exactly when both
  // sides of the pair are valid, so every test that comes through here also tests this agreement.
  EXPECT_EQ(isLegal, pair.LeadIn.IsValid && pair.LeadOut.IsValid);
  return pair;
}

// Looks at the lead-in alone; a bad lead-out does not show in the result.
bool IsLegal(const TLeadCheckPart& part, double tolerance = 0.5) {
  return Treated(part, kNoLeadEdits, tolerance).LeadIn.IsValid;
}

TVPolyline2D Box(TPoint2D min, TPoint2D max) { return TVPolyline2D::FromRect({min, max}); }

TEST(LeadLegality, NeedsALengthAndAClearRing) {
  EXPECT_FALSE(IsLegal(PartOf({LedSquare(StraightLeadOf(0.0005))}), 0));
  EXPECT_TRUE(IsLegal(PartOf({LedSquare(StraightLeadOf(0.001))}), 0.0005));
  // A lead of 5 leaves 0.3 to the neighbour, too little for a tolerance of 0.5 but enough for 0.2.
  EXPECT_FALSE(IsLegal(PartOf({LedSquare(), NeighbourAt(5.3)}), 0.5));
  EXPECT_TRUE(IsLegal(PartOf({LedSquare(), NeighbourAt(5.3)}), 0.2));

  TZorLeadParam pierced = StraightLeadOf(5);
  pierced.HoleRadius = 1.2;
  EXPECT_TRUE(IsLegal(PartOf({LedSquare(pierced), NeighbourAt(6)})));
  // The radius of 1.2 exceeds the 1 left to the neighbour, but it counts only once HasHole is set.
  pierced.HasHole = true;
  EXPECT_FALSE(IsLegal(PartOf({LedSquare(pierced), NeighbourAt(6)})));
}

// A size is judged only if the kind uses it: a line ignores a huge arc radius, and an arc a huge
// length. A line of 1e4 still passes, while an arc radius passes at 1000 and fails at 1e4. A
// refused lead is left unchanged even though every edit is allowed.
TEST(LeadLegality, RefusesSizesThatNoSheetHolds) {
  using enum TLeadKind;
  const struct {
    TZorLeadParam Lead;
    bool IsLegal;
  } cases[] = {
      {{.Kind = Line, .Length = 1e4, .ArcRadius = 1e30, .HoleRadius = 1e30}, true},
      {{.Kind = Arc, .Length = 1e30, .ArcRadius = 1000}, true},
      {{.Kind = Line, .Length = 1e30}, false},
      {{.Kind = LineArc, .Length = 1e300, .ArcRadius = 2}, false},
      {{.Kind = Arc, .ArcRadius = 1e4}, false},
      {{.Kind = LineArc, .Length = 1e30, .ArcRadius = 1e30}, false},
  };
  // Bound by value, because the angle is filled in below and the table is const.
  for (auto [lead, isLegal] : cases) {
    SCOPED_TRACE(testing::Message() << lead.Length << " long, radius " << lead.ArcRadius);
    lead.Angle = kHalfPi;
    const TCurvePtr square = LedSquare(lead);
    square->SetLeadOut(lead);
    const TLeadPair pair = Treated(PartOf({square}), {true, true, true});
    EXPECT_EQ(pair.LeadIn.IsValid, isLegal);
    EXPECT_EQ(pair.LeadOut.IsValid, isLegal);
    EXPECT_FALSE(pair.LeadIn.IsChanged || pair.LeadOut.IsChanged);
  }
  EXPECT_FALSE(
      IsLegal(PartOf({LedSquare({.Kind = Line, .Angle = kHalfPi, .Length = 5, .HasHole = true, .HoleRadius = 1e4})})));
}

TEST(LeadLegality, HoldsForEveryKindWindingAndCompensation) {
  for (const TLeadKind kind : {TLeadKind::Line, TLeadKind::Arc, TLeadKind::LineArc}) {
    // The bits of the variant choose circle or square, fill, direction and compensation, so each
    // kind of lead meets all 16 combinations. Both shapes pass through (20, 0), where the leads
    // attach.
    for (int variant = 0; variant < 16; ++variant) {
      TZorLeadParam lead = StraightLeadOf(3);
      lead.Kind = kind;
      lead.ArcRadius = 2;
      const TCurvePtr curve = variant & 1 ? TCurvePtr(Circle({20, 20}, 20)) : Rectangle(40, 40);
      curve->SetIsFill(variant & 2);
      if (variant & 4) curve->ReverseDir();
      if (variant & 8) curve->SetCompensation({0.2, 0, TCompensationStyle::TowardScrap});
      curve->SetLeadOut(lead);
      const TLeadPair pair = Treated(PartOf({LedAt(curve, {20, 0}, lead)}), TLeadEditFlags{});
      for (const TZorLeadParam& side : {pair.LeadIn, pair.LeadOut})
        EXPECT_TRUE(side.IsValid && !side.IsChanged) << static_cast<int>(kind) << " " << variant;
    }
  }
}

TEST(LeadLegality, ALeadIntoATouchingPartIsIllegal) {
  EXPECT_FALSE(IsLegal(PartOf({LedSquare(), NeighbourAt(0)})));
  EXPECT_FALSE(IsLegal(PartOf({LedSquare(), NeighbourAt(-0.002)})));
  const TCurveList compensated{LedSquare(), NeighbourAt(0)};
  for (const TCurvePtr& curve : compensated) curve->SetCompensation({0.1, 0, TCompensationStyle::TowardScrap});
  EXPECT_FALSE(IsLegal(PartOf(compensated)));
  // A hole that shares the square's right edge: the lead would leave the hole through that edge.
  EXPECT_FALSE(IsLegal(PartOf({LedSquare(), Rectangle({-20, -20}, {50, 70})})));
  EXPECT_TRUE(IsLegal(PartOf({LedSquare(), Outline(Rectangle(50, 50))})));
  // This circle touches the contact at (50, 25), but a curve on the mark port is no obstacle.
  const auto mark = Circle({45, 25}, 5);
  mark->SetChannelPort(kMarkPort);
  EXPECT_TRUE(IsLegal(PartOf({LedSquare(), mark})));
}

TEST(LeadLegality, ALeadOfACommonLinePathEndsInNoPart) {
  // A part with a square hole whose lower half holds a second part: its bottom edge is common with the hole's.
  const TCurveList members{Outline(Rectangle(100, 100)), Rectangle({30, 30}, {70, 70}),
                           Outline(Rectangle({30, 30}, {70, 50}))};
  // Each piece starts at its contact; which way it runs decides the side of its lead.
  const struct {
    TPoint2D Contact;
    TPoint2D End;
    // Where the lead begins, 3 to the left of the piece as it runs from Contact to End.
    TPoint2D FreeEnd;
    bool IsLegal;
  } cases[] = {
      // The common edge: into the holed part, and into the part in the hole.
      {{50, 30}, {30, 30}, {50, 27}, false},
      {{50, 30}, {70, 30}, {50, 33}, false},
      // The free edge of the part in the hole.
      {{50, 50}, {30, 50}, {50, 47}, false},
      {{50, 50}, {70, 50}, {50, 53}, true},
      // The free edge of the hole.
      {{50, 70}, {30, 70}, {50, 67}, true},
      {{50, 70}, {70, 70}, {50, 73}, false},
      // The holed part's outline.
      {{50, 100}, {30, 100}, {50, 97}, false},
      {{50, 100}, {70, 100}, {50, 103}, true},
  };
  for (const auto& [contact, end, freeEnd, isLegal] : cases) {
    SCOPED_TRACE(testing::Message() << "free end " << freeEnd.X << ", " << freeEnd.Y);
    const TCurvePtr piece = Line(contact, end);
    piece->SetLeadIn(StraightLeadOf(3));
    // Makes sure that the lead lies on the side the table means; otherwise the verdict would be
    // about another place.
    ASSERT_TRUE(piece->GetLeadInCurve()->GetStartPoint().Equals(freeEnd, 1e-9));
    TLeadCheckPart part;
    part.Curves.push_back({piece, true});
    // The members are obstacles but are not examined, and the piece is examined but is no
    // obstacle, so PartOf does not fit here.
    for (const TCurvePtr& member : members) part.ClipShapes.push_back({member->ToolPath().Geometry(), member});
    EXPECT_EQ(IsLegal(part), isLegal);
  }
}

// Both arcs touch the hole's circle from inside. With radius 1 the lead's circle stays within the
// hole of radius 2, while with radius 4 it runs around it, through the material.
TEST(LeadLegality, AnArcWiderThanTheBendOfAContourPieceLiesInThePart) {
  const TCurvePtr pieceOfHole = Arc({0, 0}, 2, 0, 270);
  for (const double radius : {1, 4}) {
    pieceOfHole->SetLeadIn({.Kind = TLeadKind::Arc, .Angle = kHalfPi, .ArcRadius = radius});
    EXPECT_EQ(IsLegal(PartOf({pieceOfHole})), radius < 2);
  }
}

TEST(LeadLegality, RespectsThePlateCutOffLinesBevelsAndTheFillArea) {
  const TLeadCheckPart free = PartOf({LedSquare()});
  TLeadCheckPart part = free;
  part.Plate.Loops = {Box({-9, -9}, {60, 60})};
  EXPECT_TRUE(IsLegal(part));
  // A second loop cuts an opening into the plate. The lead ends beyond it, at x = 55, but crossing
  // it is enough to fail.
  part.Plate.Loops.push_back(Box({52, 20}, {53, 30}));
  EXPECT_FALSE(IsLegal(part));

  part = free;
  part.CutoffLines = {{{{54, 0}, {54, 50}}}};
  EXPECT_FALSE(IsLegal(part));
  // The line is 4 from the contact, and the repair takes half of that.
  EXPECT_NEAR(Treated(part, kOnlyLength).LeadIn.Length, 2, 1e-9);

  part = free;
  part.BevelingShapes = {Line({52, 0}, {52, 50})->Geometry()};
  EXPECT_FALSE(IsLegal(part));
  // The index refers to part.BevelingShapes. A bevel shape listed as the curve's own no longer
  // blocks its lead.
  part.Curves[0].BevelingShapes = {0};
  EXPECT_TRUE(IsLegal(part));

  part = free;
  part.FillOutlines = {Box({52, 0}, {70, 50})};
  EXPECT_FALSE(IsLegal(part));
  // This box lies inside the first and takes the free end at (55, 25) out of the fill area. The
  // lead still crosses the strip from 52 to 53, so here it is the free end that decides.
  part.FillOutlines.push_back(Box({53, 10}, {60, 40}));
  EXPECT_TRUE(IsLegal(part));
}

// The second argument is the stretch past the start in which crossings are ignored: the line at
// 0.05 is skipped and the one at 3 found. A collinear line counts from its near end, 11 - 9 = 2. A
// segment that starts on such a line gets no value, although another line lies ahead at x = 6, so
// an empty result does not prove that the way is free.
TEST(LeadObstacles, MeasureToTheFirstCrossingPastTheStart) {
  const TLeadCheckPart part =
      PartOf({Line({6, -1}, {6, 1}), Line({3, -1}, {3, 1}), Line({0.05, -1}, {0.05, 1}), Line({8, 0}, {9, 0})});
  const TLeadObstacles obstacles(part);
  EXPECT_NEAR(obstacles.CalcMinCrossDist({{0, 0}, {10, 0}}, 0.1).value(), 3, 1e-9);
  EXPECT_NEAR(obstacles.CalcMinCrossDist({{11, 0}, {0, 0}}, 0.1).value(), 2, 1e-9);
  EXPECT_FALSE(obstacles.CalcMinCrossDist({{8.5, 0}, {0, 0}}, 0.1));
  EXPECT_FALSE(obstacles.CalcMinCrossDist({{0, 5}, {10, 5}}, 0.1));
}

// With the neighbour at 6, half the gap gives 3. At 8.2 nothing crosses the lead of 8, which
// merely ends too close, and a quarter of its length gives 2. In the hole the tool path has a
// radius of 2 - 0.25 = 1.75, so the lead ends at the centre.
TEST(LeadRepair, TriesTheFittingLengthAQuarterOrAHolesRadius) {
  EXPECT_NEAR(Treated(PartOf({LedSquare(StraightLeadOf(8)), NeighbourAt(6)}), kOnlyLength).LeadIn.Length, 3, 1e-9);
  EXPECT_EQ(Treated(PartOf({LedSquare(StraightLeadOf(8)), NeighbourAt(8.2)}), kOnlyLength).LeadIn.Length, 2);
  const TCurvePtr hole = LedAt(Circle({0, 0}, 2), {2, 0});
  hole->SetCompensation({0.25, 0, TCompensationStyle::TowardScrap});
  EXPECT_EQ(Treated(PartOf({hole}), kOnlyLength).LeadIn.Length, 1.75);
}

TEST(LeadRepair, TurnsLinesAbsolutelyLineArcsRelativelyAndArcsNever) {
  const TZorLeadParam line = Treated(PartOf({LedSquare(), NeighbourAt(3)}), kOnlyAngle).LeadIn;
  EXPECT_TRUE(line.IsValid && line.IsChanged && !line.IsByParam);
  // The angle is the heading from the free end to the contact. Below 90 the lead would begin
  // inside the square, and at 90 it would run along the edge. At 100 it begins 5 * sin 10 = 0.87
  // outside, well short of the neighbour at 3.
  EXPECT_NEAR(RadToDeg(line.Angle), 100, 1e-9);

  TZorLeadParam lead = StraightLeadOf(5);
  lead.ArcRadius = 3;
  lead.Kind = TLeadKind::LineArc;
  const TZorLeadParam lineArc = Treated(PartOf({LedSquare(lead), NeighbourAt(3)}), kOnlyAngle).LeadIn;
  EXPECT_TRUE(lineArc.IsValid && lineArc.IsByParam);
  EXPECT_NEAR(RadToDeg(lineArc.Angle), 20, 1e-9);
  lead.Kind = TLeadKind::Arc;
  EXPECT_FALSE(Treated(PartOf({LedSquare(lead), NeighbourAt(3)}), kOnlyAngle).LeadIn.IsValid);

  const std::vector<double> angles = TCheckModifyLeadlineAlgorithm::CalcTryRadians(DegToRad(5));
  // From 5 degrees, 17 steps of 10 lead to 175.
  ASSERT_EQ(angles.size(), 18U);
  EXPECT_NEAR(RadToDeg(angles.back()), 175, 1e-9);
}

// The wall is 0.3 below the edge, less than the tolerance of 0.5, so a turned lead could clear it
// only by going up into the part. The piece is open, hence the material side has to follow from
// its direction, which is why both windings are tried. With the wall at 3 there is room for a flat
// lead outside.
TEST(LeadRepair, NeverTurnsTheLeadOfAContourPieceIntoThePart) {
  const TCurvePtr wall = Line({-30, -0.3}, {80, -0.3});
  for (const bool isReversed : {false, true}) {
    const TCurvePtr square = Outline(Rectangle(50, 50));
    if (isReversed) square->ReverseDir();
    const TCurvePtr piece = isReversed ? square->Sub(3.5, 4) : square->Sub(0.5, 3);
    piece->SetLeadIn(StraightLeadOf(5));
    EXPECT_FALSE(Treated(PartOf({piece, wall}), kOnlyAngle).LeadIn.IsValid);
    EXPECT_TRUE(Treated(PartOf({piece, Line({-30, -3}, {80, -3})}), kOnlyAngle).LeadIn.IsValid);
  }
  const TCurvePtr slit = LedAt(Outline(Line({25, 0}, {50, 0})), {25, 0});
  EXPECT_TRUE(Treated(PartOf({slit, wall}), kOnlyAngle).LeadIn.IsValid) << "it has no material side";
}

// The wall at x = -3 blocks the present lead-in. From a start at (0, 0) the over-cut of 10 ends at
// (10, 0), above the wall at y = -3, so that corner must be refused even though the lead-out ends
// there now and fits.
TEST(LeadRepair, TriesALeadOutWhereItWillBeCut) {
  // The over-cut ends on the first corner that the search tries. From a start there it ends at the wall.
  const TCurvePtr square = LedAt(Outline(Rectangle(10, 10)), {0, 10});
  TZorLeadParam leadOut = StraightLeadOf(5);
  leadOut.OffsetPos = 10;
  square->SetLeadOut(leadOut);
  const TLeadCheckPart part = PartOf({square, Line({-3, 7}, {-3, 13}), Line({7, -3}, {13, -3})});
  const TLeadPair moved = Treated(part, kOnlyPosition);
  ASSERT_TRUE(moved.LeadIn.IsValid && moved.LeadOut.IsValid);
  // Applying the leads and checking again shows that the search tried the lead-out at the place
  // where it really ends up.
  square->SetLeadsAtParam(moved.LeadIn.Param, moved.LeadIn, moved.LeadOut);
  EXPECT_TRUE(Treated(part).LeadOut.IsValid);
}

TEST(LeadRepair, TriesAStartWhereTheLeadOutIsNow) {
  // Started at the upper left corner, the over-cut ends at the lower left one. The leads fit only there and at the
  // lower right corner, where a start at the lower left puts them.
  const TCurvePtr square = Outline(Rectangle(10, 10));
  square->SetPathStartParam(3);
  square->SetLeadIn(StraightLeadOf(5));
  TZorLeadParam leadOut = StraightLeadOf(5);
  leadOut.OffsetPos = 10;
  square->SetLeadOut(leadOut);
  ASSERT_TRUE(square->PointAtParam(3).Equals({0, 10}));
  // The circles of radius 3 around the two upper corners stop any lead of 5 that attaches there.
  const TLeadCheckPart part = PartOf({square, Circle({0, 10}, 3), Circle({10, 10}, 3)});
  const TLeadPair moved = Treated(part, kOnlyPosition);
  EXPECT_TRUE(moved.LeadIn.IsValid && moved.LeadOut.IsValid);
  EXPECT_EQ(moved.LeadIn.Param, 0);
  square->SetLeadsAtParam(moved.LeadIn.Param, moved.LeadIn, moved.LeadOut);
  EXPECT_TRUE(Treated(part).LeadOut.IsValid);
}

TEST(LeadRepair, MovesFromEdgeToEdgeAndFromCornerToCorner) {
  // A start in the middle of an edge moves to the middle of another, from 1.5 to 0.5, and a start
  // on a corner moves to a corner.
  EXPECT_EQ(Treated(PartOf({LedSquare(), NeighbourAt(3)}), kOnlyPosition).LeadIn.Param, 0.5);
  EXPECT_EQ(Treated(PartOf({LedAt(LedSquare(), {50, 0}), NeighbourAt(3)}), kOnlyPosition).LeadIn.Param, 0);

  // A bevelled curve can neither move nor turn its lead, but may still shorten it.
  const TCurvePtr bevelled = LedSquare();
  bevelled->SetIsBeveLingShape(2);
  EXPECT_FALSE(Treated(PartOf({bevelled, NeighbourAt(3)}), {true, false, true}).LeadIn.IsValid);
  EXPECT_TRUE(Treated(PartOf({bevelled, NeighbourAt(3)}), kOnlyLength).LeadIn.IsValid);

  // Its ends meet, but it is open, so its cut cannot start anywhere else.
  const TCurvePtr open = LedAt(Outline(Polyline({{50, 25}, {50, 50}, {0, 50}, {0, 0}, {50, 0}, {50, 25}})), {50, 25});
  EXPECT_FALSE(Treated(PartOf({open, NeighbourAt(3)}), kOnlyPosition).LeadIn.IsValid);
}

// Below the square there is room for the lead-in of 5 but not for the lead-out of 10, so position
// 0.5 is passed over for 2.5 on the free top edge. In the pen no edge has room for 10, and the
// first position that suits one side is taken.
TEST(LeadRepair, WantsBothSidesAtOnePositionElseTakesTheFirstThatSuitsOne) {
  const TCurvePtr square = LedSquare();
  square->SetLeadOut(StraightLeadOf(10));
  const TLeadPair both = Treated(PartOf({square, NeighbourAt(3), Line({0, -8}, {50, -8})}), kOnlyPosition);
  EXPECT_EQ(both.LeadIn.Param, 2.5);
  EXPECT_TRUE(both.LeadIn.IsValid && both.LeadOut.IsValid && both.LeadOut.IsChanged);

  const TLeadCheckPart penned = PartOf({square, Rectangle({-8, -8}, {53.5, 58})});
  const TLeadPair one = Treated(penned, kOnlyPosition);
  EXPECT_EQ(one.LeadIn.Param, 0.5);
  EXPECT_TRUE(one.LeadIn.IsValid && one.LeadIn.IsChanged && !one.LeadOut.IsValid);

  const TLeadPair shortened = Treated(penned, kOnlyLength);
  EXPECT_TRUE(shortened.LeadIn.IsValid && shortened.LeadOut.IsValid);
  // A quarter of 10, which is longer than half the gap of 3.5.
  EXPECT_EQ(shortened.LeadOut.Length, 2.5);
}

}  // namespace
}  // namespace dravik::leads
