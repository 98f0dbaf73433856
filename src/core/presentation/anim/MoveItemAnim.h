/*
 * Declares a component that turns its own movement into one of four facing pictures.
 */
#pragma once
#include "src/core/Direction.h"
#include "src/core/EngineUse.h"

// Shows the child picture that faces the way the object moves.
class MoveItemAnim : public Component {
 public:
  Ref<Transform> up;
  Ref<Transform> down;
  Ref<Transform> left;
  Ref<Transform> right;
  // Null equals none of the four facings, so the first move gets past the equality check in Face.
  Direction lastDirection = Direction::Null;
  Vec3 lastPos;

  void OnFirstFrame() override;
  void OnFrame() override;
  void MoveRight();
  void MoveLeft();
  void MoveUp();
  void MoveDown();
  void AllHide();
  void Play() {}

  static void Register();

 private:
  void Face(Direction direction, Ref<Transform>& facing);
  bool warned_ = false;
};
