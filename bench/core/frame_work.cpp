// The frame's cost with idle objects around: 10,000 live objects of which 100 have frame work, beside
// a frame over those 100 alone, in one run. Prints both (median frame) and their ratio.
//   build/bench/core/frame_work
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/host/Harness.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"

using namespace engine;

namespace {

constexpr int kWarmup = 60;
constexpr int kMeasured = 600;

// Frame work of a typical game component: a little arithmetic and a transform write.
class Bobber : public Component {
 public:
  float phase = 0;
  void OnFrame() override {
    phase += 0.05f;
    GetTransform()->SetLocalPosition({0, phase, 0});
  }
  void OnAfterFrame() override { phase *= 0.999f; }
};

// Data with no frame work: most of a scene's objects are like this.
class Prop : public Component {
 public:
  int value = 0;
};

// On a shared machine the middle frame is steadier than the mean.
double Median(std::vector<double>& v) {
  std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
  return v[v.size() / 2];
}

double MedianFrameMs(int workers, int idle) {
  Harness h;
  h.LoadSceneText("Bench", R"({"objects": []})");
  // Interleaved, so the workers are spread through the frame order as in a scene.
  int every = workers > 0 ? (workers + idle) / workers : 1;
  int made = 0;
  for (int i = 0; i < workers + idle; ++i) {
    SceneObject* o = SceneObject::Create("o" + std::to_string(i));
    if (made < workers && i % every == 0) {
      o->AddComponent<Bobber>();
      ++made;
    } else {
      o->AddComponent<Prop>();
    }
  }
  using Clock = std::chrono::steady_clock;
  std::vector<double> frames;
  for (int f = 0; f < kWarmup + kMeasured; ++f) {
    auto start = Clock::now();
    h.Frame();
    if (f >= kWarmup) frames.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  return Median(frames);
}

}  // namespace

int main() {
  Log::SetMinimumPrintLevel(LogLevel::Warning);
  double alone = MedianFrameMs(100, 0);
  double among = MedianFrameMs(100, 9900);
  std::printf("frame_ms 100 with work alone=%.4f among 10,000 live objects=%.4f ratio=%.2f\n", alone, among,
              among / alone);
  return 0;
}
