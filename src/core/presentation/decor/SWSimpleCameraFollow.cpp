/*
 * Holds the object at the target's x and y and at depth startPos.z, by a direct jump or by a tween
 * that OnFrame replaces each frame.
 */
#include "src/core/presentation/decor/SWSimpleCameraFollow.h"

#include "src/core/MySuperInvoke.h"

void SWSimpleCameraFollow::OnFrame() {
  Transform* t = target.Get();
  if (!t || !isPlaying) return;
  const Vec3 to{t->Position().x, t->Position().y, startPos.z};
  if (!animMove) {
    GetTransform()->SetPosition(to);
    return;
  }
  // Last frame's tween must go first, or it would keep pulling towards an outdated position.
  tweener.Kill(false);
  tweener = Tweens::Move(GetTransform(), to, Vec3::Distance(GetTransform()->Position(), to));
}

void SWSimpleCameraFollow::ChangeTarget(Transform* targetNew) {
  isPlaying = false;
  // Left running, the old tween would drag the object away again after the jump below.
  tweener.Kill(false);
  MySuperInvoke::Run(this, 0.1f, [this] {
    isPlaying = true;
  });
  target.Reset(targetNew);
  if (targetNew) GetTransform()->SetPosition({targetNew->Position().x, targetNew->Position().y, startPos.z});
}

void SWSimpleCameraFollow::Register() {
  using S = SWSimpleCameraFollow;
  TypeRegistry::Get()
      .ComponentType<S>("SWSimpleCameraFollow")
      .Field("target", &S::target)
      .Field("startPos", &S::startPos)
      .Field("targetPos", &S::targetPos)
      .Field("animMove", &S::animMove)
      .Field("isPlaying", &S::isPlaying)
      .Method("ChangeTarget", &S::ChangeTarget);
}
