// The drawing path's CPU side for 5,000 sprites of one texture (random sorting orders, so sorting
// works): collecting, culling by layer, sorting, vertex building and batching, into a device that only
// counts. Beside it, a plain loop that writes the same 5,000 quads' vertices into one array. Prints both,
// their ratio (median frames, each side run alone), the batches and triangles the device saw, and then
// both again frame for frame in turns (median, tenth percentile and fastest frame, and their ratios).
//   build/bench/render/draw_cpu [frames]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

#include "engine/host/Harness.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Rendering.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

constexpr int kSprites = 5000;
constexpr int kWarmup = 60;
int measuredFrames = 600;
int turnFrames = 3000;

class CountingDevice : public RenderDevice {
 public:
  int batches = 0;
  size_t vertices = 0;
  void BeginFrame(int width, int height) override {
    width_ = width;
    height_ = height;
    batches = 0;
    vertices = 0;
  }
  void Clear(Color, const PixelRect*) override {}
  void SetClip(const PixelRect*) override {}
  void DrawGeometry(const Texture*, const DeviceVertex*, size_t count) override {
    ++batches;
    vertices += count;
  }
  void EndFrame() override {}
  bool ReadPixels(Texture&) override { return false; }
  int Width() const override { return width_; }
  int Height() const override { return height_; }

 private:
  int width_ = 0, height_ = 0;
};

using Clock = std::chrono::steady_clock;

// The frames of one run: the middle frame (the figure this bench has always printed) and the fastest
// (the frame the other work on a shared machine disturbed least), with the tenth percentile between.
struct Spread {
  double median = 0, low = 0, fastest = 0;
};

Spread Summarise(std::vector<double> v) {
  Spread s;
  std::sort(v.begin(), v.end());
  s.fastest = v.front();
  s.low = v[v.size() / 10];
  s.median = v[v.size() / 2];
  return s;
}

struct EngineScene {
  Harness h;
  CountingDevice* device = nullptr;
  std::shared_ptr<Texture> texture;
  std::shared_ptr<Sprite> sprite;

  EngineScene() {
    h.LoadSceneText("Bench", R"({"objects": [{"id": 1, "name": "Main Camera", "tag": "MainCamera",
        "transform": {"position": [0, 0, -10]}, "components": [{"Camera": {}}]}]})");
    auto d = std::make_unique<CountingDevice>();
    device = d.get();
    Rendering::SetDevice(std::move(d));
    texture = Texture::Create(32, 32);
    texture->Fill(Color32{255, 170, 40, 255});
    texture->Apply();
    sprite = Sprite::FromTexture(texture, 100);
    std::mt19937 random(1);
    std::uniform_real_distribution<float> x(-6.67f, 6.67f), y(-3.75f, 3.75f);
    std::uniform_int_distribution<int> order(0, 9);
    for (int i = 0; i < kSprites; ++i) {
      SceneObject* o = SceneObject::Create("Sprite");
      o->GetTransform()->SetPosition({x(random), y(random), 0});
      auto* r = o->AddComponent<SpriteRenderer>();
      r->SetSprite(sprite);
      r->sortingOrder = order(random);
    }
    h.Frame();
  }
  double FrameMs() {
    auto start = Clock::now();
    Rendering::DrawFrame();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  }
};

// The same quads from flat arrays of positions through one view matrix into one vertex array.
struct FlatLoop {
  std::vector<float> px, py;
  std::vector<DeviceVertex> out;
  double checksum = 0;
  size_t frame = 0;

  FlatLoop() : px(kSprites), py(kSprites), out(static_cast<size_t>(kSprites) * 6) {
    std::mt19937 random(1);
    std::uniform_real_distribution<float> x(-6.67f, 6.67f), y(-3.75f, 3.75f);
    for (size_t i = 0; i < px.size(); ++i) {
      px[i] = x(random);
      py[i] = y(random);
    }
  }
  double FrameMs() {
    const float scale = 100, cx = 667, cy = 375, half = 0.16f;
    auto start = Clock::now();
    for (size_t i = 0; i < px.size(); ++i) {
      float x0 = cx + (px[i] - half) * scale, x1 = cx + (px[i] + half) * scale;
      float y0 = cy - (py[i] + half) * scale, y1 = cy - (py[i] - half) * scale;
      DeviceVertex a{x0, y1, 255, 255, 255, 255, 0, 1}, b{x0, y0, 255, 255, 255, 255, 0, 0};
      DeviceVertex c{x1, y0, 255, 255, 255, 255, 1, 0}, d{x1, y1, 255, 255, 255, 255, 1, 1};
      DeviceVertex* v = &out[i * 6];
      v[0] = a;
      v[1] = b;
      v[2] = c;
      v[3] = a;
      v[4] = c;
      v[5] = d;
    }
    double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    checksum += out[frame++ % out.size()].x;
    return ms;
  }
};

}  // namespace

int main(int argc, char** argv) {
  // A frame count of its own (e.g. 20, under a profiler) for both the runs alone and the turns.
  if (argc > 1 && std::atoi(argv[1]) > 0) measuredFrames = turnFrames = std::atoi(argv[1]);
  Log::SetMinimumPrintLevel(LogLevel::Warning);
  InstallRenderModule();
  EngineScene scene;
  FlatLoop flat;
  // First as it always ran: each side alone, the middle frame.
  std::vector<double> engineAlone, flatAlone;
  for (int f = 0; f < kWarmup + measuredFrames; ++f) {
    double ms = scene.FrameMs();
    if (f >= kWarmup) engineAlone.push_back(ms);
  }
  for (int f = 0; f < kWarmup + measuredFrames; ++f) {
    double ms = flat.FrameMs();
    if (f >= kWarmup) flatAlone.push_back(ms);
  }
  std::printf("batches=%d triangles=%zu items=%d\n", scene.device->batches, scene.device->vertices / 3,
              Rendering::Stats().items);
  Spread e = Summarise(engineAlone), l = Summarise(flatAlone);
  std::printf("draw_cpu_ms sprites=%d engine=%.4f flat_vertex_loop=%.4f ratio=%.2f (checksum %.1f)\n", kSprites,
              e.median, l.median, e.median / l.median, flat.checksum);
  // Then frame for frame, taking turns, so both sides meet the same load; more frames, and the fastest
  // and the tenth-percentile frame beside the median, so the swing shows rather than hides.
  std::vector<double> engineTurns, flatTurns;
  for (int f = 0; f < kWarmup + turnFrames; ++f) {
    double a = scene.FrameMs(), b = flat.FrameMs();
    if (f < kWarmup) continue;
    engineTurns.push_back(a);
    flatTurns.push_back(b);
  }
  e = Summarise(engineTurns), l = Summarise(flatTurns);
  std::printf("draw_cpu_turns frames=%d engine_ms median=%.4f p10=%.4f fastest=%.4f | flat_ms median=%.4f "
              "p10=%.4f fastest=%.4f | ratio median=%.2f p10=%.2f fastest=%.2f\n",
              turnFrames, e.median, e.low, e.fastest, l.median, l.low, l.fastest, e.median / l.median, e.low / l.low,
              e.fastest / l.fastest);
  return 0;
}
