/*
 * Walks a list from its end, destroying live entries and skipping dead ones, including a component
 * listed twice.
 */
#include "src/core/ArrayTools.h"

void ArrayTools::DestoryAllItems(const std::vector<Component*>& items) {
  for (size_t i = items.size(); i-- > 0;)
    if (IsAlive(items[i])) DestroyNow(items[i]);
}

void ArrayTools::DestoryAllItems(const std::vector<SceneObject*>& items) {
  for (size_t i = items.size(); i-- > 0;)
    if (IsAlive(items[i])) Destroy(items[i]);
}
