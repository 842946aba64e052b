/*
 * Checks edits of single curves: levelling sides that are almost horizontal or vertical, moving
 * the end of a side, finding self contacts after such a move, and rounding the size. Levelling and
 * moving change the curve they are given, so those tests work on clones or fresh curves and
 * compare the vertices afterwards, while size rounding returns a copy. Several cases run on a
 * polyline and on its Bezier form, which must give the same result.
 */
#include <random>

#include <gtest/gtest.h>

#include "CAD/Dravik/editing/ModifyShapes.h"
#include "CAD/Dravik/editing/SelfContacts.h"
#include "CAD/Dravik/editing/VertexEdit.h"
#include "tests/kit/Shapes.h"
#include "tests/kit/TestDrawing.h"

namespace dravik::editing {
namespace {

using namespace test;

using TPoints = std::vector<TPoint2D>;

// The last side of a closed curve ends at the start point, which is already in the list, so that
// duplicate is dropped. The size is asserted first because the loop indexes both lists.
void ExpectVertices(const TZorCurve& curve, const TPoints& expected) {
  TPoints found{curve.GetStartPoint()};
  for (const TLABSegline& segment : curve.Geometry().Segments()) found.push_back(segment.EndPoint());
  if (curve.GetIsClosed()) found.pop_back();
  ASSERT_EQ(found.size(), expected.size());
  for (int i = 0; i < CountOf(found); ++i) EXPECT_TRUE(found[i].Equals(expected[i])) << found[i].ToString();
}

TEST(CorrectCurveOfHorVer, LevelsByTheCheaperMove) {
  // The top side rises by 0.1 over 100, so a limit of 2 lets it be levelled while limits of 0.05
  // and 0 do not.
  const TPoints skewed{{0, 0}, {100, 0}, {100, 50.1}, {0, 50}};
  const auto bowed = Polygon(skewed);
  // Both neighbours of the top side become arcs. Instead of moving the end of an arc, the levelled
  // side then gets a short upright side from (0, 50.1) to (0, 50), which is why five vertices are
  // expected.
  bowed->SetBulge(1, 0.3);
  bowed->SetBulge(3, 0.3);
  const struct {
    TPolylinePtr Curve;
    double MaxOffset;
    TPoints Expected;
  } cases[] = {
      {Polygon(skewed), 2, {{0, 0}, {100, 0}, {100, 50.1}, {0, 50.1}}},
      {Polygon(skewed), 0.05, {}},
      {Polygon(skewed), 0, {}},
      {Polygon({{0, 0}, {100, 0}, {100, 51}, {0, 50}}), 2, {}},   // steeper than the largest angle
      {Polygon({{0, 0}, {900, 0}, {900, 53}, {0, 50}}), 10, {}},  // further than the largest offset
      {Polygon({{0, 0.1}, {100, 0}, {150, 50}, {0, 50}}), 2, {{0, 0}, {100, 0}, {150, 50}, {0, 50}}},
      {Polyline({{0, 0}, {0.1, 100}, {50, 150}}), 2, {{0.1, 0}, {0.1, 100}, {50, 150}}},
      {Polyline({{0, 0.1}, {100, 0}, {50, 50}, {0, 0}}), 2, {{0, 0}, {100, 0}, {50, 50}}},
      {bowed, 2, {{0, 0}, {100, 0}, {100, 50.1}, {0, 50.1}, {0, 50}}},
      // Moving the free start would run through the far end of the curve.
      {Polyline({{0, 0}, {100, 0.4}, {100, 9}, {9, 9}, {5, 0.2}}), 2, {{0, 0}, {100, 0}, {100, 9}, {9, 9}, {5, 0.2}}},
      {Polyline({{0, 0}, {100, 0.4}, {100, 9}, {9, 9}, {5, -9}}), 2, {}},
  };
  // An empty Expected means that the call must refuse. A rise of 3 over 900 is refused although 10
  // is passed, so a smaller limit applies besides the argument.
  for (const auto& row : cases) {
    SCOPED_TRACE(&row - cases);
    TCurveList forms{CloneOf(row.Curve)};
    if (row.Curve != bowed) forms.push_back(AsPolyBezier(*row.Curve));
    for (const TCurvePtr& curve : forms) {
      const TCurvePtr before = CloneOf(curve);
      EXPECT_EQ(TPreModifyShape::CorrectCurveOfHorVer(*curve, 3, row.MaxOffset), !row.Expected.empty());
      if (row.Expected.empty()) {
        // Tolerance 0: a refused call may not shift the curve even slightly.
        EXPECT_TRUE(curve->CheckEqual(*before, 0));
      } else {
        ExpectVertices(*curve, row.Expected);
      }
    }
  }
}

TEST(ModifySegPt, AddsAJogBesideAParallelNeighbour) {
  const auto polyline = Polygon({{0, 0}, {50, 0}, {50, 30}, {-50, 30}, {-50, 0.1}});
  for (const TCurvePtr& curve : TCurveList{AsPolyBezier(*polyline), polyline}) {
    // The side from (-50, 0.1) would now end at (0, 0.1), parallel to the side along y = 0. The
    // two never meet, so a short upright side from (0, 0.1) to (0, 0) joins them.
    EXPECT_EQ(TPreModifyShape::ModifySegPt(*curve, 4, {0, 0.1}, 2, false), TVertexEdit::kParallelNeighbour);
    ExpectVertices(*curve, {{0, 0}, {50, 0}, {50, 30}, {-50, 30}, {-50, 0.1}, {0, 0.1}});
  }
}

TEST(SelfContacts, AgreeWithATestOfTheWholeCurve) {
  // The fixed seed gives the same thousand curves in every run, so the round printed on failure
  // can be repeated.
  std::mt19937 random(1);
  // A grid of 9 by 9 whole numbers makes touching, overlapping and coinciding sides frequent.
  const auto anyPoint = [&] { return TPoint2D{static_cast<double>(random() % 9), static_cast<double>(random() % 9)}; };
  for (int round = 0; round < 1000; ++round) {
    const TPoints points{anyPoint(), anyPoint(), anyPoint(), anyPoint()};
    const auto curve = round % 2 ? Polygon(points) : Polyline(points);
    if (curve->CheckClosed() && curve->GetPointCount() < 4) continue;
    // Four points joined by an open polyline have three sides, so the index stays within 0 to 2.
    const int index = round % 3;
    const TPoint2D target = anyPoint();
    // The edit and the contacts must be taken from the curve before ModifySegPt below changes it.
    const TVertexEdit edit(*curve, index, target, 2, round % 5 < 2);
    TSelfContacts contacts(curve->Geometry());
    contacts.Exchange(edit.Removed(), edit.Added());
    const double answer = TPreModifyShape::ModifySegPt(*curve, index, target, 2, round % 5 < 2);
    EXPECT_EQ(contacts.Any(), answer == TPreModifyShape::kSelfIntersecting) << round;
  }
}

TEST(ShapeSizeRound, ScalesACopyAboutItsCentre) {
  const auto plate = Rectangle(10.004, 5.006);
  // Width 10.004 becomes 10 and height 5.006 becomes 5.01 about the centre (5.002, 2.503), so x
  // runs from 5.002 - 5 = 0.002 and y from 2.503 - 2.505 = -0.002.
  const TRect2D box = TPreModifyShape::ShapeSizeRound(*plate, 2)->GetBoundBox();
  EXPECT_TRUE(box.Min.Equals({0.002, -0.002}) && box.Max.Equals({10.002, 5.008}));
  EXPECT_EQ(plate->GetBoundBox().Width(), 10.004);
  EXPECT_EQ(TPreModifyShape::ShapeSizeRound(*plate, 400)->GetBoundBox().Width(), 10.004);

  // The half circle measures 10.6 by 5.3 and becomes 11 by 5. The two factors differ, so the
  // result is no longer an arc and comes back as a Bezier curve of the same kind.
  const TShapePtr bow = TPreModifyShape::ShapeSizeRound(*Outline(Arc({0, 0}, 5.3, 0, 180)), 0);
  EXPECT_TRUE(Is<TZorPolyBezier>(bow) && bow->GetKind() == kOutlineKind);
  EXPECT_NEAR(bow->GetBoundBox().Width(), 11, 1e-3);
}

}  // namespace
}  // namespace dravik::editing
