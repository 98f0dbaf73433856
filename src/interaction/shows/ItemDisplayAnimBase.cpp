/*
 * Gives the show items their shared parts: a raise above other drawing, a delayed ending that
 * undoes it, and a hint arrow from the scene's guide. AnimPlay and PlayAnim both go through the
 * virtual Show, so a subclass changes them by overriding that one method.
 */
#include "src/interaction/shows/ItemDisplayAnimBase.h"

#include "engine/ui/Canvas.h"
#include "src/core/MyPlaySound.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/presentation/particles/ParticleManager.h"
#include "src/interaction/guides/Guide.h"

void ItemDisplayAnimBase::RaiseToTop(SceneObject* o) {
  // An existing Canvas is reused, so raising twice adds no second one.
  auto* canvas = o->GetOrAddComponent<Canvas>();
  canvas->overrideSorting = true;
  canvas->sortingOrder = 88;
}

void ItemDisplayAnimBase::EndShowLater(float delay, bool sparkle, const std::string& sound) {
  Component* owner = this;
  // The string is copied into the callback, since the caller's may be a temporary that is gone
  // before the delay ends.
  MySuperInvoke::Run(owner, delay, [owner, sparkle, sound] {
    if (sparkle) ParticleManager::SmallSuccess(owner->GetTransform());
    MyPlaySound::Play(sound);
    if (auto* canvas = owner->GetObject()->GetComponent<Canvas>()) DestroyNow(canvas);
  });
}

void ItemDisplayAnimBase::ShowGuide() {
  Log::Info("ShowGuide");
  Guide* guide = Guide::Instance();
  if (!guide) {
    // The flag keeps a repeated hint from logging the warning more than once per item.
    if (!warnedNoGuide_) Log::Warning("ItemDisplayAnim: no Guide in the scene, hint skipped on " + Name());
    warnedNoGuide_ = true;
    return;
  }
  guide->CreateArrowAt(GetTransform());
}

void ItemDisplayAnimBase::AnimPlay() {
  Show();
  Log::Info("AnimPlay 11");
}

void ItemDisplayAnimBase::PlayAnim() {
  Show();
  Log::Info("PlayAnim 11");
}

void ItemDisplayAnimBase::Register() {
  TypeRegistry::Get()
      .ComponentType<ItemDisplayAnimBase>("ItemDisplayAnimBase")
      .Field("finEvent", &ItemDisplayAnimBase::finEvent)
      .Method("Show", &ItemDisplayAnimBase::Show)
      .Method("ShowGuide", &ItemDisplayAnimBase::ShowGuide)
      .Method("HideGuide", &ItemDisplayAnimBase::HideGuide)
      .Method("AnimPlay", &ItemDisplayAnimBase::AnimPlay)
      .Method("PlayAnim", &ItemDisplayAnimBase::PlayAnim)
      .Method("Play", &ItemDisplayAnimBase::Play)
      .Method("Finish", &ItemDisplayAnimBase::Finish);
}
