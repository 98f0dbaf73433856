#pragma once
#include <cstdint>
#include <vector>

#include "src/core/EngineUse.h"

// The objects a trigger of the building puzzle touches (its component's collisionGOs): each once, in
// the order they came. A sorted index of their ids spares a scan of the list at every contact: in a
// pile of pieces each lists every other, and a scan made the first frame grow with the cube of the
// pieces.
class ContactList {
 public:
  // Appends o unless it is listed already.
  void Add(std::vector<Ref<SceneObject>>& list, SceneObject* o);
  // Drops o (none: nothing) and whatever is gone.
  void Remove(std::vector<Ref<SceneObject>>& list, const SceneObject* o);
  void Clear(std::vector<Ref<SceneObject>>& list);

  // Ids compared by every list's index since the program started: the work of finding whether an
  // object is listed, which grows with the log of a list's length, not with the length.
  static long long Probes() { return probes_; }

 private:
  // The list is a field others may set; the index follows it when their sizes part.
  void Follow(const std::vector<Ref<SceneObject>>& list);
  // Where id is or would go in the index.
  std::vector<uint64_t>::iterator Find(uint64_t id);

  std::vector<uint64_t> ids_;  // sorted
  static inline long long probes_ = 0;
};
