#include "engine/host/Engine.h"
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
  Engine::AddModuleInstaller("engine.tween", [](Engine& engine) {
    Engine* e = &engine;
    e->AddHook(FrameStep::Tweens, [e] {
      if (TweenSystem* sys = e->FindService<TweenSystem>())
        sys->Update(e->ClockState().deltaTime, e->ClockState().unscaledDeltaTime);
    });
    e->GetWorld().AddDestroyHook([e](Component* c) {
      if (TweenSystem* sys = e->FindService<TweenSystem>()) sys->OnTargetDestroyed(c->InstanceId());
    });
  });
}

}  // namespace engine
