// Drawing a frame offscreen (1,000 sprites and 200 texts) and the event system's ray test over 1,000 graphics.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/base/Log.h"
#include "engine/host/desktop/PlayHarness.h"
#include "engine/input/EventSystem.h"
#include "engine/object/UIRect.h"
#include "engine/render/Rendering.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Assets.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerReceiver.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// Both benchmarks look the canvas up by the name "Canvas" and add their graphics under it, so a
// rename here must be made there too.
const char* kCameraAndCanvas = R"({"objects": [
  {"name": "Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]}, "components": [{"Camera": {}}]},
  {"name": "Canvas", "rect": {}, "components": [{"Canvas": {}}, {"CanvasScaler": {}}, {"PointerReceiver": {}}]}]})";

// Evaluated as the harness's constructor argument, so the print level is already raised when the
// harness starts up.
HarnessOptions Options() {
  Log::SetMinimumPrintLevel(LogLevel::Error);
  HarnessOptions o;
  o.assetsRoot = std::string(PLAYBOX_BENCH_ASSETS);
  return o;
}

void DrawSpritesAndTexts(benchmark::State& state) {
  PlayHarness h(Options());
  h.LoadSceneText("Bench", kCameraAndCanvas);
  std::shared_ptr<Sprite> sprites[] = {Assets::Load<Sprite>("Sprites/star"), Assets::Load<Sprite>("Sprites/checker"),
                                       Assets::Load<Sprite>("Props/气球")};
  for (int i = 0; i < 1000; ++i) {
    SceneObject* o = SceneObject::Create("Sprite");
    // 40 columns by 25 rows: i = 999 is column 39, row 24, at (5.7, 3.22).
    o->GetTransform()->SetPosition({-6.0f + (i % 40) * 0.3f, -3.5f + (i / 40) * 0.28f, 0});
    o->GetTransform()->SetLocalScale({0.4f, 0.4f, 1});
    auto* r = o->AddComponent<SpriteRenderer>();
    r->SetSprite(sprites[i % 3]);
    // 3 images and 7 orders share no factor, so all 21 pairings occur and neighbours in one order
    // differ in image: 0 and 7 use images 0 and 1.
    r->sortingOrder = i % 7;
  }
  Transform* canvas = h.Find("Canvas")->GetTransform();
  for (int i = 0; i < 200; ++i) {
    SceneObject* o = SceneObject::Create("Text", canvas, true);
    o->GetRect()->SetSizeDelta({160, 40});
    // Rows are 28 apart but the rects are 40 high, so neighbouring rows overlap by 12.
    o->GetRect()->SetAnchoredPosition({-600.0f + (i % 8) * 160, -340.0f + (i / 8) * 28});
    auto* t = o->AddComponent<Text>();
    t->SetText("第" + std::to_string(i) + "关 Level");
    t->fontSize = 20;
  }
  h.Frame();
  // One untimed draw keeps any work done only on the first draw out of the loop.
  Rendering::DrawFrame();
  for (auto _ : state) benchmark::DoNotOptimize(Rendering::DrawFrame());
  // No scene frame runs inside the loop, so the objects stay as they were and the counts are read
  // once, after it.
  state.counters["drawCalls"] = Rendering::Stats().drawCalls;
  state.counters["triangles"] = Rendering::Stats().triangles;
}
BENCHMARK(DrawSpritesAndTexts)->Unit(benchmark::kMillisecond);

void RaycastThousandGraphics(benchmark::State& state) {
  PlayHarness h(Options());
  h.LoadSceneText("Bench", kCameraAndCanvas);
  Transform* canvas = h.Find("Canvas")->GetTransform();
  for (int i = 0; i < 1000; ++i) {
    SceneObject* o = SceneObject::Create("Cell", canvas, true);
    o->GetRect()->SetSizeDelta({30, 20});
    // Cells of 30 x 20 on a 32 x 28 pitch leave gaps, so a point lies in one cell at most.
    o->GetRect()->SetAnchoredPosition({-640.0f + (i % 40) * 32, -360.0f + (i / 40) * 28});
    o->AddComponent<Image>();
  }
  h.Frame();
  std::vector<RaycastHit> hits;
  float x = 0;
  for (auto _ : state) {
    // The pointer sweeps a row: 0, 7.3 and on to about 1306.7, then 0 again, 180 positions in a
    // cycle.
    x = x > 1300 ? 0 : x + 7.3f;
    EventSystem::RaycastAll({x, 360}, hits);
    benchmark::DoNotOptimize(hits.data());
  }
}
BENCHMARK(RaycastThousandGraphics)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
