#include <random>

#include <benchmark/benchmark.h>

#include "containers/GroupSet.h"

namespace dravik {
namespace {

void GroupRandomPairs(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    std::mt19937 random(1);
    TGroupSet<int> set;
    for (int i = 0; i < count; ++i) {
      const int first = random() % count;
      const int second = (first + 1 + random() % (count - 1)) % count;
      set.AddGroup({first, second});
    }
    benchmark::DoNotOptimize(set.GroupCount());
  }
}
BENCHMARK(GroupRandomPairs)->Arg(25'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

/// The hard case for renumbering: the one large group passes to a lower number at every step.
void GroupChainFromItsEnd(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    TGroupSet<int> set;
    for (int i = 0; i < count; i += 2) set.AddGroup({i, i + 1});
    for (int i = count - 2; i > 0; i -= 2) set.AddGroup({i - 1, count - 1});
    benchmark::DoNotOptimize(set.GroupCount());
  }
}
BENCHMARK(GroupChainFromItsEnd)->Arg(25'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dravik
