/*
 * Registers the tween enums and component types, and ties the tween system to each runtime the
 * installer is run for. A frame hook passes the clock's scaled and unscaled deltas to Update. Two
 * world hooks report components by instance id, first when marked and then when destroyed, so
 * their tweens end.
 */
#include "engine/base/Runtime.h"
#include "engine/object/Component.h"
#include "engine/object/World.h"
#include "engine/time/Clock.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/TweenPath.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/UIAnimation.h"

namespace engine {

void RegisterTweenTypes() {
  TypeRegistry& r = TypeRegistry::Get();
  if (!r.FirstTime("engine.tween")) return;
  RegisterEaseEnum();
  r.EnumType<LoopType>("LoopType", {{"Restart", 0}, {"Yoyo", 1}, {"Incremental", 2}});
  r.EnumType<RotateMode>("RotateMode", {{"Fast", 0}, {"Beyond360", 1}, {"Add", 2}});
  RegisterTweenPathType();
  RegisterUIAnimationTypes();
}

void InstallTweenModule() {
  RegisterTweenTypes();
  Runtime::AddModuleInstaller("engine.tween", [](Runtime& engine) {
    Runtime* e = &engine;
    e->AddHook(FrameStep::Tweens, [e] {
      // Looked up on every call, not kept, so a runtime without the service simply skips the step.
      if (TweenSystem* sys = e->FindService<TweenSystem>()) {
        const Clock::State& clock = *e->FindService<Clock::State>();
        sys->Update(clock.deltaTime, clock.unscaledDeltaTime);
      }
    });
    World* world = e->FindService<World>();
    world->AddMarkHook([e](Component* c) {
      if (TweenSystem* sys = e->FindService<TweenSystem>()) sys->OnTargetMarked(c->InstanceId());
    });
    world->AddDestroyHook([e](Component* c) {
      if (TweenSystem* sys = e->FindService<TweenSystem>()) sys->OnTargetDestroyed(c->InstanceId());
    });
  });
}

}  // namespace engine
