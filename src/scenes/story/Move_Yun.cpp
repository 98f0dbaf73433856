/*
 * Repeats one rise without end: when the move to local height 2000 completes, the callback
 * restores the stored start position and calls MyPingPangUp again.
 */
#include "src/scenes/story/Move_Yun.h"

#include "engine/tween/Tween.h"

void Move_Yun::OnFirstFrame() {
  Vector3start = GetTransform()->LocalPosition();
  MyPingPangUp(2000);
}

void Move_Yun::MyPingPangUp(float target) {
  Tweens::LocalMoveY(GetTransform(), target, m_time).OnComplete(this, [this, target] {
    GetTransform()->SetLocalPosition(Vector3start);
    MyPingPangUp(target);
  });
}

void Move_Yun::Register() {
  TypeRegistry::Get()
      .ComponentType<Move_Yun>("Move_Yun")
      .Field("isUp", &Move_Yun::isUp)
      .Field("mSpeed", &Move_Yun::mSpeed)
      .Field("m_time", &Move_Yun::m_time);
}
