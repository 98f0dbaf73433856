#include "src/scenes/story/ContactList.h"

void ContactList::Follow(const std::vector<Ref<SceneObject>>& list) {
  if (ids_.size() == list.size()) return;
  ids_.clear();
  for (const auto& r : list) ids_.insert(r.Id());
}

void ContactList::Add(std::vector<Ref<SceneObject>>& list, SceneObject* o) {
  if (!o) return;
  Follow(list);
  if (ids_.insert(o->InstanceId()).second) list.emplace_back(o);
}

void ContactList::Remove(std::vector<Ref<SceneObject>>& list, const SceneObject* o) {
  Follow(list);
  std::erase_if(list, [&](const Ref<SceneObject>& r) {
    if (r && r.Get() != o) return false;
    ids_.erase(r.Id());
    return true;
  });
}

void ContactList::Clear(std::vector<Ref<SceneObject>>& list) {
  list.clear();
  ids_.clear();
}
