/*
 * Drifts an object about the place it had on its first frame. Play derives the two ends of each
 * axis and starts one chain per axis with an offset; LegY and LegX each run one linear move and
 * start the opposite one on completion. OnFirstFrame must come before Play, since the ends are
 * worked out from defLocalPos.
 */
#include "src/core/presentation/anim/UIMoveAnim.h"

#include "engine/time/Random.h"
#include "src/core/presentation/anim/TweenLegs.h"

void UIMoveAnim::OnFirstFrame() {
  defAngle = GetTransform()->LocalEulerAngles();
  defLocalPos = GetTransform()->LocalPosition();
  if (AutoStart) Play();
}

void UIMoveAnim::Play() {
  // Without this the old chains would go on and pull against the new ones.
  Stop();
  if (OffsetY != 0) {
    // With y at 0 and the default offset of 25 the ends are 25 and -25. Working from defLocalPos
    // rather than the current position keeps repeated Plays from wandering.
    startY = defLocalPos.y + OffsetY;
    endY = defLocalPos.y - OffsetY;
    if (StartTop)
      FlowTop();
    else
      FlowDown();
  }
  if (OffsetX != 0) {
    float s = StartLeft ? -1.0f : 1.0f;
    // With StartLeft, x at 100 and an offset of 10, startX is 90 and endX is 90 + 20 = 110.
    startX = defLocalPos.x + OffsetX * s;
    endX = startX - 2 * OffsetX * s;
    if (StartLeft)
      FlowLeft();
    else
      FlowRight();
  }
}

void UIMoveAnim::Stop() {
  // Each chain needs its own kill, as tweener holds just the newest leg and the other axis would
  // run on.
  KillLeg(chainY_);
  KillLeg(chainX_);
  KillLeg(tweener);
}

void UIMoveAnim::BackDefPos() { GetTransform()->SetLocalPosition(defLocalPos); }

void UIMoveAnim::LegY(float to, bool thenDown) {
  chainY_ = Tweens::LocalMoveY(GetTransform(), to, Random::Range(timeMin, timeMax)).SetEase(Ease::Linear);
  chainY_.OnComplete(this, [this, thenDown] {
    // Read at the end of a leg, so clearing isLoop lets the current leg finish.
    if (!isLoop) return;
    if (thenDown)
      FlowDown();
    else
      FlowTop();
  });
  tweener = chainY_;
}

void UIMoveAnim::LegX(float to, bool thenRight) {
  chainX_ = Tweens::LocalMoveX(GetTransform(), to, Random::Range(timeMin, timeMax)).SetEase(Ease::Linear);
  chainX_.OnComplete(this, [this, thenRight] {
    if (!isLoop) return;
    if (thenRight)
      FlowRight();
    else
      FlowLeft();
  });
  tweener = chainX_;
}

// The Flow methods use the ends stored by Play, so they rely on it having run or on values set in
// the scene.
void UIMoveAnim::FlowTop() { LegY(startY, true); }
void UIMoveAnim::FlowDown() { LegY(endY, false); }

void UIMoveAnim::FlowLeft() {
  if (turnChangeAngle) GetTransform()->SetLocalEulerAngles(defAngle);
  LegX(startX, true);
}

void UIMoveAnim::FlowRight() {
  // The half turn is added to defAngle, not to the current angle, so turns do not add up.
  if (turnChangeAngle) GetTransform()->SetLocalEulerAngles(defAngle + Vec3{0, 180, 0});
  LegX(endX, false);
}

void UIMoveAnim::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<UIMoveAnim>("UIMoveAnim")
      .Field("OffsetY", &UIMoveAnim::OffsetY)
      .Field("startY", &UIMoveAnim::startY)
      .Field("endY", &UIMoveAnim::endY)
      .Field("OffsetX", &UIMoveAnim::OffsetX)
      .Field("startX", &UIMoveAnim::startX)
      .Field("endX", &UIMoveAnim::endX)
      .Field("timeMin", &UIMoveAnim::timeMin)
      .Field("timeMax", &UIMoveAnim::timeMax)
      .Field("StartTop", &UIMoveAnim::StartTop)
      .Field("StartLeft", &UIMoveAnim::StartLeft)
      .Field("turnChangeAngle", &UIMoveAnim::turnChangeAngle)
      .Field("AutoStart", &UIMoveAnim::AutoStart)
      .Field("isLoop", &UIMoveAnim::isLoop)
      .Field("defLocalPos", &UIMoveAnim::defLocalPos)
      .Field("defAngle", &UIMoveAnim::defAngle)
      .Method("Play", &UIMoveAnim::Play)
      .Method("Stop", &UIMoveAnim::Stop)
      .Method("BackDefPos", &UIMoveAnim::BackDefPos)
      .Method("FlowTop", &UIMoveAnim::FlowTop)
      .Method("FlowDown", &UIMoveAnim::FlowDown)
      .Method("FlowLeft", &UIMoveAnim::FlowLeft)
      .Method("FlowRight", &UIMoveAnim::FlowRight);
}
