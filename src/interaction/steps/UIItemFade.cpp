/*
 * Fades a canvas group to 0 and moves on from the tween's completion. Disabling the step mid-fade
 * forces that completion, so the object ends up fully faded.
 */
#include "src/interaction/steps/UIItemFade.h"

#include "engine/fx/ParticleSystem.h"
#include "engine/tween/ui/UITweens.h"
#include "engine/ui/CanvasGroup.h"

void UIItemFade::SetEnable(bool value) {
  UIInteractiveItem::SetEnable(value);
  if (!value) {
    // Completing runs the completion, whose request is dropped: this step no longer runs.
    if (tweener.IsActive()) tweener.Kill(true);
    return;
  }
  SceneObject* target = This();
  auto* group = target->GetOrAddComponent<CanvasGroup>();
  tweener = Tweens::Fade(group, 0, 0.2f).OnComplete(this, [this] {
    // Cleared first, because NextStep makes the sequencer disable this step, and SetEnable(false)
    // must not find a tween to kill inside its own completion.
    tweener = Tween();
    NextStep();
  });
  std::vector<ParticleSystem*> systems = target->GetComponentsInChildren<ParticleSystem>();
  // Particle objects are switched off at once instead of fading with the group.
  for (ParticleSystem* ps : systems) ps->GetObject()->SetActive(false);
}

void UIItemFade::Register() {
  TypeRegistry::Get()
      .ComponentType<UIItemFade, UIInteractiveItem>("UIItemFade")
      .Field("time", &UIItemFade::time);
}
