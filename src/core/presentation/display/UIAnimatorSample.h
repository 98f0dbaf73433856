#pragma once
#include "engine/tween/UIAnimation.h"
#include "src/core/presentation/display/ItemInfo.h"

// Plays one show/hide record on one item. Each part answers its started tween, or none when the
// part is disabled or instantAnimation put it at its end value at once.
class UIAnimatorSample {
 public:
  static Tween Move(UIRect* target, Vec3 startPosition, const UIAnimation& animation, bool instantAnimation);
  static Tween Rotate(UIRect* target, Vec3 startRotation, const UIAnimation& animation, bool instantAnimation);
  static Tween Scale(UIRect* target, Vec3 startScale, const UIAnimation& animation, bool instantAnimation);
  static Tween Fade(UIRect* target, float startAlpha, const UIAnimation& animation, bool instantAnimation);
  // The off-screen position of a move, around the root canvas.
  static Vec3 GetTargetPosition(UIRect* target, Vec3 startPosition, const UIAnimation& animation);

  // Every part in the order move, rotate, scale, fade, each delayed by delayTime more; answers the
  // tween that ends last (the earlier part on a tie), or none.
  static Tween PlayAnimation(const ItemInfo& itemInfo, const UIAnimation& animation, float delayTime,
                             bool instantAnimation);
};
