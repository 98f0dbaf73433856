// Cost of the tween step per running tween and of making and killing tweens in one frame, each
// beside the same work written as a plain loop over the values (the lower limit).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/host/Harness.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"

using namespace engine;

namespace {

constexpr float kDt = 1.0f / 60;

struct Scene {
  Scene(int n) {
    Log::SetPrint(false);
    InstallTweenModule();
    h = std::make_unique<Harness>();
    h->LoadSceneText("Bench", R"({"objects": []})");
    for (int i = 0; i < n; ++i) transforms.push_back(SceneObject::Create("o")->GetTransform());
  }
  std::unique_ptr<Harness> h;
  std::vector<Transform*> transforms;
};

// The lower limit: the same moves as plain records, eased and written by hand.
struct PlainMove {
  Transform* t;
  Vec3 start, change;
  float duration;
  double elapsed = 0;
};

void StepPlain(std::vector<PlainMove>& moves) {
  for (PlainMove& m : moves) {
    m.elapsed += kDt;
    double loop = std::floor(m.elapsed / m.duration);
    float p = static_cast<float>(m.elapsed / m.duration - loop);
    if (static_cast<int64_t>(loop) & 1) p = 1 - p;
    m.t->SetLocalPosition(m.start + m.change * EvaluateEase(Ease::OutQuad, p));
  }
}

void BM_TweenStep(benchmark::State& state) {
  Scene s(static_cast<int>(state.range(0)));
  for (size_t i = 0; i < s.transforms.size(); ++i)
    Tweens::LocalMove(s.transforms[i], {100, 50, 0}, 1 + (i % 10) * 0.1f).SetLoops(-1, LoopType::Yoyo);
  TweenSystem& sys = TweenSystem::Get();
  sys.Update(kDt, kDt);
  for (auto _ : state) sys.Update(kDt, kDt);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TweenStep)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_PlainStep(benchmark::State& state) {
  Scene s(static_cast<int>(state.range(0)));
  std::vector<PlainMove> moves;
  for (size_t i = 0; i < s.transforms.size(); ++i)
    moves.push_back({s.transforms[i], {}, {100, 50, 0}, 1 + (i % 10) * 0.1f});
  for (auto _ : state) StepPlain(moves);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlainStep)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Made, then killed one by one, then the frame step that frees them.
void BM_TweenCreateAndKill(benchmark::State& state) {
  Scene s(static_cast<int>(state.range(0)));
  TweenSystem& sys = TweenSystem::Get();
  std::vector<Tween> handles(s.transforms.size());
  for (auto _ : state) {
    for (size_t i = 0; i < s.transforms.size(); ++i)
      handles[i] = Tweens::LocalMove(s.transforms[i], {100, 50, 0}, 1).SetEase(Ease::Linear).SetDelay(0.1f);
    for (Tween& t : handles) t.Kill();
    sys.Update(kDt, kDt);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TweenCreateAndKill)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The same through kill by target: each target's list, not a scan.
void BM_TweenCreateAndKillByTarget(benchmark::State& state) {
  Scene s(static_cast<int>(state.range(0)));
  TweenSystem& sys = TweenSystem::Get();
  for (auto _ : state) {
    for (Transform* t : s.transforms) Tweens::LocalMove(t, {100, 50, 0}, 1);
    for (Transform* t : s.transforms) Tweens::Kill(t);
    sys.Update(kDt, kDt);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TweenCreateAndKillByTarget)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Kill by target among many running tweens costs the same as among few.
void BM_KillByTargetAmong(benchmark::State& state) {
  Scene s(static_cast<int>(state.range(0)));
  for (Transform* t : s.transforms) Tweens::LocalMove(t, {100, 50, 0}, 1).SetLoops(-1);
  TweenSystem& sys = TweenSystem::Get();
  Transform* one = s.transforms[0];
  for (auto _ : state) {
    Tweens::LocalMoveX(one, 5, 1);
    Tweens::Kill(one);
  }
  sys.Update(kDt, kDt);
}
BENCHMARK(BM_KillByTargetAmong)->Arg(100)->Arg(10000)->Unit(benchmark::kNanosecond);

void BM_PlainCreateAndKill(benchmark::State& state) {
  Scene s(static_cast<int>(state.range(0)));
  std::vector<PlainMove> moves;
  moves.reserve(s.transforms.size());
  for (auto _ : state) {
    for (Transform* t : s.transforms) moves.push_back({t, t->LocalPosition(), {100, 50, 0}, 1});
    benchmark::DoNotOptimize(moves.data());
    moves.clear();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlainCreateAndKill)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
