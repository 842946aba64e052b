/*
 * Composes a random test drawing out of motifs, which are functions that return fresh shapes near
 * the origin. Draw picks up to three of them, and Place moves their shapes to an offset, adds them
 * to the portion and may give them style and cutting technology. DrawAtRandom does this for the
 * main drawing and for further sheets. One TDice runs through it all, so adding, dropping or
 * reordering a draw changes all that a seed yields from there on.
 */
#include "tests/CAD/Dravik/package/RandomDrawing.h"

#include "host/kernel/ZorPoint.h"
#include "host/kernel/ZorText.h"
#include "host/runtime/Text.h"
#include "tests/kit/CommonLines.h"

namespace dravik::test {
namespace {

/// Each draws within about 100 by 60 from the origin.
using TMotif = TZorShapeList (*)(TDice&);

// Steps of 10 leave only 11 by 7 points, so that separate draws sometimes coincide or line up.
TPoint2D GridPoint(TDice& dice) { return {10.0 * dice.Between(0, 10), 10.0 * dice.Between(0, 6)}; }

TPolylinePtr Bulged(std::vector<TZorPolyPoint> points, bool closed = true) {
  return std::make_shared<TZorLwPolyline>(std::move(points), closed);
}

// A bulge of 1 is a semicircle, so the ends, 4 across, have a radius of 2, and the slot reaches
// from 2 left of the given point to 14 right of it.
TCurvePtr Runway(TPoint2D at) {
  return Bulged({{at}, {at + TPoint2D{12, 0}, 1}, {at + TPoint2D{12, 4}}, {at + TPoint2D{0, 4}, 1}});
}

TCurvePtr Contour(TDice& dice) {
  // All candidates are built afresh on each call, so the reversal below touches no shared curve.
  // The third has a slit 0.1 wide and 15 deep. In the fourth, the bulge of 0.6 swells the side of
  // 50 by 0.6 * 25 = 15.
  const auto contour = dice.OneOf<TCurvePtr>({
      Rectangle(80, 50),
      Polygon({{0, 0}, {80, 0}, {80, 25}, {50, 25}, {50, 50}, {0, 50}}),
      Polygon({{0, 0}, {60, 0}, {60, 15}, {60.1, 15}, {60.1, 0}, {90, 0}, {10, 60}}),
      Bulged({{{0, 0}}, {{70, 0}, 0.6}, {{70, 50}, -0.2}, {{0, 50}}}),
      Circle({25, 20}, 28),
  });
  if (dice.OneIn(2)) contour->ReverseDir();
  return Outline(dice.OneIn(5) ? AsPolyBezier(*contour) : contour);
}

// Both holes fit inside each outline that Contour can draw; a change to either function must keep
// it so.
TZorShapeList Holes(TDice& dice) {
  TZorShapeList holes;
  if (dice.OneIn(2)) holes.push_back(Circle({12, 12}, 4));
  if (dice.OneIn(2)) holes.push_back(Rectangle({25, 8}, {40, 20}));
  return holes;
}

TZorShapeList LooseContour(TDice& dice) {
  TZorShapeList shapes = Holes(dice);
  shapes.push_back(Contour(dice));
  return shapes;
}

TZorShapeList Placements(TDice& dice) {
  const TBlockPtr block = Block(LooseContour(dice));
  TZorShapeList shapes{block->NewInsert({0, 0})};
  if (dice.OneIn(2)) {
    const double angle = dice.OneOf({0.0, kPi, 0.3});
    // With an angle of 0 and factors of 1, the rectangle 50 high shares an edge with the first
    // placement at -50, leaves a gap of 3 at -53 and one of 40 at -90.
    shapes.push_back(block->NewInsert({0, dice.OneOf({-50.0, -53.0, -90.0})}, angle, 1, dice.OneIn(4) ? -1 : 1));
  }
  if (dice.OneIn(6)) return {Block(shapes)->NewInsert({0, 0})};
  return shapes;
}

TZorShapeList TouchingNest(TDice& dice) {
  const int rows = dice.Between(1, 2);
  if (dice.OneIn(4)) return OctagonGrid(2, rows);
  if (dice.OneIn(4)) return {Outline(Rectangle(40, 30)), Outline(Rectangle({40, 0}, {80, 30}))};
  if (!dice.OneIn(4)) return RectangleGrid(2, rows, 40, 30);
  TZorShapeList parts = RandomLayout(dice.Between(0, 999));
  // The minimum keeps resize from growing a shorter list, which would append null shapes.
  parts.resize(std::min<std::size_t>(parts.size(), 4));
  return parts;
}

TZorShapeList RowsOfHoles(TDice& dice) {
  const int kind = dice.Between(0, 2);
  TZorShapeList holes;
  for (const TPoint2D at : {TPoint2D{0, 0}, {20, 0}, {0, 15}, {20, 15}})
    holes.push_back(kind == 0 ? Circle(at, 4) : kind == 1 ? Rectangle(at, at + TPoint2D{10, 8}) : Runway(at));
  return holes;
}

TZorShapeList Radar(TDice&) {
  return {Arc({30, 30}, 10, 0, 80), Arc({30, 30}, 10, 90, 80), Arc({30, 30}, 20, 0, 80), Line({40, 30}, {50, 30}),
          Line({30, 40}, {30, 50})};
}

TZorShapeList LooseCurves(TDice& dice) {
  // The fixed fourth point lies 0.05 from the start of the second line below, a near miss for
  // commands that join curves.
  const std::vector<TPoint2D> points{GridPoint(dice), GridPoint(dice), GridPoint(dice), {105, 33}};
  const TCurvePtr bend = Line({0, 25}, {100, 25});
  bend->AddBendingInfo(kMarkPort);
  const TCurvePtr open = Bulged({{{-5, 5}}, {points[0], 0.4}, {{55, 35}}, {points[1]}}, false);
  return {Line(points[3], points[2]), Line({105.05, 33}, points[1]), Arc(points[0], 15, 30, -200), bend,
          dice.OneIn(2) ? AsPolyBezier(*open) : open};
}

TZorShapeList Lettering(TDice& dice) {
  return {std::make_shared<TZorText>(dice.OneOf({"A", "L4", "D"}), TPoint2D{10, 10}, 20),
          std::make_shared<TZorPoint>(GridPoint(dice))};
}

TShapePtr DegenerateShape(TDice& dice) {
  const TPoint2D at = GridPoint(dice);
  // Each call builds every candidate, so all these constructions must succeed whichever is picked.
  // Among the polygons are a bow tie, a triangle run round twice and an edge that overshoots to x
  // = 70 and comes back. The bulge of 30 makes an arc of 4 * atan(30), about 352 degrees.
  return dice.OneOf<TShapePtr>({
      Line(at, at),
      Circle(at, 0),
      Circle(at, 1e-7),
      Arc(at, 0, 0, 90),
      Arc(at, 10, 45, 0),
      Polyline({}),
      Polygon({}),
      Polygon({at}),
      Polygon({at, at, at}),
      Polygon({{0, 0}, {50, 0}}),
      Polygon({{0, 0}, {50, 0}, {50, 0}, {50, 30}, {50, 30.0001}, {0, 30}, {0, 0}}),
      Polygon({{0, 0}, {60, 40}, {60, 0}, {0, 40}}),
      Polygon({{0, 0}, {40, 0}, {40, 30}, {0, 0}, {40, 0}, {40, 30}}),
      Polygon({{0, 0}, {40, 0}, {70, 0}, {40, 0}, {40, 30}}),
      Bulged({{at, 1}, {at, -1}, {{55, 5}, 1e-9}, {{55, 45}, 30}}),
      std::make_shared<TZorPolyBezier>(),
      std::make_shared<TZorText>("", at, 0),
      Block({})->NewInsert(at),
  });
}

TZorShapeList Degenerates(TDice& dice) {
  TZorShapeList shapes;
  for (int count = dice.Between(1, 4); count > 0; --count) {
    TShapePtr shape = DegenerateShape(dice);
    if (auto curve = As<TZorCurve>(shape)) {
      // Both variables take the converted curve, so that the wrapping below gets it too.
      if (dice.OneIn(5)) shape = curve = AsPolyBezier(*curve);
      if (dice.OneIn(3)) shape = Part(curve);
    }
    shapes.push_back(shape);
  }
  return shapes;
}

TZorShapeList Doubled(TDice& dice) {
  const TShapePtr shape = dice.OneIn(2) ? TShapePtr(Contour(dice)) : Part(Contour(dice));
  return {shape, CloneOf(*shape)};
}

void AddTechnology(TZorCurve& curve, TDice& dice, bool compensates) {
  if (compensates) curve.SetCompensation({0.2, dice.Between(0, 1), TCompensationStyle::TowardScrap});
  if (dice.OneIn(10)) curve.SetChannelPort(dice.OneOf({kUncutPort, 2, kMarkPort}));
  if (dice.OneIn(3)) curve.SetPathStartParam(dice.Real(0, curve.EndParam()));
  if (dice.OneIn(3)) curve.SetLeadIn({static_cast<TLeadKind>(dice.Between(1, 3)), kHalfPi, 5, 2});
  if (dice.OneIn(8)) curve.SetLeadOut({.Kind = TLeadKind::Line, .Angle = 1, .Length = 2, .OffsetPos = -1});
  for (int count = dice.OneOf({0, 0, 1, 2}); count > 0; --count) {
    // Drawn once for both arguments below: a stop point has its flag and a length of 0, a joint
    // has no flag and a length of 1.
    const bool isStop = dice.OneIn(4);
    curve.AddMicroConnect(dice.Real(0, curve.EndParam()), isStop ? 0 : 1, isStop ? TZorMicroConnect::kStopPoint : 0);
  }
}

/// What an imported drawing brings for the mappings to act on.
void Style(TZorShape& shape, TDice& dice) {
  shape.SetlayerName(dice.OneOf<std::string>({"0", "CUT", "CS", "BendingLine"}));
  shape.SetColorIndex(dice.Between(1, 8));
  if (dice.OneIn(2)) shape.SetLineType(dice.OneOf<std::string>({"DASHED", "CENTERX2", "ByBlock", "Continuous"}));
}

void Place(const TZorShapeList& motif, TPoint2D offset, TZorDocPortion& portion, TDice& dice) {
  const bool hasTechnology = dice.OneIn(2);
  const bool compensates = dice.OneIn(3);
  const bool isStyled = dice.OneIn(4);
  for (const TShapePtr& shape : motif) {
    shape->TranslateBy(offset);
    if (isStyled) Style(*shape, dice);
    portion.GetShapes().Add(shape);
    if (!hasTechnology) continue;
    // The curves within a placement get the technology in its stead. A shape that is neither
    // placement nor curve gives an empty list and gets none.
    const auto insert = As<TZorInsert>(shape);
    for (const TCurvePtr& curve : insert ? insert->GetLeafCurves() : OfClass<TZorCurve>(TZorShapeList{shape}))
      AddTechnology(*curve, dice, compensates);
  }
}

void Draw(TZorDocPortion& portion, TDice& dice) {
  std::vector<TMotif> motifs;
  for (int count = dice.Between(1, 3); count > 0; --count) {
    motifs.push_back(dice.OneOf<TMotif>({LooseContour, LooseContour, Placements, Placements, TouchingNest, TouchingNest,
                                         RowsOfHoles, Radar, LooseCurves, Lettering}));
  }
  // There is at least one motif to replace. A drawing with a single motif then consists of the odd
  // shapes alone.
  if (dice.OneIn(3)) motifs.back() = dice.OneIn(5) ? Doubled : Degenerates;

  TPoint2D offset = dice.OneIn(8) ? TPoint2D{1e6, -1e6} : TPoint2D{};
  if (dice.OneIn(2)) portion.Settings.Extent = {offset - TPoint2D{20, 120}, offset + TPoint2D{500, 200}};
  // After a rectangle 80 wide, a step of 30 overlaps it by 50, 80 shares its edge and 83 leaves a
  // gap of 3.
  for (const TMotif motif : motifs) {
    Place(motif(dice), offset, portion, dice);
    // Overlapping, touching, close and apart.
    offset.X += dice.OneOf({30, 80, 83, 130, 130});
  }
}

}  // namespace

// One document in 50 stays wholly empty. Only added sheets are removed here, so the main drawing
// remains for a test to show.
void DrawAtRandom(TCADDocument& document, TDice& dice) {
  if (dice.OneIn(50)) return;
  Draw(document.Drawing(), dice);
  // The further sheets of a nest, one of them now and then empty or deleted.
  for (int count = dice.OneIn(3) ? dice.Between(1, 2) : 0; count > 0; --count) {
    TZorDocPortion& sheet = document.AddPortion(std::make_shared<TZorDocPortion>());
    sheet.SetName(Format("Sheet {}", count));
    if (!dice.OneIn(6)) Draw(sheet, dice);
    if (dice.OneIn(8)) sheet.Remove();
  }
}

}  // namespace dravik::test
