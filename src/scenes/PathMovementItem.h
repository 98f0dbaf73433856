#pragma once
#include <vector>

#include "src/core/EngineUse.h"
#include "src/core/presentation/anim/UIMovePath.h"

// The map token's walk along the path between level marks: pack i holds, as its children in order,
// the way points from mark i to mark i + 1.
class PathMovementItem : public Component {
 public:
  int currentPathIndex = 0;
  std::vector<Ref<Transform>> pathPackArray;
  Ref<UIMovePath> movePath;
  int testPosIndex = 0;

  void MoveTo(int posIndex);
  void MoveTest() { MoveTo(testPosIndex); }
  void MoveToImmediate(int) {}
  void Play() {}

  static void Register();
};
