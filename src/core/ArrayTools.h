#pragma once
#include <string>
#include <type_traits>
#include <vector>

#include "engine/time/Random.h"
#include "src/core/EngineUse.h"

// Random picks, bulk destruction and a stable sort of lists.
class ArrayTools {
 public:
  // Needs at least one entry; an empty list answers a default value.
  template <class T>
  static T GetRandomItem(const std::vector<T>& items) {
    if (items.empty()) return T{};
    return items[static_cast<size_t>(Random::Range(0, static_cast<int>(items.size())))];
  }
  // Up to itemCounts distinct entries, in the order drawn.
  template <class T>
  static std::vector<T> GetRandomItem(const std::vector<T>& items, int itemCounts) {
    std::vector<size_t> left;
    for (size_t i = 0; i < items.size(); ++i) left.push_back(i);
    std::vector<T> out;
    while (static_cast<int>(out.size()) < itemCounts && !left.empty()) {
      size_t k = static_cast<size_t>(Random::Range(0, static_cast<int>(left.size())));
      out.push_back(items[left[k]]);
      left.erase(left.begin() + static_cast<long>(k));
    }
    return out;
  }
  // Components at once (not their objects), last first.
  static void DestoryAllItems(const std::vector<Component*>& items);
  // Objects at the end of the frame, last first; the list keeps its entries.
  static void DestoryAllItems(const std::vector<SceneObject*>& items);

  // A new list in ascending order of Compare, keeping the first of equal entries.
  template <class T>
  static std::vector<T> Sort(const std::vector<T>& origion) {
    std::vector<T> work = origion, result;
    while (!work.empty()) {
      size_t best = 0;
      for (size_t i = 1; i < work.size(); ++i)
        if (Compare(work[i], work[best]) < 0) best = i;
      result.push_back(work[best]);
      work.erase(work.begin() + static_cast<long>(best));
    }
    return result;
  }

 private:
  // Names and strings in one fixed collation: the byte order of UTF-8, the same on every device.
  template <class T>
  static int Compare(const T& a, const T& b) {
    if constexpr (std::is_same_v<T, std::string>) {
      return a.compare(b);
    } else if constexpr (std::is_same_v<T, SceneObject*>) {
      if (!a || !b) return 0;
      return a->Name().compare(b->Name());
    } else {
      (void)a;
      (void)b;
      return 0;
    }
  }
};
