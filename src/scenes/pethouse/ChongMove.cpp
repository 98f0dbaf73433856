/*
 * Keeps an insect walking between two limits on each axis that has an offset. Play works out the
 * limits and facings from where the object stands, and StartMove sets off the first leg. After
 * that each finished leg starts the opposite one, until Stop kills both tweens. PickUp and
 * PickDown stop and resume this loop without working out the limits again.
 */
#include "src/scenes/pethouse/ChongMove.h"

#include "engine/time/Random.h"
#include "engine/ui/CanvasGroup.h"
#include "src/core/MyPlaySound.h"
#include "src/core/presentation/anim/MyUGUI.h"

void ChongMove::Register() {
  using C = ChongMove;
  TypeRegistry::Get()
      .ComponentType<C>("ChongMove")
      .Field("OffsetY", &C::OffsetY)
      .Field("startY", &C::startY)
      .Field("endY", &C::endY)
      .Field("OffsetX", &C::OffsetX)
      .Field("startX", &C::startX)
      .Field("endX", &C::endX)
      .Field("timeMin", &C::timeMin)
      .Field("timeMax", &C::timeMax)
      .Field("StartTop", &C::StartTop)
      .Field("StartLeft", &C::StartLeft)
      .Field("ChangeLookAtLeft", &C::ChangeLookAtLeft)
      .Field("ChangeLookAtTop", &C::ChangeLookAtTop)
      .Field("shadow", &C::shadow)
      .Field("isDead", &C::isDead)
      .Method("Play", &C::Play)
      .Method("StartMove", &C::StartMove)
      .Method("FlowTop", &C::FlowTop)
      .Method("FlowDown", &C::FlowDown)
      .Method("FlowLeft", &C::FlowLeft)
      .Method("FlowRight", &C::FlowRight)
      .Method("Stop", &C::Stop)
      .Method("PickUp", &C::PickUp)
      .Method("PickDown", &C::PickDown)
      .Method("BeKilled", &C::BeKilled);
}

// Takes the current place as the middle of the walk: at y 100 with OffsetY 25 the limits are 125
// and 75. Calling it again elsewhere moves the whole range. An offset of 0 leaves that axis out.
void ChongMove::Play() {
  const Vec3 here = GetTransform()->LocalPosition();
  const Vec3 facing = GetTransform()->LocalEulerAngles();
  if (OffsetY != 0) {
    startY = here.y + OffsetY;
    endY = here.y - OffsetY;
    // Both directions begin with the facing the object was placed with; the one walked first is
    // then turned half round, so the two always differ by 180 degrees.
    rotateTop = rotateDown = facing;
    (StartTop ? rotateTop : rotateDown).x += 180;
  }
  if (OffsetX != 0) {
    startX = here.x + OffsetX;
    endX = here.x - OffsetX;
    rotateLeft = rotateRight = facing;
    (StartLeft ? rotateLeft : rotateRight).y += 180;
  }
  StartMove();
}

void ChongMove::StartMove() {
  if (OffsetY != 0) StartTop ? FlowTop() : FlowDown();
  if (OffsetX != 0) StartLeft ? FlowLeft() : FlowRight();
}

void ChongMove::FlowY(float to, Vec3 facing, bool towardsTop) {
  // Ends the leg in progress first, so that two tweens never pull the same axis.
  tweener1.Kill();
  // Each leg draws its own time, whatever its length. The first covers only half the range, 25
  // units of 50 by default, and so runs slower on average.
  tweener1 = Tweens::LocalMoveY(GetTransform(), to, Random::Range(timeMin, timeMax))
                 .SetEase(Ease::Linear)
                 .OnComplete(this, [this, towardsTop] { towardsTop ? FlowDown() : FlowTop(); });
  if (ChangeLookAtTop) Tweens::LocalRotate(GetTransform(), facing, 0.2f);
}

void ChongMove::FlowX(float to, Vec3 facing, bool towardsLeft) {
  tweener2.Kill();
  tweener2 = Tweens::LocalMoveX(GetTransform(), to, Random::Range(timeMin, timeMax))
                 .SetEase(Ease::Linear)
                 .OnComplete(this, [this, towardsLeft] { towardsLeft ? FlowRight() : FlowLeft(); });
  if (ChangeLookAtLeft) Tweens::LocalRotate(GetTransform(), facing, 0.2f);
}

void ChongMove::FlowTop() { FlowY(startY, rotateTop, true); }
void ChongMove::FlowDown() { FlowY(endY, rotateDown, false); }
void ChongMove::FlowLeft() { FlowX(startX, rotateLeft, true); }
void ChongMove::FlowRight() { FlowX(endX, rotateRight, false); }

void ChongMove::Stop() {
  tweener1.Kill();
  tweener2.Kill();
}

void ChongMove::PickUp() {
  Stop();
  MyPlaySound::Play("虫子惨叫");
  if (shadow) MyUGUI::FadeImmediate(shadow.Get(), 0);
}

// Walks towards the limits Play stored, so an insect put down outside its range returns to it
// along the axes it uses.
void ChongMove::PickDown() {
  StartMove();
  if (shadow) MyUGUI::FadeImmediate(shadow.Get(), 1);
}

// Makes it invisible but leaves the object active. The walk is not stopped here; PickUp does that.
void ChongMove::BeKilled() {
  isDead = true;
  GetObject()->GetOrAddComponent<CanvasGroup>()->SetAlpha(0);
  MyPlaySound::Play("蚊子啊");
}
