// The drawing path's CPU side for 5,000 sprites of one texture (random sorting orders, so sorting
// works): collecting, culling by layer, sorting, vertex building and batching, into a device that only
// counts. Beside it, a plain loop that writes the same 5,000 quads' vertices into one array. Prints both,
// their ratio (median frames), and the batches and triangles the device saw.
//   build/bench/render/draw_cpu
#include <algorithm>
#include <chrono>
#include <cstdio>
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
constexpr int kMeasured = 600;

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

// On a shared machine the middle frame is steadier than the mean.
double Median(std::vector<double>& v) {
  std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
  return v[v.size() / 2];
}

double EngineMs(CountingDevice*& seen) {
  InstallRenderModule();
  Harness h;
  h.LoadSceneText("Bench", R"({"objects": [{"id": 1, "name": "Main Camera", "tag": "MainCamera",
      "transform": {"position": [0, 0, -10]}, "components": [{"Camera": {}}]}]})");
  auto device = std::make_unique<CountingDevice>();
  seen = device.get();
  Rendering::SetDevice(std::move(device));
  auto texture = Texture::Create(32, 32);
  texture->Fill(Color32{255, 170, 40, 255});
  texture->Apply();
  auto sprite = Sprite::FromTexture(texture, 100);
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
  std::vector<double> frames;
  for (int f = 0; f < kWarmup + kMeasured; ++f) {
    auto start = Clock::now();
    Rendering::DrawFrame();
    if (f >= kWarmup) frames.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  std::printf("batches=%d triangles=%zu items=%d\n", seen->batches, seen->vertices / 3, Rendering::Stats().items);
  return Median(frames);
}

// The same quads from flat arrays of positions through one view matrix into one vertex array.
double FlatMs(double& checksum) {
  std::mt19937 random(1);
  std::uniform_real_distribution<float> x(-6.67f, 6.67f), y(-3.75f, 3.75f);
  std::vector<float> px(kSprites), py(kSprites);
  for (int i = 0; i < kSprites; ++i) {
    px[static_cast<size_t>(i)] = x(random);
    py[static_cast<size_t>(i)] = y(random);
  }
  std::vector<DeviceVertex> out(static_cast<size_t>(kSprites) * 6);
  const float scale = 100, cx = 667, cy = 375, half = 0.16f;
  std::vector<double> frames;
  for (int f = 0; f < kWarmup + kMeasured; ++f) {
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
    if (f >= kWarmup) frames.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    checksum += out[static_cast<size_t>(f) % out.size()].x;
  }
  return Median(frames);
}

}  // namespace

int main() {
  Log::SetMinimumPrintLevel(LogLevel::Warning);
  CountingDevice* device = nullptr;
  double engineMs = EngineMs(device);
  double checksum = 0;
  double flatMs = FlatMs(checksum);
  std::printf("draw_cpu_ms sprites=%d engine=%.4f flat_vertex_loop=%.4f ratio=%.2f (checksum %.1f)\n", kSprites,
              engineMs, flatMs, engineMs / flatMs, checksum);
  return 0;
}
