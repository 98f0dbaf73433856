/*
 * Places the player's marker on the map and animates map figures. The first frame moves the
 * marker's parent to the due level's button, then stores the local position from which hops are
 * measured. OnFrame drifts, pulses or hops the figure, each under its own flag.
 */
#include "src/scenes/story/Move_Enemy.h"

#include <string>

#include "engine/time/Clock.h"
#include "engine/tween/Tween.h"
#include "src/core/Globe.h"

void Move_Enemy::OnFirstFrame() {
  if (Name() == kMarkerName && Globe::LV_Num() != 0) {
    // The buttons hang under "guanqia", a child of the grandparent, and are named by number: with
    // level 4 due, the second child of "4" marks the spot.
    Transform* parent = GetTransform()->Parent();
    Transform* grand = parent ? parent->Parent() : nullptr;
    Transform* levels = grand ? grand->Find("guanqia") : nullptr;
    Transform* button = levels ? levels->Find(std::to_string(Globe::LV_Num())) : nullptr;
    if (button && button->ChildCount() > 1)
      parent->SetPosition(button->GetChild(1)->Position() + Vec3{0.01f, -0.3f, 0});
    else
      Log::Warning("Move_Enemy: no marker spot for level " + std::to_string(Globe::LV_Num()));
  }
  vector = GetTransform()->LocalPosition();
}

void Move_Enemy::OnFrame() {
  Transform* t = GetTransform();
  // Swings between 0 and num. With speed 1 and num 0.2 the scale falls from 1 to 0.8 in two
  // seconds and recovers in two more.
  float p = Mathf::PingPong(static_cast<float>(Clock::Time()) * 0.1f * speed, num);
  if (isMove) {
    Vec3 at = t->LocalPosition();
    at.x -= Clock::DeltaTime() * 4 * speed;
    t->SetLocalPosition(at);
  }
  if (isScale) t->SetLocalScale({1 - p, 1 - p, 1});
  if (isJump) {
    // Cleared while the hop runs, or every frame would start another sequence; completion sets it
    // again after the two-second pause.
    isJump = false;
    Tweens::NewSequence()
        .Append(Tweens::LocalMoveY(t, vector.y + 10, 0.2f))
        .Append(Tweens::LocalMoveY(t, vector.y, 0.2f))
        .AppendInterval(2)
        .SetTarget(this)
        .OnComplete(this, [this] { isJump = true; });
  }
}

void Move_Enemy::Register() {
  using C = Move_Enemy;
  TypeRegistry::Get()
      .ComponentType<C>("Move_Enemy")
      .Field("speed", &C::speed)
      .Field("num", &C::num)
      .Field("isMove", &C::isMove)
      .Field("isScale", &C::isScale)
      .Field("isJump", &C::isJump)
      .Field("finEvent", &C::finEvent)
      .Method("Play", &C::Play)
      .Method("Finish", &C::Finish);
}
