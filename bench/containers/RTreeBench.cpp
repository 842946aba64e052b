/*
 * Times filling and searching the program's R-tree against Boost's on the same boxes. RandomBoxes
 * makes the input, Filled inserts box i as item i into a tree of either type, and the two
 * templates time the fill and the searches. A tree type needs a default constructor, Insert with
 * an int and a box, and Search with a box and a tolerance, so one template serves both.
 */
#include <random>

#include <benchmark/benchmark.h>
#include <boost/geometry/algorithms/intersects.hpp>
#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <boost/geometry/strategies/strategies.hpp>
#include <boost/iterator/function_output_iterator.hpp>

#include "containers/RTree.h"

namespace dravik {
namespace {

namespace bg = boost::geometry;

/// Boost's R-tree of the same capacity, behind the calls of TRTree.
class TBoostTree {
 public:
  // The box stands first in the pair because Boost takes the geometry to index from there; the
  // item is only carried along.
  void Insert(int item, const TRect2D& box) { FTree.insert({BoxOf(box), item}); }
  std::vector<int> Search(const TRect2D& region, double tol) const {
    std::vector<int> found;
    // Boost's predicate has no tolerance of its own, so the region is grown by `tol` beforehand.
    FTree.query(bg::index::intersects(BoxOf(region.InflatedRect(tol))),
                boost::make_function_output_iterator([&](const TEntry& entry) { found.push_back(entry.second); }));
    return found;
  }

 private:
  using TBox = bg::model::box<bg::model::point<double, 2, bg::cs::cartesian>>;
  using TEntry = std::pair<TBox, int>;

  static TBox BoxOf(const TRect2D& box) { return {{box.Min.X, box.Min.Y}, {box.Max.X, box.Max.Y}}; }

  bg::index::rtree<TEntry, bg::index::quadratic<kRTreeCapacity>> FTree;
};

/// Scattered at the same density for every count, so that each box meets a few others.
std::vector<TRect2D> RandomBoxes(std::int64_t count) {
  // The fixed seed gives both trees the same boxes for the same count.
  std::mt19937 random(1);
  // The side grows with the root of the count, which leaves 100 square units per box: 25,000 boxes
  // lie on a side of about 1581.
  std::uniform_real_distribution<double> place(0, 10 * std::sqrt(count));
  std::uniform_real_distribution<double> reach(1, 8);
  std::vector<TRect2D> boxes(count);
  for (TRect2D& box : boxes) {
    // Braces evaluate from left to right, so x is drawn before y; parentheses would leave that
    // order open.
    const TPoint2D center{place(random), place(random)};
    box = TRect2D::Around(center, reach(random));
  }
  return boxes;
}

template <class TTree>
TTree Filled(const std::vector<TRect2D>& boxes) {
  TTree tree;
  for (int i = 0; i < CountOf(boxes); ++i) tree.Insert(i, boxes[i]);
  return tree;
}

template <class TTree>
void Insert(benchmark::State& state) {
  const auto boxes = RandomBoxes(state.range(0));
  // Making and dropping the tree is timed along with the inserts.
  for (auto _ : state) benchmark::DoNotOptimize(Filled<TTree>(boxes));
}

template <class TTree>
void Search(benchmark::State& state) {
  const auto boxes = RandomBoxes(state.range(0));
  const auto tree = Filled<TTree>(boxes);
  // An iteration is one search for each box, so the time of a single search is the reported time
  // divided by the count.
  for (auto _ : state) {
    for (const TRect2D& box : boxes) benchmark::DoNotOptimize(tree.Search(box, kDefaultEpsilon));
  }
}

void Sizes(benchmark::internal::Benchmark* run) { run->Arg(25'000)->Arg(100'000)->Unit(benchmark::kMillisecond); }

BENCHMARK(Insert<TRTree<int>>)->Apply(Sizes);
BENCHMARK(Insert<TBoostTree>)->Apply(Sizes);
BENCHMARK(Search<TRTree<int>>)->Apply(Sizes);
BENCHMARK(Search<TBoostTree>)->Apply(Sizes);

}  // namespace
}  // namespace dravik
