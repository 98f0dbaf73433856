/*
 * Creates, destroys and activates objects, with the liveness checks made here so that callers can
 * pass absent ones. Both CreateEntity forms end in Place, which normalises the fresh copy.
 */
#include "src/core/GameObjectTools.h"

#include "engine/scene/Assets.h"

namespace {
SceneObject* Place(SceneObject* copy) {
  if (!copy) return nullptr;
  // Scale and position from the template are overwritten; the rotation is not touched.
  copy->GetTransform()->SetLocalScale({1, 1, 1});
  copy->GetTransform()->SetLocalPosition({0, 0, 0});
  copy->SetName(ReplaceAll(copy->Name(), "(Clone)", ""));
  return copy;
}
}  // namespace

SceneObject* GameObjectTools::CreateEntity(const SceneObject* prefab, Transform* parent) {
  if (!IsAlive(prefab)) return nullptr;
  return Place(CreateCopy(prefab, parent));
}

SceneObject* GameObjectTools::CreateEntity(std::string_view path, Transform* parent) {
  std::string whyNot;
  SceneObject* prefab = Assets::LoadTemplate(path, whyNot);
  if (!prefab) {
    Log::Error("不存在的prefab: " + std::string(path));
    return nullptr;
  }
  return CreateEntity(prefab, parent);
}

void GameObjectTools::Destroy(SceneObject* go) {
  // The engine:: prefix is needed: a plain Destroy would resolve to this class's own overload and
  // call itself without end.
  if (IsAlive(go)) engine::Destroy(go);
}

void GameObjectTools::Destroy(Component* go) {
  if (IsAlive(go) && IsAlive(go->GetObject())) engine::Destroy(go->GetObject());
}

void GameObjectTools::Destroy(const std::vector<Component*>& goArray) {
  // Liveness is tested entry by entry inside the loop, since destroying one object can take a
  // later entry with it.
  for (Component* c : goArray)
    if (IsAlive(c) && IsAlive(c->GetObject())) DestroyNow(c->GetObject());
}

void GameObjectTools::SetActive(const std::vector<SceneObject*>& goArray, int index) {
  // With three entries, index 1 turns on the second alone, while -1 matches none and turns all
  // off.
  for (size_t i = 0; i < goArray.size(); ++i) SetActive(goArray[i], static_cast<int>(i) == index);
}

void GameObjectTools::SetActive(SceneObject* go, bool value) {
  if (IsAlive(go) && go->ActiveSelf() != value) go->SetActive(value);
}

void GameObjectTools::SetActive(Component* go, bool value) {
  if (IsAlive(go)) SetActive(go->GetObject(), value);
}
