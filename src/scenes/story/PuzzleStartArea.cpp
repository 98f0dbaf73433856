#include "src/scenes/story/PuzzleStartArea.h"

#include <algorithm>

#include "engine/physics2d/Collider2D.h"

void PuzzleStartArea::OnFirstFrame() {
  if (auto* c = GetObject()->GetComponent<Collider2D>()) c->isTrigger = true;
}

void PuzzleStartArea::OnContactEnter(Collider2D* other) {
  if (!IsAlive(other)) return;
  SceneObject* o = other->GetObject();
  if (std::none_of(collisionGOs.begin(), collisionGOs.end(), [o](const Ref<SceneObject>& r) { return r.Get() == o; }))
    collisionGOs.emplace_back(o);
}

void PuzzleStartArea::OnContactExit(Collider2D* other) {
  const SceneObject* o = IsAlive(other) ? other->GetObject() : nullptr;
  std::erase_if(collisionGOs, [o](const Ref<SceneObject>& r) { return !r || r.Get() == o; });
}

void PuzzleStartArea::Register() {
  using C = PuzzleStartArea;
  TypeRegistry::Get()
      .ComponentType<C>("PuzzleStartArea")
      .Field("collisionGOs", &C::collisionGOs)
      .Field("scaleMax", &C::scaleMax)
      .Field("scaleMin", &C::scaleMin)
      .Field("isActive", &C::isActive);
}
