/*
 * Watches how far the object has travelled since the last accepted position and switches on the
 * picture for the main direction of that travel. OnFrame picks the direction, the four Move
 * methods pair it with a picture, and Face makes the switch. lastPos and lastDirection carry the
 * state between frames.
 */
#include "src/core/presentation/anim/MoveItemAnim.h"

#include <cmath>

#include "src/core/CoordinateConversion.h"

void MoveItemAnim::OnFirstFrame() { lastPos = GetTransform()->Position(); }

void MoveItemAnim::OnFrame() {
  Vec3 now = GetTransform()->Position();
  Vec3 d = now - lastPos;
  // lastPos stays put on small moves, so slow travel adds up: at 4 UI units a frame the distances
  // are 4, 8, 12, and the third frame passes the limit of 10.
  if (d.Length() <= 10 * CoordinateConversion::UIDistance2World) return;
  if (std::abs(d.x) > std::abs(d.y)) {
    if (d.x > 0)
      MoveRight();
    else
      MoveLeft();
  } else if (d.y > 0) {
    // An exact diagonal lands on the vertical side, as the test above needs x to be strictly
    // larger.
    MoveUp();
  } else {
    MoveDown();
  }
  lastPos = now;
}

void MoveItemAnim::Face(Direction direction, Ref<Transform>& facing) {
  if (lastDirection == direction) return;
  if (!facing) {
    // Once: the check runs every time the object moves on.
    if (!warned_) Log::Warning("MoveItemAnim: a facing is missing on " + Name());
    warned_ = true;
    return;
  }
  // Reached only when the new picture exists, so a missing one leaves the old picture showing and
  // lastDirection unchanged.
  AllHide();
  facing->GetObject()->SetActive(true);
  lastDirection = direction;
}

void MoveItemAnim::MoveRight() { Face(Direction::Right, right); }
void MoveItemAnim::MoveLeft() { Face(Direction::Left, left); }
void MoveItemAnim::MoveUp() { Face(Direction::Up, up); }
void MoveItemAnim::MoveDown() { Face(Direction::Down, down); }

void MoveItemAnim::AllHide() {
  for (Ref<Transform>* f : {&up, &down, &left, &right})
    if (*f) (*f)->GetObject()->SetActive(false);
}

void MoveItemAnim::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.EnumType<Direction>("Direction", {{"Left", 0}, {"Right", 1}, {"Up", 2}, {"Down", 3}, {"Null", 4}});
  r.ComponentType<MoveItemAnim>("MoveItemAnim")
      .Field("up", &MoveItemAnim::up)
      .Field("down", &MoveItemAnim::down)
      .Field("left", &MoveItemAnim::left)
      .Field("right", &MoveItemAnim::right)
      .Field("lastDirection", &MoveItemAnim::lastDirection)
      .Field("lastPos", &MoveItemAnim::lastPos)
      .Method("MoveRight", &MoveItemAnim::MoveRight)
      .Method("MoveLeft", &MoveItemAnim::MoveLeft)
      .Method("MoveUp", &MoveItemAnim::MoveUp)
      .Method("MoveDown", &MoveItemAnim::MoveDown)
      .Method("AllHide", &MoveItemAnim::AllHide)
      .Method("Play", &MoveItemAnim::Play);
}
