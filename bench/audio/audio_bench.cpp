#include <benchmark/benchmark.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioModule.h"
#include "engine/host/Harness.h"

using namespace engine;

namespace {

// A rubbing tool asks for its sound every frame; most requests find the group at its voice limit.
void BM_OneShotRequestEveryFrame(benchmark::State& state) {
  InstallAudioModule();
  Harness h;
  Audio::Play("hecai");
  for (auto _ : state) {
    Audio::Play("hecai");
    Audio::Update();
  }
}
BENCHMARK(BM_OneShotRequestEveryFrame)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
