/*
 * Works out what the canvas groups at and above an object come to: one combined alpha and two
 * yes-or-no answers. The queries climb from the object through its parents and skip groups that
 * are destroyed or disabled. Nothing is cached, so a changed group counts from the next call.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/object/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

void CanvasGroup::SetAlpha(float a) { alpha_ = Mathf::Clamp01(a); }

float CanvasGroup::GroupAlpha(const SceneObject* o) {
  float alpha = 1;
  for (; o; o = o->Parent())
    for (auto& c : o->Components()) {
      auto* g = dynamic_cast<CanvasGroup*>(c.get());
      if (!g || g->IsDestroyed() || !g->Enabled()) continue;
      // Alphas of 0.5 on the object and 0.5 on its parent give 0.25; if the object's group ignores
      // its parents, the result stays 0.5.
      alpha *= g->alpha_;
      if (g->ignoreParentGroups) return alpha;
    }
  return alpha;
}

namespace {
// False when an enabled group at or above the object has the flag off; a group that ignores its
// parents ends the walk.
bool AllGroupsAllow(const SceneObject* o, bool CanvasGroup::*flag) {
  for (; o; o = o->Parent())
    for (auto& c : o->Components()) {
      auto* g = dynamic_cast<CanvasGroup*>(c.get());
      if (!g || g->IsDestroyed() || !g->Enabled()) continue;
      // Tested before ignoreParentGroups, so a group that cuts off its parents still applies its
      // own flag.
      if (!(g->*flag)) return false;
      if (g->ignoreParentGroups) return true;
    }
  return true;
}
}  // namespace

bool CanvasGroup::AllowsRaycasts(const SceneObject* o) { return AllGroupsAllow(o, &CanvasGroup::blocksRaycasts); }

bool CanvasGroup::AllowsInteraction(const SceneObject* o) { return AllGroupsAllow(o, &CanvasGroup::interactable); }

void CanvasGroup::Register() {
  TypeRegistry::Get()
      .ComponentType<CanvasGroup>("CanvasGroup")
      .Property("alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

}  // namespace engine
