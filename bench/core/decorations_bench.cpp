// Frame cost of a few hundred looping decorations, pupils, trails, drifters and followers, against
// the same number of plain pictures stepped in the same run ("x_plain": how many plain frames one
// decorated frame costs).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "engine/base/Log.h"
#include "engine/host/desktop/PlayHarness.h"
#include "src/AllModules.h"

using namespace engine;

namespace {

constexpr int kCount = 300;
constexpr int kFrames = 120;

// kCount pictures on one canvas; with decorations, each carries one of eight moving members.
std::string Scene(bool decorated) {
  static const char* kinds[] = {
      R"({"Animi": {}})",
      R"({"pingpang": {"isWS": true, "index": 1, "speed": 0.5}})",
      R"({"Scale_Enemy": {"speed": 10, "num": 0.2, "index": 1, "isScaley": true}})",
      R"({"Cloud2DMoveAnim": {"durationMin": 5, "durationMax": 8}})",
      R"({"RanomMove": {}})",
      R"({"EyeFollowMouse": {"xMax": 10, "yMax": 6}})",
      R"({"SWSimpleCameraFollow": {"target": {"ref": 3}}})",
      R"({"MySpriteTail": {}}, {"RanomMove": {"speed": 60}})"};
  std::string s = R"({"objects": [
    {"id": 1, "name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]}, "components": [{"Camera": {}}]},
    {"id": 2, "name": "Canvas", "rect": {}, "components": [{"Canvas": {"renderMode": "Camera", "worldCamera": {"ref": 1}}},
       {"CanvasScaler": {}}, {"PointerReceiver": {}}], "children": [
      {"id": 3, "name": "Lead", "rect": {"size": [40, 40]}, "components": [{"Image": {}}, {"RanomMove": {}}]})";
  for (int i = 0; i < kCount; ++i) {
    const std::string pos = std::to_string((i % 20) * 60 - 600) + ", " + std::to_string((i / 20) * 45 - 330);
    s += R"(, {"name": "P)" + std::to_string(i) + R"(", "rect": {"size": [40, 40], "position": [)" + pos +
         R"(]}, "components": [{"Image": {}})";
    if (decorated) s += std::string(", ") + kinds[i % 8];
    s += "]}";
  }
  return s + "]}]}";
}

double SecondsPerFrame(bool decorated) {
  PlayHarness h;
  h.LoadSceneText("Bench", Scene(decorated));
  h.Frame();
  h.Press(Vec2(900, 500));  // pupils look while the finger is held
  const auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < kFrames; ++i) h.Frame();
  const auto t1 = std::chrono::steady_clock::now();
  h.Release();
  return std::chrono::duration<double>(t1 - t0).count() / kFrames;
}

void BM_DecorationsAndFollowersPerFrame(benchmark::State& state) {
  Log::SetMinimumPrintLevel(LogLevel::Error);
  InstallEverything();
  double plain = 0, decorated = 0;
  for (auto _ : state) {
    plain += SecondsPerFrame(false);
    decorated += SecondsPerFrame(true);
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["plain_us"] = plain / n * 1e6;
  state.counters["decorated_us"] = decorated / n * 1e6;
  state.counters["x_plain"] = decorated / plain;
}
BENCHMARK(BM_DecorationsAndFollowersPerFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
