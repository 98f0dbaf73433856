/*
 * Looks objects and transforms up under several candidate names and returns the first hit, or null
 * when none matches. The button, trigger and drag-item lookups differ only in the suffixes they
 * hand to FindWithExpand.
 */
#include "src/core/GameObjectSelecter.h"

SceneObject* GameObjectSelecter::Find(std::string_view name) {
  if (SceneObject* o = FindObject(name)) return o;
  return FindObject(ToLowerAscii(name));
}

SceneObject* GameObjectSelecter::FindWithExpand(std::string_view name, const std::vector<std::string>& expandNames) {
  std::string base(name);
  // Every suffix is tried as given before one is lower-cased: FindButton("Play") tries
  // Play_Button, Play_Btn, Play_button, Play_btn. The base name keeps its case.
  for (auto& s : expandNames)
    if (SceneObject* o = FindObject(base + "_" + s)) return o;
  for (auto& s : expandNames)
    if (SceneObject* o = FindObject(base + "_" + ToLowerAscii(s))) return o;
  return nullptr;
}

SceneObject* GameObjectSelecter::FindButton(std::string_view name) { return FindWithExpand(name, {"Button", "Btn"}); }
SceneObject* GameObjectSelecter::FindTrigger(std::string_view name) {
  return FindWithExpand(name, {"Trigger", "TriggerActivation"});
}
SceneObject* GameObjectSelecter::FindDragItem(std::string_view name) { return FindWithExpand(name, {"DragItem", "Drag"}); }

Transform* TransformSelecter::FindChild(Transform* parent, std::string_view name) {
  if (!IsAlive(parent)) return nullptr;
  if (Transform* t = parent->Find(name)) return t;
  return parent->Find(ToLowerAscii(name));
}

// Each entry here is a whole child name, not a suffix, and its lower-case form is tried before the
// next entry.
Transform* TransformSelecter::FindWithExpand(Transform* parent, const std::vector<std::string>& expandNames) {
  for (auto& n : expandNames)
    if (Transform* t = FindChild(parent, n)) return t;
  return nullptr;
}
