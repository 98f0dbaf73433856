#include "src/scenes/story/ContactList.h"

#include <algorithm>

void ContactList::Follow(const std::vector<Ref<SceneObject>>& list) {
  if (ids_.size() == list.size()) return;
  ids_.clear();
  for (const auto& r : list) ids_.push_back(r.Id());
  std::sort(ids_.begin(), ids_.end());
}

std::vector<uint64_t>::iterator ContactList::Find(uint64_t id) {
  // Contacts mostly come in the order of the colliders' creation: a new one goes last.
  ++probes_;
  if (ids_.empty() || ids_.back() < id) return ids_.end();
  return std::lower_bound(ids_.begin(), ids_.end(), id, [](uint64_t a, uint64_t b) {
    ++probes_;
    return a < b;
  });
}

void ContactList::Add(std::vector<Ref<SceneObject>>& list, SceneObject* o) {
  if (!o) return;
  Follow(list);
  const uint64_t id = o->InstanceId();
  auto at = Find(id);
  if (at != ids_.end() && *at == id) return;
  ids_.insert(at, id);
  list.emplace_back(o);
}

void ContactList::Remove(std::vector<Ref<SceneObject>>& list, const SceneObject* o) {
  Follow(list);
  std::erase_if(list, [&](const Ref<SceneObject>& r) {
    if (r && r.Get() != o) return false;
    auto at = Find(r.Id());
    if (at != ids_.end() && *at == r.Id()) ids_.erase(at);
    return true;
  });
}

void ContactList::Clear(std::vector<Ref<SceneObject>>& list) {
  list.clear();
  ids_.clear();
}
