// The shared peer scene: N one-colour 32 x 32 sprites at seeded random places on a 1334 x 750 window,
// each moved by an endless out-quad position tween of 1 to 2 s (+100, +50 pixels, there and back)
// and faded by an endless linear alpha tween (1 to 0.2) of 1 to 2 s.
//   peer_scene N                drawn every frame in the desktop window, vsync off
//   peer_scene N --update-only  the same scene headless, without drawing
//   peer_scene --ratio          headless at N = 1,000 and 5,000, the engine's update frame for frame
//                               beside two hand-written loops with the same maths: one over flat
//                               arrays alone (the limit), one that writes the same positions and
//                               alphas into a sprite's three heap objects as ours are laid out (an
//                               object, its transform and its renderer, made as the engine makes
//                               them); prints the median frame of each, the engine's ratio to both,
//                               and how each grows with N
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
#include <memory>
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

// The loops' sprites: the same kind of places and loop lengths as the scene's, from a seeded source.
struct Layout {
  std::vector<float> startX, startY, moveSeconds, fadeSeconds;
  explicit Layout(int n) {
    std::mt19937 random(1);
    const float halfW = 1334 / kPixelsPerUnit / 2, halfH = 750 / kPixelsPerUnit / 2;
    std::uniform_real_distribution<float> across(-halfW, halfW), up(-halfH, halfH), seconds(1.0f, 2.0f);
    for (int i = 0; i < n; ++i) {
      startX.push_back(across(random));
      startY.push_back(up(random));
      moveSeconds.push_back(seconds(random));
      fadeSeconds.push_back(seconds(random));
    }
  }
};

// Clocks of endless there-and-back loops, advanced in place: a phase in [0, 2) per loop, whose
// distance from 1 gives the progress both ways without a branch.
struct Clocks {
  std::vector<float> moveStep, fadeStep, movePhase, fadePhase;
  Clocks(const Layout& l, float delta) {
    for (size_t i = 0; i < l.startX.size(); ++i) {
      moveStep.push_back(delta / l.moveSeconds[i]);
      fadeStep.push_back(delta / l.fadeSeconds[i]);
    }
    movePhase.assign(moveStep.size(), 0.0f);
    fadePhase.assign(moveStep.size(), 0.0f);
  }
  static float Advance(float& phase, float step) {
    float p = phase + step;
    p -= p >= 2.0f ? 2.0f : 0.0f;
    phase = p;
    return 1.0f - std::fabs(p - 1.0f);
  }
};

constexpr float kDx = 100 / kPixelsPerUnit, kDy = 50 / kPixelsPerUnit;

// The limit: everything in flat arrays, nothing but the maths and the stores.
struct FlatLoop {
  Layout layout;
  Clocks clocks;
  std::vector<float> x, y, alpha;
  FlatLoop(int n, float delta)
      : layout(n), clocks(layout, delta), x(layout.startX.size()), y(x.size()), alpha(x.size()) {}
  void Step() {
    const size_t n = x.size();
    for (size_t i = 0; i < n; ++i) {
      float m = Clocks::Advance(clocks.movePhase[i], clocks.moveStep[i]);
      float eased = m * (2 - m);  // out-quad
      x[i] = layout.startX[i] + kDx * eased;
      y[i] = layout.startY[i] + kDy * eased;
      alpha[i] = 1 + (0.2f - 1) * Clocks::Advance(clocks.fadePhase[i], clocks.fadeStep[i]);
    }
  }
  double Checksum() const { return x[x.size() / 2] + alpha[0]; }
};

// The same loop writing where the engine must: the transform's position (its world matrix marked
// stale) and the renderer's alpha, of sprites each made of the three heap objects the engine makes.
// They are left out of the world, so the engine's frame never visits them.
struct HeapLoop {
  Layout layout;
  Clocks clocks;
  std::vector<std::shared_ptr<SceneObject>> objects;
  std::vector<Transform*> transforms;
  std::vector<SpriteRenderer*> renderers;
  HeapLoop(int n, float delta, const std::shared_ptr<Sprite>& sprite) : layout(n), clocks(layout, delta) {
    for (int i = 0; i < n; ++i) {
      auto o = std::make_shared<SceneObject>();
      auto* r = o->AddComponent<SpriteRenderer>();
      r->SetSprite(sprite);
      o->GetTransform()->SetPosition({layout.startX[static_cast<size_t>(i)], layout.startY[static_cast<size_t>(i)], 0});
      transforms.push_back(o->GetTransform());
      renderers.push_back(r);
      objects.push_back(std::move(o));
    }
  }
  void Step() {
    const size_t n = transforms.size();
    for (size_t i = 0; i < n; ++i) {
      float m = Clocks::Advance(clocks.movePhase[i], clocks.moveStep[i]);
      float eased = m * (2 - m);
      transforms[i]->SetPosition({layout.startX[i] + kDx * eased, layout.startY[i] + kDy * eased, 0});
      float a = 1 + (0.2f - 1) * Clocks::Advance(clocks.fadePhase[i], clocks.fadeStep[i]);
      renderers[i]->SetColor(renderers[i]->GetColor().WithAlpha(a));
    }
  }
  double Checksum() const { return transforms[transforms.size() / 2]->LocalPosition().x + renderers[0]->GetColor().a; }
};

struct Medians {
  double engine = -1, flat = 0, heap = 0;
};

// Frame for frame: the engine's step, then each loop's, so a busy machine slows all three alike.
Medians RatioAt(int n, double& checksum) {
  EngineOptions eo;
  eo.assetsRoot = PEER_ASSETS;
  eo.seed = 1;
  eo.seedGiven = true;
  Engine engine(eo);
  Medians m;
  if (!Scenes::LoadBuildList() || !Scenes::LoadNow("Peer")) return m;
  Spawn(n);
  const float delta = 1.0f / 60;
  auto texture = Texture::Create(32, 32);
  texture->Fill(Color32{255, 170, 40, 255});
  texture->Apply();
  HeapLoop heap(n, delta, Sprite::FromTexture(texture, kPixelsPerUnit));
  FlatLoop flat(n, delta);
  FrameTimer engineTimer, flatTimer, heapTimer;
  for (int f = 0; f < kWarmup + kMeasured; ++f) {
    engineTimer.Begin();
    engine.Step(delta);
    engineTimer.End();
    flatTimer.Begin();
    flat.Step();
    flatTimer.End();
    heapTimer.Begin();
    heap.Step();
    heapTimer.End();
    checksum += flat.Checksum() + heap.Checksum();
  }
  m.engine = engineTimer.Median();
  m.flat = flatTimer.Median();
  m.heap = heapTimer.Median();
  return m;
}

int Ratio() {
  InstallRenderModule();
  InstallTweenModule();
  const int sizes[2] = {1000, 5000};
  Medians m[2];
  double checksum = 0;
  for (int k = 0; k < 2; ++k) {
    m[k] = RatioAt(sizes[k], checksum);
    if (m[k].engine < 0) return 1;
    std::printf("N=%d update_only_ms=%.4f flat_loop_ms=%.4f heap_loop_ms=%.4f ratio_to_flat=%.2f ratio_to_heap=%.2f\n",
                sizes[k], m[k].engine, m[k].flat, m[k].heap, m[k].engine / m[k].flat, m[k].engine / m[k].heap);
  }
  std::printf("growth 1000->5000 (linear: 5.00): update_only=%.2f flat_loop=%.2f heap_loop=%.2f\n",
              m[1].engine / m[0].engine, m[1].flat / m[0].flat, m[1].heap / m[0].heap);
  std::printf("(medians of %d frames after %d warm-up frames; checksum %.3f)\n", kMeasured, kWarmup, checksum);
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
