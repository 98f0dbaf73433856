// One frame of a sponge rubbed over 200 trigger zones (a follow-the-pointer step in zone mode, every
// zone listed), against the same frame with the step off: the pointer moves, the event system and
// the 200 colliders run in both. The rub's cost is printed as a ratio to that plain frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "engine/base/Log.h"
#include "engine/host/desktop/PlayHarness.h"
#include "src/AllModules.h"
#include "src/interaction/hands/FollowMouse.h"
#include "src/interaction/triggers/TriggerActivation.h"
#include "src/interaction/steps/UIInteractiveManager.h"

using namespace engine;

namespace {

constexpr int kZones = 200;
double plainFrameNs = 0;
long contacts = 0;

std::string RubScene() {
  std::string zones, refs;
  for (int i = 0; i < kZones; ++i) {
    int x = -600 + 60 * (i % 20), y = -270 + 60 * (i / 20);
    std::string id = std::to_string(100 + i);
    zones += R"({"id": )" + id + R"(, "name": "Zone", "rect": {"position": [)" + std::to_string(x) + ", " + std::to_string(y) +
             R"(], "size": [56, 56]}, "components": [{"BoxCollider": {"size": [56, 56]}}, {"TriggerActivation": {}}]},)";
    refs += std::string(i ? ", " : "") + R"({"ref": )" + id + "}";
  }
  return R"({"objects": [
    {"id": 1, "name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]}, "components": [{"Camera": {}}]},
    {"id": 2, "name": "Canvas", "rect": {}, "components": [{"Canvas": {"renderMode": "Camera", "worldCamera": {"ref": 1}}},
      {"CanvasScaler": {}}, {"PointerReceiver": {}}], "children": [)" +
         zones + R"(
      {"id": 10, "name": "Sponge", "rect": {"size": [80, 80]}, "components": [{"Image": {}}]},
      {"id": 20, "name": "Steps", "rect": {}, "components": [{"UIInteractiveManager": {"AutoPlayFirst": false, "ShakeWhenDisable2": false}}],
       "children": [{"id": 21, "name": "Rub", "rect": {}, "components": [{"FollowMouse": {"InteractiveItem": {"ref": 10},
         "NotCancel": true, "isTriggerCheck": true, "triggerSound": "shua", "targetTriggers": [)" +
         refs + R"(]}}]}]}]}]})";
}

HarnessOptions Options() {
  Log::SetMinimumPrintLevel(LogLevel::Error);
  InstallEverything();
  return {};
}

// Frames with the pointer held and moving 0.3 world units each frame across the zones.
double RubFrames(benchmark::State& state, bool rubbing) {
  PlayHarness h(Options());
  h.LoadSceneText("Rub", RubScene());
  h.Frame();
  if (rubbing) h.Find("Canvas/Steps")->GetComponent<UIInteractiveManager>()->Play();
  for (auto* zone : FindComponents<TriggerActivation>()) zone->OnTrigger.AddListener([](Vec3, SceneObject*) { ++contacts; });
  contacts = 0;
  // Along the middle of a row of zones.
  h.Press(Vec2{100, 405});
  int i = 0;
  double ns = 0;
  for (auto _ : state) {
    float x = 100 + 30.0f * static_cast<float>(i++ % 38);
    auto start = std::chrono::steady_clock::now();
    h.MoveTo(Vec2{x, 405});
    ns += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
  }
  h.Release();
  return ns / static_cast<double>(state.iterations());
}

void PlainFrame(benchmark::State& state) { plainFrameNs = RubFrames(state, false); }

void RubOver200Zones(benchmark::State& state) {
  double ns = RubFrames(state, true);
  if (plainFrameNs > 0) state.counters["x_plain_frame"] = ns / plainFrameNs;
  state.counters["contacts_per_frame"] = static_cast<double>(contacts) / static_cast<double>(state.iterations());
}

}  // namespace

BENCHMARK(PlainFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(RubOver200Zones)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
