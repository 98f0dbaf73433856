// Cleaning a server's privacy text against a plain copy of the same text: the cost of one pass per
// size, as a ratio to the copy, stays flat as the text grows.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "src/publishing/PrivacyText.h"

namespace {

std::string Markup(int pieces) {
  std::string s;
  for (int i = 0; i < pieces; ++i) s += "<p>Line&nbsp;" + std::to_string(i) + " <b>of</b> the&amp;text</p>";
  return s + "<unclosed";
}

template <class F>
double SecondsOf(F&& f, int repeats) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < repeats; ++i) f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_CleanAgainstCopy(benchmark::State& state) {
  const std::string text = Markup(static_cast<int>(state.range(0)));
  double clean = 0;
  double copy = 0;
  for (auto _ : state) {
    clean += SecondsOf([&] { benchmark::DoNotOptimize(PrivacyText::CleanOverseas(text)); }, 3);
    copy += SecondsOf(
        [&] {
          std::string c;
          for (char ch : text) c.push_back(ch);
          benchmark::DoNotOptimize(c);
        },
        3);
  }
  state.counters["clean/copy"] = clean / copy;
  state.counters["bytes"] = static_cast<double>(text.size());
}

}  // namespace

BENCHMARK(BM_CleanAgainstCopy)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
