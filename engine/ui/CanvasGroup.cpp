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
      alpha *= g->alpha_;
      if (g->ignoreParentGroups) return alpha;
    }
  return alpha;
}

bool CanvasGroup::AllowsRaycasts(const SceneObject* o) {
  for (; o; o = o->Parent())
    for (auto& c : o->Components()) {
      auto* g = dynamic_cast<CanvasGroup*>(c.get());
      if (!g || g->IsDestroyed() || !g->Enabled()) continue;
      if (!g->blocksRaycasts) return false;
      if (g->ignoreParentGroups) return true;
    }
  return true;
}

bool CanvasGroup::AllowsInteraction(const SceneObject* o) {
  for (; o; o = o->Parent())
    for (auto& c : o->Components()) {
      auto* g = dynamic_cast<CanvasGroup*>(c.get());
      if (!g || g->IsDestroyed() || !g->Enabled()) continue;
      if (!g->interactable) return false;
      if (g->ignoreParentGroups) return true;
    }
  return true;
}

void CanvasGroup::Register() {
  TypeRegistry::Get()
      .ComponentType<CanvasGroup>("CanvasGroup")
      .Property("alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

}  // namespace engine
