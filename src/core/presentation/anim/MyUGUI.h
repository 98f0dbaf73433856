#pragma once
#include "engine/tween/Tween.h"
#include "src/core/Direction.h"
#include "src/core/EngineUse.h"

// Fades, raises, moves, turns and bounces UI objects. A missing target does nothing and answers no
// tween; a canvas group, canvas or rectangle an operation needs is added when missing. Killing "the
// target's tweens" means those of its transform and of its canvas group.
class MyUGUI {
 public:
  // Canvas-group visibility: alpha, and whether the object blocks pointer rays.
  static void FadeImmediate(Transform* tran, float value = 0);
  static void FadeImmediate(SceneObject* go, float value = 0);
  // Completes the group's running fades first, so their end values and callbacks are not lost.
  static Tween Fade(SceneObject* go, float value = 0, float duration = 0.5f);
  static Tween Fade(Transform* tran, float value = 0, float duration = 0.5f);
  static Tween Fade(SceneObject* go, bool isDisplay, float duration = 0.5f);
  static Tween Fade(Transform* tran, bool isDisplay, float duration = 0.5f);
  // Rays blocked exactly when value >= 0.5; under 0.01 s the alpha is set at once.
  static Tween FadeWithRay(Transform* tran, float value = 0, float duration = 0.5f);
  static Tween FadeWithRay(Component* component, float value = 0, float duration = 0.5f);
  static void Ray(Transform* tran, bool isDisplay, float duration = 0.5f);
  // A thing taken, collected or on its way out takes no more taps, nor do its children: they go to
  // what lies under it (a star flying over the next one, a bug fading where another walks).
  static void TakeNoTaps(Transform* tran);
  static void DisplayTran(Transform* tran, bool isDisplay = true);
  static bool IsDisplay(Transform* tran);
  static void ShowItem(Transform* tran, float scaleValue = 1.25f, float time = 0.5f);

  // Draw order through the object's own canvas.
  static void ToTop(UIRect* rect);
  static void ToTop(Transform* tran);
  static void ToTop2(Transform* tran);
  static void ToNormal(Transform* tran, bool withRay = false);

  // Layout of rectangles.
  static void ToFullScreen(Transform* tran);
  static void ToFullScreen(SceneObject* target);
  static void ToFullScreen2(Transform* tran);
  static void ToFullScreen2(SceneObject* target);
  static void RectScaleWithWidth(UIRect* rect, float width);
  static void RectScaleWithWidth(Transform* tran, float width);
  static void RectScaleWithHeight(UIRect* rect, float height);
  static void RectScaleWithHeight(Transform* tran, float height);
  static void RectScale(Transform* tran, float maxWidth, float maxHeight);

  // Moves: a duration above 0 answers a linear tween, otherwise the value is set at once.
  static Tween MoveToCenter(Transform* tran, float duration = 0);
  static Tween MoveToOutScreen(Transform* tran, float duration = 0, bool isMoveLeft = true);
  static Tween AnchorMoveTo(UIRect* rect, Vec2 direction, float duration = 0);
  static Tween AnchorMoveTo(Transform* tran, Vec2 direction, float duration);
  static void AnchorMoveToWithFade(Transform* tran, Vec2 direction, float duration);
  static void AnchorMoveToWithDisplay(Transform* tran, Vec2 direction, float duration, bool returnOriginalPos = false);
  static void LookAt(Transform* tran, Transform* target, Direction direction = Direction::Up);
  static void LookAt(Transform* tran, Vec3 targetPos, Direction direction = Direction::Up);

  // Tween effects.
  static Tween PunchRotation(Transform* target);
  static Tween Spring(Transform* target, float scaleValue = 0.2f);
  static Tween YinZhang(Transform* target, float scaleStart = 2, float scaleEnd = 1, float duration = 0.5f);
  // To the local angles in equal steps of at most 170 degrees; a zero turn is one step, so it completes.
  static Tween Rotate(Transform* target, Vec3 angle, float time);
  static Tween RotateAdd(Transform* target, Vec3 angle, float time);
  static Tween ScaleAndFade(Transform* target, bool isShow, float duration = 0.5f, Ease ease = Ease::Linear);
  static void ScaleFadeWithSpring(Transform* target, bool isShow);

  // Distance in the screen plane to the nearest finger down; the largest float while none is.
  static float GetTouchDistance(Transform* tran);
  // distance in UI units.
  static bool IsTouch(Transform* tran, float distance = 50);

  static void KillTweens(Transform* target, bool complete);

 private:
  static Tween StepRotate(Transform* target, Vec3 difference, float time);
};
