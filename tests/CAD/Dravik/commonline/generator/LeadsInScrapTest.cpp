#include <random>

#include <gtest/gtest.h>

#include "CAD/Dravik/commonline/generator/LeadsInScrap.h"
#include "CAD/Dravik/leads/LeadLines.h"
#include "tests/kit/CommonLines.h"
#include "tests/kit/Shapes.h"

namespace dravik::commonline {
namespace {

using namespace test;

/// The cut's own part, whose left side the leads leave at (0, 10).
const TRect2D kOwnPart{{0, 0}, {20, 20}};
constexpr TPoint2D kContact{0, 10};

/// A lead followed from its contact; a lead-in is drawn the other way.
struct TLeadCase {
  const char* Name;
  TZorShapeList Parts;
  TCurvePtr Lead;
  bool IsLeadIn = false;
  double Clearance = 0.5;
};

TCurvePtr Drawn(TCurvePtr lead, bool isLeadIn) {
  if (isLeadIn) lead->ReverseDir();
  return lead;
}

TZorShapeList WithOwnPart(std::vector<TRect2D> boxes) {
  boxes.insert(boxes.begin(), kOwnPart);
  return RectangleParts(boxes);
}

std::vector<TLABPolyline> ContoursOf(const TZorShapeList& parts) {
  std::vector<TLABPolyline> contours;
  for (const TInsertPtr& part : OfClass<TZorInsert>(parts)) {
    for (const TCurvePtr& curve : part->GetLeafCurves()) {
      if (curve->GetIsClosed()) contours.push_back(curve->ToolPath().Geometry());
    }
  }
  return contours;
}

/// Every segment of the contours as a chain of its own, so that a check against them goes through no index.
std::vector<TLABPolyline> SegmentsOf(const std::vector<TLABPolyline>& contours) {
  std::vector<TLABPolyline> segments;
  for (const TLABPolyline& contour : contours) {
    for (const TLABSegline& segment : contour.Segments()) segments.emplace_back(std::vector{segment});
  }
  return segments;
}

/// The free run as a fine walk finds it: from the contact in steps of 2 microns up to where a point lies in a part,
/// then back to the first run at which the lead check's own test of a free end passes against every segment of every
/// contour, one by one.
double SampledFreeRun(const TLeadCase& lead, const TPartMaterial& material) {
  constexpr double kStep = 0.002;
  const TLABPolyline path = lead.IsLeadIn ? lead.Lead->Geometry().Reversed() : lead.Lead->Geometry();
  const double length = path.Length();
  const auto at = [&](double run) { return path.PointByParam(path.ParamOfLength(run)); };
  const std::vector<TLABPolyline> contours = SegmentsOf(ContoursOf(lead.Parts));
  const auto clears = [&](double run) {
    leads::TLeadLine line{path.Sub(0, path.ParamOfLength(run)).Sample(0.001), lead.IsLeadIn, TLeadKind::Line};
    if (lead.IsLeadIn) std::ranges::reverse(line.Line.Points);
    if (material.Holds(line.FreeEnd())) return false;
    leads::AddToleranceAndHole(line, lead.Clearance, 0);
    return std::ranges::none_of(contours, [&](const TLABPolyline& contour) {
      return leads::TLeadLineCalculator::CheckCross(line, contour, false);
    });
  };
  double run = length;
  for (double along = kStep; along < length + kStep; along += kStep) {
    if (material.Holds(at(std::min(along, length)))) {
      run = along - kStep;
      break;
    }
  }
  for (; run > 0; run -= kStep) {
    if (clears(run)) return run;
  }
  return 0;
}

TEST(LeadsInScrap, TheFreeRunOfALeadIsWhereAFineWalkFindsIt) {
  const TPoint2D across{-1, 0};
  // A side 0.48 above the free end of a lead 6 long, square to the normal of a side of the lead check's octagon: the
  // octagon passes it by, a circle of the clearance would not.
  const TPoint2D freeEnd = kContact + across * 6;
  const TPoint2D normal = TPoint2D::Polar(1, DegToRad(112.5));
  const TPoint2D along = TPoint2D::Polar(1, DegToRad(22.5));
  const TPoint2D foot = freeEnd + normal * 0.48;
  TZorShapeList slanted = WithOwnPart({});
  slanted.push_back(Part(Outline(Polygon({foot - along, foot + along * 2, foot + normal * 3}))));
  // A diamond whose top corner lies on the lead's line.
  TZorShapeList diamond = WithOwnPart({});
  diamond.push_back(Part(Outline(Polygon({{-4, 10}, {-6, 8}, {-4, 6}, {-2, 8}}))));
  const TZorShapeList holed{Part(Outline(Rectangle(kOwnPart.Min, kOwnPart.Max)), {Rectangle({5, 5}, {15, 15})})};
  const TZorShapeList partInHole{Part(Outline(Rectangle(kOwnPart.Min, kOwnPart.Max)), {Rectangle({5, 5}, {15, 15})}),
                                 Part(Outline(Rectangle({7, 7}, {13, 13})))};
  TZorShapeList sideOfNoLength = WithOwnPart({});
  sideOfNoLength.push_back(Part(Outline(Polygon({{-12, 0}, {-2, 0}, {-2, 9.7}, {-2, 9.7}, {-12, 9.7}}))));
  const TZorShapeList corridor = WithOwnPart({{{-12, 10.4}, {-2, 20}}, {{-12, 0}, {-2, 9.6}}});
  const TZorShapeList wideCorridor = WithOwnPart({{{-12, 10.6}, {-2, 20}}, {{-12, 0}, {-2, 9.4}}});
  const TZorShapeList spaced = WithOwnPart({{{-12, 0}, {-2, 20}}});
  const TZorShapeList farther = WithOwnPart({{{-12, 0}, {-5, 20}}});
  const TZorShapeList arcNeighbour = WithOwnPart({{{-12, 11.5}, {-3, 20}}});
  const TZorShapeList lineArcNeighbour = WithOwnPart({{{-12, 10.8}, {-3.5, 20}}});
  TZorShapeList round = WithOwnPart({});
  round.push_back(Part(Outline(Circle({-5, 11.7}, 1.5))));
  TZorShapeList bezier = WithOwnPart({});
  bezier.push_back(Part(Outline(AsPolyBezier(*Circle({-5, 12}, 2)))));
  const auto line = [](TPoint2D end, bool isLeadIn = false) { return Drawn(Line(kContact, end), isLeadIn); };
  const auto lineArc = [](bool isLeadIn) {
    const TPolylinePtr lead =
        std::make_shared<TZorLwPolyline>(std::vector<TZorPolyPoint>{{kContact}, {{-3, 10}, 1}, {{-5, 10}}}, false);
    return Drawn(lead, isLeadIn);
  };
  const std::vector<TLeadCase> cases{
      {"into open scrap", WithOwnPart({}), line({-3, 10})},
      {"towards a neighbour's side", spaced, line({-5, 10})},
      {"as a lead-in", spaced, line({-5, 10}, true), true},
      {"ending exactly on a neighbour's side", spaced, line({-2, 10})},
      {"along a neighbour's top", WithOwnPart({{{-12, 0}, {-2, 10}}}), line({-8, 10})},
      {"beside a neighbour's top, nearer than the clearance", WithOwnPart({{{-12, 0}, {-2, 9.7}}}), line({-8, 10})},
      {"past the side of the octagon, not of the circle", slanted, line(freeEnd)},
      {"over a neighbour's corner", diamond, line({-8, 10})},
      {"across a hole into its part", holed, Drawn(Line({5, 10}, {17, 10}), false)},
      {"into its own part", WithOwnPart({}), line({3, 10})},
      {"from a part in a hole towards the hole's edge", partInHole, Drawn(Line({7, 10}, {4, 10}), false)},
      {"past a neighbour's side of no length", sideOfNoLength, line({-8, 10})},
      {"into a corridor narrower than the octagon", corridor, line({-6, 10})},
      {"through that corridor", corridor, line({-15, 10})},
      {"into a corridor wider than the octagon", wideCorridor, line({-6, 10})},
      {"an arc that leaves its contour along it", WithOwnPart({}), Drawn(Arc({-3, 10}, 3, 0, 90), false)},
      {"an arc along its contour towards a neighbour", WithOwnPart({{{-12, 12}, {-1, 20}}}),
       Drawn(Arc({-3, 10}, 3, 0, 90), true), true},
      {"an arc no wider than the clearance", WithOwnPart({}), Drawn(Arc({-0.5, 10}, 0.5, 0, 90), false)},
      {"an arc past a neighbour's corner", arcNeighbour, Drawn(Arc({-2, 10}, 2, 0, 180), false)},
      {"an arc as a lead-in", arcNeighbour, Drawn(Arc({-2, 10}, 2, 0, 180), true), true},
      {"a line and an arc", lineArcNeighbour, lineArc(false)},
      {"a line and an arc as a lead-in", lineArcNeighbour, lineArc(true), true},
      {"under a round neighbour", round, line({-5.5, 10})},
      {"touching a round neighbour drawn in Beziers", bezier, line({-8, 10})},
      {"with the ring of a pierce hole", farther, line({-8, 10}), false, 1.5},
      {"without a ring", spaced, line({-5, 10}), false, 0},
      {"through its own part without a ring, to just short of its far side", WithOwnPart({}), line({19.995, 10}), false,
       0},
      {"through its own part within a ring smaller than the margin", WithOwnPart({}), line({19.995, 10}, true), true,
       0.004},
  };
  for (const TLeadCase& lead : cases) {
    const TPartMaterial material(lead.Parts);
    EXPECT_NEAR(material.FreeRun(*lead.Lead, TLeadKind::Line, lead.IsLeadIn, lead.Clearance),
                SampledFreeRun(lead, material), 0.005)
        << lead.Name;
  }
}

/// A plate of 60 x 40 with a round hole drawn as a polygon of 120 sides and a wavy one of 90 sides, whose segments are
/// indexed; `asArcs` draws every third side of the wavy one as an arc.
TZorShapeList ManySidedHoles(bool asArcs) {
  std::vector<TPoint2D> round;
  for (int i = 0; i < 120; ++i) round.push_back(TPoint2D{20, 20} + TPoint2D::Polar(8, kTwoPi * i / 120));
  std::vector<TZorPolyPoint> wavy;
  for (int i = 0; i < 90; ++i) {
    wavy.push_back(
        {TPoint2D{45, 20} + TPoint2D::Polar(7 + std::sin(i * 0.7), kTwoPi * i / 90), asArcs && i % 3 == 0 ? 0.3 : 0.0});
  }
  return {Part(Outline(Rectangle({0, 0}, {60, 40})),
               {Polygon(round), std::make_shared<TZorLwPolyline>(std::move(wavy), true)})};
}

TEST(LeadsInScrap, TheFreeRunOfRandomLeadsOnRandomLayoutsIsWhereAFineWalkFindsIt) {
  std::mt19937 random(7);
  const auto uniform = [&](double from, double to) { return std::uniform_real_distribution<>(from, to)(random); };
  for (int seed = 1; seed <= 22; ++seed) {
    const TZorShapeList parts = seed <= 20 ? RandomLayout(seed, seed % 2 == 0) : ManySidedHoles(seed == 22);
    const TPartMaterial material(parts);
    const std::vector<TLABPolyline> contours = ContoursOf(parts);
    for (int count = 0; count < 25;) {
      const TLABPolyline& contour = contours[random() % contours.size()];
      const TPoint2D contact = contour.PointByParam(uniform(0, contour.Count()));
      const double angle = uniform(0, kTwoPi);
      const double length = uniform(0.5, 30);
      TCurvePtr lead;
      switch (random() % 3) {
        case 0: lead = Line(contact, contact + TPoint2D::Polar(length, angle)); break;
        case 1: {
          const double radius = uniform(0.5, 5);
          lead = Arc(contact - TPoint2D::Polar(radius, angle), radius, RadToDeg(angle),
                     (random() % 2 ? 1 : -1) * uniform(30, 180));
          break;
        }
        default: {
          const TPoint2D middle = contact + TPoint2D::Polar(length / 2, angle);
          lead = std::make_shared<TZorLwPolyline>(
              std::vector<TZorPolyPoint>{
                  {contact}, {middle, random() % 2 ? 0.5 : -0.5}, {middle + TPoint2D::Polar(length / 2, angle)}},
              false);
        }
      }
      // Most leads that go into a part at once tell nothing.
      if (material.Holds(lead->PointAtParam(lead->ParamAtLength(0.1)))) continue;
      ++count;
      const bool isLeadIn = random() % 2 == 0;
      const TLeadCase drawn{"random", parts, Drawn(lead, isLeadIn), isLeadIn, random() % 4 == 0 ? 1.2 : 0.5};
      const double run = material.FreeRun(*drawn.Lead, TLeadKind::Line, isLeadIn, drawn.Clearance);
      const double sampled = SampledFreeRun(drawn, material);
      EXPECT_NEAR(run, sampled, 0.005) << "layout " << seed << ", lead " << count;
      EXPECT_EQ(run == drawn.Lead->Length(), sampled == drawn.Lead->Length())
          << "layout " << seed << ", lead " << count;
    }
  }
}

TEST(LeadsInScrap, ALongLeadRunsAsFarAsTheContoursLetIt) {
  // A kilometre from the contact, where a walk along the lead would never come to an end.
  const TZorShapeList parts = WithOwnPart({{{-5e5 - 10, 0}, {-5e5, 20}}});
  const TPartMaterial material(parts);
  EXPECT_DOUBLE_EQ(material.FreeRun(*Line(kContact, {3e5, 10}), TLeadKind::Line, false, 0.5), 0);
  const TCurvePtr away = Line(kContact, {-7e5, -7e5});
  EXPECT_DOUBLE_EQ(material.FreeRun(*away, TLeadKind::Line, false, 0.5), away->Length());
  EXPECT_NEAR(material.FreeRun(*Line(kContact, {-1e6, 10}), TLeadKind::Line, false, 0.5), 5e5 - 0.5, 0.002);
}

TEST(LeadsInScrap, StartAClosedCutWhereTheMostOfItsLeadIsFree) {
  // A hole of 20 by 10 has no room for a lead of 25 mm anywhere. At right angles from the middle of a long side 9.5 mm
  // of it are free, from the middle of a short side 19.5.
  const TCurvePtr hole = Rectangle({40, 45}, {60, 55});
  const TInsertPtr plate = Part(Outline(Rectangle({0, 0}, {100, 100})), {hole});
  const TCurvePtr cut = CloneOf(hole);
  cut->SetLeadIn({.Kind = TLeadKind::Line, .Angle = kHalfPi, .Length = 25});
  ASSERT_TRUE(cut->SetPathStart({50, 45}));
  KeepLeadsInScrap({cut}, TPartMaterial({plate}), 0.5);
  EXPECT_EQ(cut->GetPathStart().Y, 50);
  ASSERT_NE(cut->GetLeadInCurve(), nullptr);
  EXPECT_NEAR(cut->GetLeadInCurve()->Length(), 19.5, 0.06);
  EXPECT_TRUE(cut->GetLeadInInvalid());
}

TEST(LeadsInScrap, AContourDrawnFinelyStartsWhereItDoesDrawnCoarsely) {
  // A hole of 20 by 10 whose left side bulges 2 mm at its middle: a lead across it is longest from the middle of the
  // right side, and 0.4 mm shorter for each millimetre off it. Drawn finely, the right side has 2000 sides of 5 um.
  const std::vector<TPoint2D> corners{{40, 45}, {60, 45}, {60, 55}, {40, 55}, {38, 50}};
  std::vector<TPoint2D> fine{corners[0]};
  for (int step = 0; step < 2000; ++step) fine.push_back({60, 45 + step * 0.005});
  fine.insert(fine.end(), corners.begin() + 2, corners.end());
  const auto started = [](const std::vector<TPoint2D>& points) {
    const TCurvePtr hole = Polygon(points);
    const TInsertPtr plate = Part(Outline(Rectangle({0, 0}, {100, 100})), {hole});
    TCurvePtr cut = CloneOf(hole);
    cut->SetLeadIn({.Kind = TLeadKind::Line, .Angle = kHalfPi, .Length = 25});
    KeepLeadsInScrap({cut}, TPartMaterial({plate}), 0.5);
    EXPECT_TRUE(cut->GetLeadInInvalid());
    return cut;
  };
  const TCurvePtr coarse = started(corners);
  const TCurvePtr fineCut = started(fine);
  EXPECT_EQ(coarse->GetPathStart(), (TPoint2D{60, 50}));
  EXPECT_LE(fineCut->GetPathStart().DistanceTo(coarse->GetPathStart()), 0.02);
  ASSERT_NE(coarse->GetLeadInCurve(), nullptr);
  ASSERT_NE(fineCut->GetLeadInCurve(), nullptr);
  EXPECT_GT(coarse->GetLeadInCurve()->Length(), 20);
  EXPECT_NEAR(fineCut->GetLeadInCurve()->Length(), coarse->GetLeadInCurve()->Length(), 0.01);
}

}  // namespace
}  // namespace dravik::commonline
