/*
 * Runs one timeline for all stars together: pop out of start in 0.3 s, shake, leave at 0.8 s,
 * arrive at 2.3 s, fade for 0.5 s and be destroyed at 3.3 s. The delayed steps go through the
 * caller's schedule and hold Refs, since a star or the target may be gone by then.
 */
#include "src/core/presentation/effects/StarFlight.h"

#include <vector>

#include "engine/tween/Tween.h"
#include "src/core/CoordinateConversion.h"
#include "src/core/GameObjectTools.h"
#include "src/core/MyPlaySound.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/core/presentation/anim/UIRotate.h"

void StarFlight::Fly(SceneObject* prefab, Transform* root, Vec3 start, Transform* target, int starCount,
                     const Schedule& schedule) {
  if (!IsAlive(prefab) || !IsAlive(target)) {
    Log::Warning("StarFlight: no star template or no target");
    return;
  }
  MyPlaySound::Play("daojuchuxian", 0);
  std::vector<Vec2> offsets;
  // The count is held to one to three: 5 gives three stars, and 0 or less gives one.
  if (starCount >= 3)
    offsets = {{-100, 50}, {100, 50}, {0, 100}};
  else if (starCount == 2)
    offsets = {{100, 50}, {0, 100}};
  else
    offsets = {{0, 100}};
  schedule(0.8f, [] { MyPlaySound::Play("变身音效", 0); });
  schedule(2.0f, [] { MyPlaySound::SmallSuccess(); });

  Ref<Transform> to(target);
  for (Vec2 offset : offsets) {
    SceneObject* star = GameObjectTools::CreateEntity(prefab, root);
    if (!star) continue;
    Transform* t = star->GetTransform();
    t->SetPosition(start);
    t->SetLocalScale({0.1f, 0.1f, 0.1f});
    // The offset is multiplied by UIDistance2World before it is added to start, which is a world
    // position.
    Vec3 popped = start + Vec3{offset.x, offset.y, 0} * CoordinateConversion::UIDistance2World;
    Tweens::Scale(t, 1.0f, 0.3f).SetEase(Ease::OutQuint);
    Tweens::Move(t, popped, 0.3f).SetEase(Ease::OutQuint);
    Ref<Transform> s(t);
    schedule(0.3f, [s] { MyUGUI::PunchRotation(s.Get()); });
    schedule(0.8f, [s, to] {
      Transform* st = s.Get();
      Transform* goal = to.Get();
      if (!st || !goal) return;
      if (UIRotate* spin = st->GetObject()->GetComponentInChildren<UIRotate>(true)) spin->PlayAnim();
      // Reparenting comes before the move to local zero, so the star still ends on a target that
      // moves during the flight.
      st->SetParent(goal, true);
      Tweens::LocalMove(st, Vec3{}, 1.5f);
    });
    schedule(2.3f, [s] { MyUGUI::Fade(s.Get(), 0.0f, 0.5f); });
    schedule(3.3f, [s] { GameObjectTools::Destroy(s.Get()); });
  }
}
