#pragma once
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "src/core/EngineUse.h"

// The objects a trigger of the building puzzle touches (its component's collisionGOs): each once, in
// the order they came. An index of their ids spares a scan of the list at every contact, which in a
// big building of overlapping pieces made the first frame grow faster than the square of the pieces.
class ContactList {
 public:
  // Appends o unless it is listed already.
  void Add(std::vector<Ref<SceneObject>>& list, SceneObject* o);
  // Drops o (none: nothing) and whatever is gone.
  void Remove(std::vector<Ref<SceneObject>>& list, const SceneObject* o);
  void Clear(std::vector<Ref<SceneObject>>& list);

 private:
  // The list is a field others may set; the index follows it when their sizes part.
  void Follow(const std::vector<Ref<SceneObject>>& list);
  std::unordered_set<uint64_t> ids_;
};
