#include <benchmark/benchmark.h>

#include "CAD/Dravik/commonline/generator/LeadsInScrap.h"
#include "tests/kit/Shapes.h"

namespace dravik::commonline {
namespace {

/// A plate of 100 x 100 with a round hole of radius 3 drawn as a polygon of the argument's vertices, whose cut asks
/// for a straight lead-in of 10 mm. The lead fits nowhere in the hole, so every start and every turning is judged
/// before the lead is cut back.
void LeadOfManySidedHole(benchmark::State& state) {
  const int vertices = static_cast<int>(state.range());
  std::vector<TPoint2D> points;
  for (int vertex = 0; vertex < vertices; ++vertex) {
    points.push_back(TPoint2D{50, 50} + TPoint2D::Polar(3, kTwoPi * vertex / vertices));
  }
  const TCurvePtr hole = test::Polygon(points);
  const TPartMaterial material({test::Part(test::Outline(test::Rectangle(100, 100)), {hole})});
  for (auto _ : state) {
    const TCurvePtr cut = CloneOf(hole);
    cut->SetLeadIn({.Kind = TLeadKind::Line, .Angle = kHalfPi, .Length = 10});
    KeepLeadsInScrap({cut}, material, 0.5);
    if (!cut->GetLeadInInvalid()) state.SkipWithError("The lead was found free.");
  }
}
BENCHMARK(LeadOfManySidedHole)->Arg(90)->Arg(360)->Arg(1440)->Arg(5760)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dravik::commonline
