/*
 * Moves and turns an object to the pose of pos1 within 0.5 s. The turn back starts 2.5 s after the
 * call and ends at 3 s, when the object's DragItem, if present, goes home and finishes.
 */
#include "src/interaction/drags/AnimTest.h"

#include "engine/tween/Tween.h"
#include "src/interaction/drags/DragItem.h"

void AnimTest::AnimPlay(SceneObject* targetGO) {
  if (!IsAlive(targetGO) || !pos1) return;
  Transform* t = targetGO->GetTransform();
  target.Reset(t);
  Tweens::Move(t, pos1->Position(), 0.5f);
  Tweens::Rotate(t, pos1->EulerAngles(), 0.5f);
  Tweens::Rotate(t, Vec3{}, 0.5f).SetDelay(2.5f).OnComplete(targetGO, [targetGO] {
    if (auto* item = targetGO->GetComponent<::DragItem>()) {
      item->BackHome();
      item->PlayNext();
    }
  });
}

void AnimTest::Register() {
  TypeRegistry::Get()
      .ComponentType<AnimTest>("AnimTest")
      .Field("target", &AnimTest::target)
      .Field("pos1", &AnimTest::pos1)
      .Method("AnimPlay", &AnimTest::AnimPlay);
}
