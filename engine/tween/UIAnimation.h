#pragma once
#include "engine/base/Curve.h"
#include "engine/base/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

// One show or hide animation of a UI item: a kind and four parts (move, rotate, scale, fade).
// Scene data holds it as the record "UIAnimation".
enum class UIAnimationKind { In = 0, Out = 1, State = 2 };

// Where a move part starts or ends, around the root canvas; Custom uses the part's position.
enum class UIAnimationDirection {
  Left = 0, Right, Top, Bottom,
  TopLeft, TopCenter, TopRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  BottomLeft, BottomCenter, BottomRight,
  Custom,
};

struct UIAnimationPart {
  bool enabled = false;
  // 0: ease below; 1: the curve; anything else: the facility's default ease.
  int easeSelection = 0;
  Ease ease = Ease::Linear;
  AnimationCurve curve;
  float startDelay = 0;
  float duration = 0.5f;

  // Gives the tween the ease this part selects.
  void ApplyEase(Tween& t) const;
};

struct UIMovePart : UIAnimationPart {
  UIAnimationDirection direction = UIAnimationDirection::Left;
  Vec3 customPosition{};
};

struct UIRotatePart : UIAnimationPart {
  Vec3 rotation{};
  RotateMode rotateMode = RotateMode::Beyond360;
};

struct UIScalePart : UIAnimationPart {
  Vec3 scale{};
};

struct UIFadePart : UIAnimationPart {
  float alpha = 1;
};

struct UIAnimation {
  UIAnimation() = default;
  explicit UIAnimation(UIAnimationKind k) : kind(k) {}

  UIAnimationKind kind = UIAnimationKind::In;
  UIMovePart move;
  UIRotatePart rotate;
  UIScalePart scale;
  UIFadePart fade;
};

void RegisterUIAnimationTypes();

}  // namespace engine
