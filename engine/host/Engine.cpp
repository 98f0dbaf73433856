#include "engine/host/Engine.h"

#include <cassert>
#include <chrono>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/object/Layers.h"
#include "engine/object/Transform.h"
#include "engine/object/UIRect.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "engine/store/KeyValueStore.h"

namespace engine {
namespace {
Engine* g_current = nullptr;
std::vector<std::function<void()>>& StaticResets() {
  static std::vector<std::function<void()>> r;
  return r;
}
std::vector<std::pair<std::string, std::function<void(Engine&)>>>& Installers() {
  static std::vector<std::pair<std::string, std::function<void(Engine&)>>> v;
  return v;
}
}  // namespace

Engine::Engine(EngineOptions options) : options_(std::move(options)) {
  previous_ = g_current;
  g_current = this;
  RegisterCoreTypes();
  world_ = std::make_unique<World>();
  routines_ = std::make_unique<Routines>();
  uint64_t seed = options_.seed;
  if (!options_.seedGiven) {
    const char* env = std::getenv("PLAYBOX_SEED");
    auto parsed = env ? ParseInt(env) : std::nullopt;
    if (parsed) {
      seed = static_cast<uint64_t>(*parsed);
    } else {
      seed = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) & 0x7fffffffULL;
    }
  }
  random_.Seed(seed);
  Log::Info("Random seed: " + std::to_string(seed));
  Layers::ResetToDefaults();
  Layers::LoadFile(Assets::Root() + "/layers.json");
  world_->AddDeactivateHook([this](Component* c) { routines_->StopAll(c); });
  world_->AddDestroyHook([this](Component* c) {
    routines_->StopAll(c);
    Scheduler::CancelOwner(c->InstanceId());
  });
  for (auto& [k, install] : Installers()) install(*this);
}

Engine::~Engine() {
  Shutdown();
  g_current = previous_;
}

Engine& Engine::Current() {
  assert(g_current && "no engine is running");
  return *g_current;
}

bool Engine::HasCurrent() { return g_current != nullptr; }

void Engine::AddStaticReset(std::function<void()> fn) { StaticResets().push_back(std::move(fn)); }

void Engine::AddModuleInstaller(std::string_view key, std::function<void(Engine&)> install) {
  for (auto& [k, f] : Installers())
    if (k == key) return;
  Installers().emplace_back(std::string(key), std::move(install));
}

void Engine::AddHook(FrameStep step, std::function<void()> fn) { hooks_.emplace_back(step, std::move(fn)); }

void Engine::RunHooks(FrameStep step) {
  for (size_t i = 0; i < hooks_.size(); ++i)
    if (hooks_[i].first == step) hooks_[i].second();
}

void Engine::Step(double realDelta) {
  Engine* saved = g_current;
  g_current = this;
  inFrame_ = true;
  Clock::Advance(clock_, realDelta);
  RunHooks(FrameStep::Input);
  RunHooks(FrameStep::Events);
  world_->RunFirstFrames();
  world_->RunFrame();
  Scheduler::Tick();
  routines_->Tick();
  RunHooks(FrameStep::Tweens);
  world_->RunAfterFrame();
  RunHooks(FrameStep::Contacts);
  world_->FlushDestroys();
  Scenes::Advance();
  RunHooks(FrameStep::Draw);
  routines_->TickEndOfFrame();
  RunHooks(FrameStep::EndOfFrame);
  KeyValueStore::SaveIfChanged();
  world_->ReleaseGraveyard();
  Scenes::ReleaseRetired();
  inFrame_ = false;
  g_current = saved;
}

void Engine::Shutdown() {
  for (auto& h : shutdownHooks_) h();
  shutdownHooks_.clear();
  // Every object goes with its callbacks, the kept ones too.
  for (Scene* s : Scenes::LoadedScenes())
    for (auto& r : std::vector<std::shared_ptr<SceneObject>>(s->Roots())) world_->Destroy(r.get());
  world_->FlushDestroys();
  KeyValueStore::SaveIfChanged();
  routines_->Clear();
  world_->ReleaseGraveyard();
  Scenes::ReleaseRetired();
  for (auto it = serviceOrder_.rbegin(); it != serviceOrder_.rend(); ++it) services_.erase(*it);
  serviceOrder_.clear();
  routines_.reset();
  world_.reset();
  for (auto& r : StaticResets()) r();
}

void RegisterCoreTypes() {
  TypeRegistry& r = TypeRegistry::Get();
  if (!r.FirstTime("engine.core")) return;
  r.ComponentType<Transform>("Transform");
  r.ComponentType<UIRect, Transform>("UIRect");
}

}  // namespace engine
