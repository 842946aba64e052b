/*
 * Times geometric queries on long wavy rings, on many small squares, and on a growing box index.
 * The ring benchmarks copy the segments into new polylines inside the timed loop, so that anything
 * a polyline prepares for its queries is counted in each iteration. QueryAllRound does this for
 * the queries that take a point; the others build their own polylines.
 */
#include <benchmark/benchmark.h>

#include "host/geometry/BoxIndex.h"
#include "host/geometry/LABPolyline.h"

namespace dravik {
namespace {

/// A wavy ring of lines and arcs, each about a millimetre long.
TLABPolyline WavyRing(int count, double phase = 0) {
  // The radius of count / 2π makes the way round about `count` long, hence about 1 per segment. A
  // wave of 2 to either side repeats every 20 vertices. The angle wraps through the modulo but the
  // wave does not, so `count` must be a multiple of 20 for the ring to close: 2,500 gives 125
  // whole waves.
  const auto vertex = [&](int i) {
    return TPoint2D::Polar(count / kTwoPi + 2 * std::sin(kTwoPi * i / 20 + phase), kTwoPi * (i % count) / count);
  };
  TLABPolyline ring;
  // The bulge is 0 for even i and 0.2 for odd i, so lines and arcs alternate.
  for (int i = 0; i < count; ++i) ring.Add(TLABSegline::FromBulge(vertex(i), vertex(i + 1), i % 2 * 0.2));
  return ring;
}

/// One query for each segment of a new ring, so the index is paid for and a scan would be quadratic.
template <class TQuery>
void QueryAllRound(benchmark::State& state, const TQuery& query) {
  const int count = static_cast<int>(state.range());
  const TLABPolyline source = WavyRing(count);
  for (auto _ : state) {
    const TLABPolyline ring(source.Segments());
    // The points lie from 3 inside the mean radius to 3 outside it, in steps of 1, while the wave
    // reaches only 2, so they fall on both sides of the ring. The angle of i radians makes
    // successive points jump about instead of following the segments.
    for (int i = 0; i < count; ++i)
      benchmark::DoNotOptimize(query(ring, TPoint2D::Polar(count / kTwoPi + i % 7 - 3, i)));
  }
}

void PolylineCrossing(benchmark::State& state) {
  QueryAllRound(state, [](const TLABPolyline& ring, TPoint2D point) {
    return ring.CrossWith(TLine2D{point - point.Stretch(10), point + point.Stretch(10)});
  });
}

void PolylineContainment(benchmark::State& state) {
  QueryAllRound(state, [](const TLABPolyline& ring, TPoint2D point) { return ring.RelationWithPoint(point); });
}

void PolylineNearestPoint(benchmark::State& state) {
  QueryAllRound(state, [](const TLABPolyline& ring, TPoint2D point) { return ring.GetClosedPointTo(point); });
}

void PolylineAgainstPolyline(benchmark::State& state) {
  const TLABPolyline a = WavyRing(static_cast<int>(state.range()));
  // A phase of one radian makes the rings weave through each other, crossing about twice a wave:
  // some 250 times for 2,500 segments.
  const TLABPolyline b = WavyRing(static_cast<int>(state.range()), 1);
  for (auto _ : state) benchmark::DoNotOptimize(TLABPolyline(a.Segments()).CrossWith(TLABPolyline(b.Segments())));
}

void PolylineSelfCrossings(benchmark::State& state) {
  const TLABPolyline ring = WavyRing(static_cast<int>(state.range()));
  for (auto _ : state) benchmark::DoNotOptimize(TLABPolyline(ring.Segments()).SelfCrossings());
}

void ShortPolylines(benchmark::State& state) {
  // Here each polyline gets only a few queries, so the cost of making it weighs far more than on
  // the long rings.
  for (auto _ : state) {
    for (int i = 0; i < state.range(); ++i) {
      const TPoint2D center{20.0 * i, 0};
      const TLABPolyline square(TVPolyline2D::FromRect(TRect2D::Around(center, 5)));
      // The sum means nothing as a number; it keeps all three results in use, so that none of the
      // calls can be optimised away.
      benchmark::DoNotOptimize(square.ParamOfLength(square.Length() / 3) + square.Area() + square.DistTo(center));
      benchmark::DoNotOptimize(square.RelationWithPoint(center));
    }
  }
}

void BoxIndexGrowAndSearch(benchmark::State& state) {
  for (auto _ : state) {
    TBoxIndex index;
    for (int i = 0; i < state.range(); ++i) {
      // The radius of √i spreads the centres over a spiral of even density, so a box has about as
      // many neighbours late in the run as early.
      const TRect2D box = TRect2D::Around(TPoint2D::Polar(std::sqrt(i), i * 2.4), 1);
      // Searching before adding means that box i is looked up among the i boxes before it, the
      // first in an empty index. The index must therefore answer while it grows, not just once it
      // is full.
      benchmark::DoNotOptimize(index.Search(box));
      index.Add(box);
    }
  }
}

BENCHMARK(PolylineCrossing)->Arg(2'500)->Arg(10'000)->Unit(benchmark::kMillisecond);
BENCHMARK(PolylineContainment)->Arg(2'500)->Arg(10'000)->Unit(benchmark::kMillisecond);
BENCHMARK(PolylineNearestPoint)->Arg(2'500)->Arg(10'000)->Unit(benchmark::kMillisecond);
BENCHMARK(PolylineAgainstPolyline)->Arg(2'500)->Arg(10'000)->Unit(benchmark::kMillisecond);
BENCHMARK(PolylineSelfCrossings)->Arg(2'500)->Arg(10'000)->Unit(benchmark::kMillisecond);
BENCHMARK(ShortPolylines)->Arg(25'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BoxIndexGrowAndSearch)->Arg(25'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dravik
