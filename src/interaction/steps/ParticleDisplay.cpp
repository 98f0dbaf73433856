/*
 * Spawns the effect under the same parent as the step's object and moves on without waiting for
 * it; with no prefab the step simply passes.
 */
#include "src/interaction/steps/ParticleDisplay.h"

#include "engine/fx/ParticleSystem.h"

void ParticleDisplay::SetEnable(bool value) {
  UIInteractiveItem::SetEnable(value);
  if (!value) return;
  SceneObject* at = This();
  if (SceneObject* p = prefab.Get()) {
    if (SceneObject* copy = CreateCopy(p, at->GetTransform()->Parent())) {
      copy->GetTransform()->SetPosition(at->GetTransform()->Position());
      copy->SetActive(true);
      for (ParticleSystem* ps : copy->GetComponentsInChildren<ParticleSystem>()) ps->Play();
      // The copy outlives the step, so its removal is timed here, 10 s ahead.
      Destroy(copy, 10);
    }
  }
  NextStep();
}

void ParticleDisplay::Register() {
  TypeRegistry::Get().ComponentType<ParticleDisplay, UIInteractiveItem>("ParticleDisplay").Field("prefab", &ParticleDisplay::prefab);
}
