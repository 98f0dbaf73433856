/*
 * Turns a move between two marks into one list of way points, hands it to a UIMovePath to walk,
 * and registers the component's fields and methods by name.
 */
#include "src/scenes/PathMovementItem.h"

#include <algorithm>
#include <string>

void PathMovementItem::MoveTo(int posIndex) {
  if (posIndex == currentPathIndex) return;
  const int lo = std::min(posIndex, currentPathIndex);
  const int hi = std::max(posIndex, currentPathIndex);
  // N packs join N + 1 marks, so hi may equal the pack count: with 3 packs the marks run from 0 to
  // 3, and 4 is refused.
  if (lo < 0 || hi > static_cast<int>(pathPackArray.size())) {
    Log::Error("PathMovementItem: no path from " + std::to_string(currentPathIndex) + " to " +
               std::to_string(posIndex) + " on " + Name());
    return;
  }
  UIMovePath* path = movePath.Get();
  if (!path) {
    Log::Warning("PathMovementItem: no movePath on " + Name());
    return;
  }
  std::vector<Ref<Transform>> points;
  for (int i = lo; i < hi; ++i) {
    Transform* pack = pathPackArray[static_cast<size_t>(i)].Get();
    if (!pack) continue;
    for (int c = 0; c < pack->ChildCount(); ++c) points.emplace_back(pack->GetChild(c));
  }
  // Packs are gathered from low to high, so going from mark 3 to mark 1 reads packs 1 and 2 and
  // then reverses the whole list.
  if (posIndex < currentPathIndex) std::reverse(points.begin(), points.end());
  // Changes as the walk starts, so a MoveTo during it counts from the new mark.
  currentPathIndex = posIndex;
  path->posArray = std::move(points);
  path->Move();
}

void PathMovementItem::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<PathMovementItem>("PathMovementItem")
      .Field("currentPathIndex", &PathMovementItem::currentPathIndex)
      .Field("pathPackArray", &PathMovementItem::pathPackArray)
      .Field("movePath", &PathMovementItem::movePath)
      .Field("testPosIndex", &PathMovementItem::testPosIndex)
      .Method("MoveTo", &PathMovementItem::MoveTo)
      .Method("MoveTest", &PathMovementItem::MoveTest)
      .Method("MoveToImmediate", &PathMovementItem::MoveToImmediate)
      .Method("Play", &PathMovementItem::Play);
}
