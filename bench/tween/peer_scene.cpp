// The shared peer scene: N one-colour 32 x 32 sprites at seeded random places on a 1334 x 750 window,
// each moved by an endless out-quad position tween of 1 to 2 s (+100, +50 pixels, there and back)
// and faded by an endless linear alpha tween (1 to 0.2) of 1 to 2 s.
//   peer_scene N                drawn every frame in the desktop window, vsync off
//   peer_scene N --update-only  the same scene headless, without drawing
//   peer_scene --ratio          headless at N = 1,000 and 5,000 beside a plain loop over flat arrays
//                               that computes the same eased values and writes the same positions and
//                               alphas; prints both (median frame), their ratio and how each grows
//                               with N
// Prints mean_frame_ms=X over 600 frames after 60 warm-up frames: the time of the engine's frame
// (update, tweens, drawing and presenting; not the host's pause between frames), then the drawing
// driver SDL chose.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>
#include <cstdlib>
#include <string>

#include "engine/base/Log.h"
#include "engine/host/Engine.h"
#include "engine/host/desktop/DesktopHost.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Rendering.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/sdl/SdlRenderDevice.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Random.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/ui/UITweens.h"

using namespace engine;

namespace {

constexpr int kWarmup = 60;
constexpr int kMeasured = 600;
constexpr float kPixelsPerUnit = 100;  // the default camera: 750 pixels are 7.5 units

void Spawn(int n) {
  auto texture = Texture::Create(32, 32);
  texture->Fill(Color32{255, 170, 40, 255});
  texture->Apply();
  auto sprite = Sprite::FromTexture(texture, kPixelsPerUnit);
  const float halfW = 1334 / kPixelsPerUnit / 2, halfH = 750 / kPixelsPerUnit / 2;
  for (int i = 0; i < n; ++i) {
    SceneObject* o = SceneObject::Create("Sprite");
    o->GetTransform()->SetPosition({Random::Range(-halfW, halfW), Random::Range(-halfH, halfH), 0});
    auto* r = o->AddComponent<SpriteRenderer>();
    r->SetSprite(sprite);
    Tweens::Move(o->GetTransform(), {100 / kPixelsPerUnit, 50 / kPixelsPerUnit, 0}, Random::Range(1.0f, 2.0f))
        .SetRelative()
        .SetEase(Ease::OutQuad)
        .SetLoops(-1, LoopType::Yoyo);
    Tweens::Fade(r, 0.2f, Random::Range(1.0f, 2.0f)).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
  }
}

// Times the engine's frames from the first step of the frame to the last.
struct FrameTimer {
  using Clock = std::chrono::steady_clock;
  Clock::time_point start;
  int frames = 0;
  double totalMs = 0;
  std::vector<double> measured;
  void Begin() { start = Clock::now(); }
  void End() {
    ++frames;
    if (frames > kWarmup && frames <= kWarmup + kMeasured) {
      double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      totalMs += ms;
      measured.push_back(ms);
    }
  }
  double Mean() const { return totalMs / kMeasured; }
  // On a shared machine the middle frame is steadier than the mean.
  double Median() {
    std::nth_element(measured.begin(), measured.begin() + static_cast<std::ptrdiff_t>(measured.size() / 2), measured.end());
    return measured[measured.size() / 2];
  }
};

int UpdateOnly(int n) {
  InstallRenderModule();
  InstallTweenModule();
  EngineOptions eo;
  eo.assetsRoot = PEER_ASSETS;
  eo.seed = 1;
  eo.seedGiven = true;
  Engine engine(eo);
  if (!Scenes::LoadBuildList() || !Scenes::LoadNow("Peer")) return 1;
  Spawn(n);
  FrameTimer timer;
  for (int f = 0; f < kWarmup + kMeasured; ++f) {
    timer.Begin();
    engine.Step(1.0 / 60);
    timer.End();
  }
  std::printf("mean_frame_ms=%.4f\n", timer.Mean());
  std::printf("driver=none (update only, %d tweens)\n", Tweens::ActiveCount());
  return 0;
}

double UpdateOnlyMs(int n) {
  EngineOptions eo;
  eo.assetsRoot = PEER_ASSETS;
  eo.seed = 1;
  eo.seedGiven = true;
  Engine engine(eo);
  if (!Scenes::LoadBuildList() || !Scenes::LoadNow("Peer")) return -1;
  Spawn(n);
  FrameTimer timer;
  for (int f = 0; f < kWarmup + kMeasured; ++f) {
    timer.Begin();
    engine.Step(1.0 / 60);
    timer.End();
  }
  return timer.Median();
}

// The same scene as a hand-written loop: flat arrays of starts, ends and durations, the out-quad
// move and the linear fade, both endless there-and-back, into flat arrays of positions and alphas.
struct FlatScene {
  std::vector<float> startX, startY, moveSeconds, fadeSeconds, x, y, alpha;
  double time = 0;

  explicit FlatScene(int n) {
    std::mt19937 random(1);
    const float halfW = 1334 / kPixelsPerUnit / 2, halfH = 750 / kPixelsPerUnit / 2;
    std::uniform_real_distribution<float> across(-halfW, halfW), up(-halfH, halfH), seconds(1.0f, 2.0f);
    for (int i = 0; i < n; ++i) {
      startX.push_back(across(random));
      startY.push_back(up(random));
      moveSeconds.push_back(seconds(random));
      fadeSeconds.push_back(seconds(random));
    }
    x.resize(startX.size());
    y.resize(startX.size());
    alpha.resize(startX.size());
  }
  // Progress in [0, 1] of an endless there-and-back loop of the given length.
  static float YoyoProgress(double t, float seconds) {
    double loops = t / seconds;
    double whole = std::floor(loops);
    float p = static_cast<float>(loops - whole);
    return (static_cast<int64_t>(whole) & 1) ? 1 - p : p;
  }
  void Step(float delta) {
    time += delta;
    const float dx = 100 / kPixelsPerUnit, dy = 50 / kPixelsPerUnit;
    size_t n = startX.size();
    for (size_t i = 0; i < n; ++i) {
      float m = YoyoProgress(time, moveSeconds[i]);
      float eased = m * (2 - m);  // out-quad
      x[i] = startX[i] + dx * eased;
      y[i] = startY[i] + dy * eased;
      alpha[i] = 1 + (0.2f - 1) * YoyoProgress(time, fadeSeconds[i]);
    }
  }
};

double FlatMs(int n, double& checksum) {
  FlatScene scene(n);
  FrameTimer timer;
  for (int f = 0; f < kWarmup + kMeasured; ++f) {
    timer.Begin();
    scene.Step(1.0f / 60);
    timer.End();
    checksum += scene.x[static_cast<size_t>(f) % scene.x.size()] + scene.alpha[0];
  }
  return timer.Median();
}

int Ratio() {
  InstallRenderModule();
  InstallTweenModule();
  const int sizes[2] = {1000, 5000};
  double scene[2], flat[2], checksum = 0;
  for (int k = 0; k < 2; ++k) {
    scene[k] = UpdateOnlyMs(sizes[k]);
    if (scene[k] < 0) return 1;
    flat[k] = FlatMs(sizes[k], checksum);
    std::printf("N=%d update_only_ms=%.4f flat_loop_ms=%.4f ratio=%.2f\n", sizes[k], scene[k], flat[k],
                scene[k] / flat[k]);
  }
  std::printf("growth 1000->5000 (linear: 5.00): update_only=%.2f flat_loop=%.2f\n", scene[1] / scene[0],
              flat[1] / flat[0]);
  std::printf("(checksum %.3f)\n", checksum);
  return 0;
}

int Drawn(int n) {
  // SDL reads hints from the environment: this one overrides the renderer's vsync flag.
  setenv("SDL_RENDER_VSYNC", "0", 1);
  setenv("PLAYBOX_ASSETS", PEER_ASSETS, 1);
  InstallTweenModule();
  DesktopOptions o;
  o.scene = "Peer";
  o.frames = kWarmup + kMeasured;
  o.seed = 1;
  o.seedGiven = true;
  FrameTimer timer;
  std::string driver = "unknown";
  int code = RunDesktop(o, [&](Engine& e) {
    e.AddHook(FrameStep::Input, [&timer, n, spawned = false]() mutable {
      timer.Begin();
      if (!spawned) Spawn(n);
      spawned = true;
    });
    e.AddHook(FrameStep::EndOfFrame, [&] {
      timer.End();
      if (timer.frames == 1) {
        auto* device = dynamic_cast<SdlRenderDevice*>(Rendering::Device());
        SDL_RendererInfo info;
        if (device && SDL_GetRendererInfo(device->Renderer(), &info) == 0)
          driver = std::string(info.name) + ((info.flags & SDL_RENDERER_PRESENTVSYNC) ? " (vsync)" : "") +
                   " on " + SDL_GetCurrentVideoDriver();
      }
    });
  });
  if (code != 0) return code;
  std::printf("mean_frame_ms=%.4f\n", timer.Mean());
  std::printf("driver=%s\n", driver.c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == "--ratio") {
    Log::SetMinimumPrintLevel(LogLevel::Warning);
    return Ratio();
  }
  int n = argc > 1 ? std::atoi(argv[1]) : 0;
  bool updateOnly = argc > 2 && std::string(argv[2]) == "--update-only";
  if (n <= 0) {
    std::fprintf(stderr, "usage: peer_scene N [--update-only] | peer_scene --ratio\n");
    return 2;
  }
  Log::SetMinimumPrintLevel(LogLevel::Warning);
  return updateOnly ? UpdateOnly(n) : Drawn(n);
}
