/*
 * Slides the object between its own place and a point 1.5 screen widths away, taking one second.
 * The same offset serves as the end of the way out and the start of the way in, and the tween's
 * completion moves the sequence on.
 */
#include "src/interaction/steps/MoveOutScreen.h"

#include "engine/render/Screen.h"
#include "engine/tween/Tween.h"
#include "src/core/CoordinateConversion.h"
#include "src/core/MyPlaySound.h"

void MoveOutScreen::SetEnable(bool value) {
  UIInteractiveItem::SetEnable(value);
  if (!value) return;
  Log::Info("MoveOutScreen");
  Transform* t = This()->GetTransform();
  Vec3 start = t->Position();
  start.z = 0;
  // The screen width is used for vertical moves too; 1000 pixels give 1500 * UIDistance2World.
  float length = static_cast<float>(Screen::Width()) * 1.5f * CoordinateConversion::UIDistance2World;
  Vec3 offset = start;
  switch (direction) {
    case Direction::Left: offset.x -= length; break;
    case Direction::Right: offset.x += length; break;
    case Direction::Up: offset.y -= length; break;
    case Direction::Down: offset.y += length; break;
    default: break;
  }
  Tween move;
  if (isOut) {
    MyPlaySound::Play("chuxian");
    move = Tweens::Move(t, offset, 1);
  } else {
    // The resting place was read into start beforehand, so it is still known after this jump.
    t->SetPosition(offset);
    MyPlaySound::Play("daojuchuxian");
    move = Tweens::Move(t, start, 1);
  }
  move.OnComplete(this, [this] { NextStep(); });
}

void MoveOutScreen::Register() {
  TypeRegistry::Get()
      .ComponentType<MoveOutScreen, UIInteractiveItem>("MoveOutScreen")
      .Field("direction", &MoveOutScreen::direction)
      .Field("isOut", &MoveOutScreen::isOut);
}
