/*
 * Finds the first visible transform in a list or among a parent's children, and maps lists between
 * objects and transforms. The conversions keep the order of the entries that remain.
 */
#include "src/core/TransformTools.h"

#include "engine/ui/CanvasGroup.h"
#include "src/core/MethodExtensionForTransform.h"

Transform* TransformTools::GetActiveTran(const std::vector<Transform*>& trans) {
  for (Transform* t : trans) {
    // ActiveSelf looks at the object's own switch, so an entry under an inactive parent can still
    // be picked.
    if (!IsAlive(t) || !t->GetObject()->ActiveSelf()) continue;
    CanvasGroup* g = t->GetObject()->GetComponent<CanvasGroup>();
    // An alpha of exactly 0.3 counts as hidden.
    if (!g || g->Alpha() > 0.3f) return t;
  }
  return nullptr;
}

Transform* TransformTools::GetActiveTran(Transform* parentTran) {
  return GetActiveTran(MethodExtensionForTransform::GetAllChild(parentTran));
}

std::vector<Transform*> TransformTools::GameObject2Tran(const std::vector<SceneObject*>& gos) {
  std::vector<Transform*> out;
  for (SceneObject* o : gos)
    if (IsAlive(o)) out.push_back(o->GetTransform());
  return out;
}

std::vector<SceneObject*> TransformTools::Tran2GameObject(const std::vector<Transform*>& trans) {
  std::vector<SceneObject*> out;
  for (Transform* t : trans)
    if (IsAlive(t)) out.push_back(t->GetObject());
  return out;
}
