/*
 * Owns one running game and fixes the order in which its parts are built, stepped and torn down.
 * Construction makes the engine current, provides the world, routines, clock, scheduler and random
 * state as services, seeds the random state and then runs the module installers. Step advances the
 * clock, then drives objects, scheduled calls, routines, module hooks and scene changes in a set
 * order. Destruction shuts all this down before the previously current runtime is restored.
 */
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
#include "engine/object/Scene.h"
#include "engine/scene/Scenes.h"
#include "engine/store/AppFolders.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/SchedulerState.h"

namespace engine {
Engine::Engine(EngineOptions options)
    : Runtime(std::move(options)), scheduler_(std::make_unique<Scheduler::State>()) {
  previous_ = MakeCurrent();
  RegisterCoreTypes();
  world_ = std::make_unique<World>();
  routines_ = std::make_unique<Routines>();
  Provide(world_.get());
  Provide(routines_.get());
  Provide(&clock_);
  Provide(scheduler_.get());
  Provide(&random_);
  WorldLinks& links = world_->Links();
  links.activeScene = [] { return Scenes::ActiveScene(); };
  links.loadedScenes = [] { return Scenes::LoadedScenes(); };
  links.keepAcrossScenes = [](SceneObject* root) { Scenes::MoveToPersistent(root); };
  links.runLater = [](float delay, std::function<void()> fn) { Scheduler::RunInternal(delay, std::move(fn)); };
  uint64_t seed = options_.seed;
  if (!options_.seedGiven) {
    const char* env = std::getenv("PLAYBOX_SEED");
    auto parsed = env ? ParseInt(env) : std::nullopt;
    if (parsed) {
      seed = static_cast<uint64_t>(*parsed);
    } else {
      // Masking keeps the low 31 bits of the tick count, so the logged seed lies between 0 and
      // 2147483647 and can be given back later.
      seed = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) & 0x7fffffffULL;
    }
  }
  random_.Seed(seed);
  Log::Info("Random seed: " + std::to_string(seed));
  Layers::ResetToDefaults();
  Layers::LoadFile(Assets::Root() + "/layers.json");
  // Deactivation stops a component's routines only; its scheduled calls are dropped by the destroy
  // hook below, by instance id.
  world_->AddDeactivateHook([this](Component* c) { routines_->StopAll(c); });
  world_->AddDestroyHook([this](Component* c) {
    routines_->StopAll(c);
    Scheduler::DropOwner(c->InstanceId());
  });
  // What a save killed midway left behind.
  KeyValueStore::RemoveStaleTemporaryFiles(AppFolders::PersistentData());
  RunInstallers();
}

Engine::~Engine() {
  Shutdown();
  Restore(previous_);
}

void Engine::AddModuleInstaller(std::string_view key, std::function<void(Engine&)> install) {
  Runtime::AddModuleInstaller(key, [install = std::move(install)](Runtime& r) { install(static_cast<Engine&>(r)); });
}

void Engine::Step(double realDelta) {
  // Lets static calls such as Scheduler::Tick find this engine even when another was current; the
  // saved one returns at the end.
  Runtime* saved = MakeCurrent();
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
  Restore(saved);
}

// Walks a copy of each scene's roots, whose shared references keep the objects alive if the
// scene's own list changes. The routines and the world are each withdrawn before they are freed,
// so no lookup can find a dead pointer.
void Engine::Shutdown() {
  RunShutdownHooks();
  // Every object goes with its callbacks, the kept ones too.
  for (Scene* s : Scenes::LoadedScenes())
    for (auto& r : std::vector<std::shared_ptr<SceneObject>>(s->Roots())) world_->Destroy(r.get());
  world_->FlushDestroys();
  // The last chance to save: tried whatever the retry interval after a failed save.
  KeyValueStore::SaveAtExit();
  routines_->Clear();
  world_->ReleaseGraveyard();
  Scenes::ReleaseRetired();
  DestroyServices();
  Withdraw<Routines>();
  routines_.reset();
  Withdraw<World>();
  world_.reset();
}

void RegisterCoreTypes() {
  TypeRegistry& r = TypeRegistry::Get();
  if (!r.FirstTime("engine.core")) return;
  r.ComponentType<Transform>("Transform");
  r.ComponentType<UIRect, Transform>("UIRect");
}

}  // namespace engine
