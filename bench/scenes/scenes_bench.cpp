// What a scene change costs the device, beside the 1.5 s the loader holds its loading screen anyway:
// loading and activating "Map", "Level1", the story map "DiTu", story levels "LV1", "LV2" and "LV5", the kitchen "厨房" and the
// photo room "照相" (the file read, every object made, their first frame), and
// the whole change through the loader, counted in processor time over its frames.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/base/Log.h"
#include "engine/host/desktop/PlayHarness.h"
#include "engine/scene/Scenes.h"
#include "src/AllModules.h"
#include "src/scenes/MySceneLoader.h"

using namespace engine;

namespace {

constexpr double kHoldSeconds = MySceneLoader::kGenericHold;

HarnessOptions Options() {
  Log::SetMinimumPrintLevel(LogLevel::Error);
  InstallEverything();
  HarnessOptions o;
  o.assetsRoot = std::string(PLAYBOX_BENCH_ASSETS);
  return o;
}

// The scene read, made and run to its first frame, with its fade image drawn over it.
void LoadAndActivate(benchmark::State& state, const char* scene) {
  PlayHarness h(Options());
  Scenes::LoadBuildList();
  for (auto _ : state) {
    Scenes::LoadNow(scene);
    h.Frame();
  }
  // Seconds of one change over the hold's 1.5 s.
  state.counters["share_of_hold"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kHoldSeconds,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void LoadMap(benchmark::State& state) { LoadAndActivate(state, "Map"); }
void LoadLevel1(benchmark::State& state) { LoadAndActivate(state, "Level1"); }
void LoadDiTu(benchmark::State& state) { LoadAndActivate(state, "DiTu"); }
void LoadLV1(benchmark::State& state) { LoadAndActivate(state, "LV1"); }
void LoadLV2(benchmark::State& state) { LoadAndActivate(state, "LV2"); }
void LoadLV5(benchmark::State& state) { LoadAndActivate(state, "LV5"); }
// The two heaviest pet-house rooms: the kitchen's opening and servings, the photo room's dress-up.
void LoadKitchen(benchmark::State& state) { LoadAndActivate(state, "厨房"); }
void LoadPhotoRoom(benchmark::State& state) { LoadAndActivate(state, "照相"); }
// The story's dress-up levels: the prince's (every part, item and category button made) and the princess's.
void LoadLV4(benchmark::State& state) { LoadAndActivate(state, "LV4"); }
void LoadLV7(benchmark::State& state) { LoadAndActivate(state, "LV7"); }

// A change through the loader from Map to Level1 and back: every frame of the fades, the loading
// screen and the hold, in processor time (the game clock spends at least 2 x 4.5 s on it).
void LoaderRoundTrip(benchmark::State& state) {
  PlayHarness h(Options());
  Scenes::LoadBuildList();
  Scenes::LoadNow("Map");
  h.Frame();
  int frames = 0;
  for (auto _ : state) {
    for (const char* scene : {"Level1", "Map"}) {
      MySceneLoader::LoadScene(scene);
      while (MySceneLoader::SceneLoaderInstance() && MySceneLoader::SceneLoaderInstance()->Loading) {
        h.Frame();
        ++frames;
      }
    }
  }
  state.counters["frames_per_change"] = static_cast<double>(frames) / (2.0 * static_cast<double>(state.iterations()));
}

}  // namespace

BENCHMARK(LoadMap)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadLevel1)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadDiTu)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadLV1)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadLV2)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadLV5)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadKitchen)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadPhotoRoom)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadLV4)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadLV7)->Unit(benchmark::kMillisecond);
BENCHMARK(LoaderRoundTrip)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
