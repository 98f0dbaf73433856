// The store's save (the file text of every key) at 1,000 and at 100,000 keys, and their ratio: a save
// that grows linearly with the keys gives about 100, above it by what the memory adds at 100,000 keys,
// which the plain walk over the same keys shows.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "engine/store/KeyValueStore.h"
#include "tests/support/StoreValues.h"

using namespace engine;

namespace {

using Values = KeyValueStore::Values;

using storetest::MakeValues;

// The best of a few runs of work, in seconds.
template <class F>
double BestSeconds(int runs, F&& work) {
  double best = 1e9;
  for (int r = 0; r < runs; ++r) {
    auto start = std::chrono::steady_clock::now();
    work();
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  return best;
}

double SaveSeconds(const Values& values, int runs) {
  return BestSeconds(runs, [&] {
    std::string text = KeyValueStore::Serialize(values);
    benchmark::DoNotOptimize(text.data());
  });
}

// The plain baseline: one walk over the same keys copying each into a text, no formatting.
double WalkSeconds(const Values& values, int runs) {
  return BestSeconds(runs, [&] {
    std::string text;
    for (auto& [k, v] : values) text += k;
    benchmark::DoNotOptimize(text.data());
  });
}

void StoreSave(benchmark::State& state) {
  Values values = MakeValues(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    std::string text = KeyValueStore::Serialize(values);
    benchmark::DoNotOptimize(text.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(StoreSave)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  const Values few = MakeValues(1000), many = MakeValues(100000);
  const double small = SaveSeconds(few, 50), large = SaveSeconds(many, 5);
  const double walkSmall = WalkSeconds(few, 50), walkLarge = WalkSeconds(many, 5);
  std::printf("store save: 1,000 keys %.3f ms, 100,000 keys %.1f ms, ratio %.0f (linear: 100)\n", small * 1e3,
              large * 1e3, large / small);
  std::printf("plain walk of the same keys: 1,000 keys %.4f ms, 100,000 keys %.2f ms, ratio %.0f\n", walkSmall * 1e3,
              walkLarge * 1e3, walkLarge / walkSmall);
  benchmark::Shutdown();
  return 0;
}
