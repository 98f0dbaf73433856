/*
 * Times one simulation step and one draw of the same crowd of 5,000 particles, each in a benchmark
 * of its own. The draw goes to a context that only adds up vertex counts, so its time is the
 * particle system's own work, without any rendering behind it.
 */
#include <benchmark/benchmark.h>

#include "engine/fx/FxModule.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/host/Harness.h"
#include "engine/object/SceneObject.h"

using namespace engine;

namespace {

class NullContext : public RenderContext {
 public:
  size_t vertices = 0;
  void DrawTriangles(const Texture*, const DrawVertex*, size_t count) override { vertices += count; }
  void DrawQuad(const Texture*, const Vec3[4], Rect, Color) override {}
  void DrawSprite(const Sprite*, const Vec3[4], Color, bool, bool) override {}
};

// 5,000 live particles kept steady: lifetimes long enough that none die during the run.
ParticleSystem* Crowd(Harness&) {
  auto* ps = SceneObject::Create("Crowd")->AddComponent<ParticleSystem>();
  ps->maxParticles = 5000;
  // With steps of 1/60, a lifetime of 1e6 lasts about 60 million steps. No particle is added after
  // Emit either, as rateOverTime is 0, so every iteration works on the same number.
  ps->startLifetime = 1e6f;
  ps->startSpeed = ParticleRange(0.5f, 2);
  ps->gravityModifier = 0.2f;
  ps->rateOverTime = 0;
  ps->colorOverLifetime.alphaKeys = {{0, 1}, {1, 0}};
  ps->sizeOverLifetime.keys = {{0, 1}, {1, 0.5f}};
  ps->Emit(5000);
  return ps;
}

void BM_ParticleUpdate5000(benchmark::State& state) {
  InstallFxModule();
  Harness h;
  ParticleSystem* ps = Crowd(h);
  for (auto _ : state) ps->Simulate(1.0f / 60);
  state.counters["particles"] = ps->ParticleCount();
}
BENCHMARK(BM_ParticleUpdate5000)->Unit(benchmark::kMicrosecond);

void BM_ParticleDraw5000(benchmark::State& state) {
  InstallFxModule();
  Harness h;
  ParticleSystem* ps = Crowd(h);
  NullContext ctx;
  for (auto _ : state) ps->Draw(ctx);
  benchmark::DoNotOptimize(ctx.vertices);
}
BENCHMARK(BM_ParticleDraw5000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
