/*
 * Rolls a strip of digits one child at a time. Step picks the next child and starts a tween to it,
 * and the tween's end calls StepDone, which either stops or calls Step again. ToNum and ToTotalNum
 * set the end and restart this loop. childCount must be known before the first step, because the
 * wrap depends on it.
 */
#include "src/core/presentation/widgets/ScoreboardItem.h"

void ScoreboardItem::OnCreated() {
  if (contentRect) childCount = contentRect->ChildCount();
}

void ScoreboardItem::SetY(float y) {
  Vec3 p = contentRect->LocalPosition();
  p.y = y;
  contentRect->SetLocalPosition(p);
}

void ScoreboardItem::Restart() {
  // currentValue moved on when the killed step began, so a roll stopped between 3 and 4 heads for
  // 5 next.
  step_.Kill(false);
  Step();
}

void ScoreboardItem::ToNum(int value) {
  endValue = value;
  Restart();
}

void ScoreboardItem::ToTotalNum(int toValue, int fromValue) {
  endTotalValue = toValue;
  currentValue = fromValue;
  currentTotalValue = fromValue;
  // Step moves before StepDone compares, so rolling forward from 5 to 5 would reach 6 first and
  // miss the count.
  if (toValue == fromValue) {
    step_.Kill(false);
    return;
  }
  Restart();
}

void ScoreboardItem::Step() {
  if (!contentRect) {
    Log::Error("ScoreboardItem: no contentRect on " + Name());
    return;
  }
  if (forwardMovement) {
    // With 11 children, child 10 looks like child 0. The strip jumps from 10 to 0 unseen, then
    // rolls to 1.
    if (currentValue + 1 == childCount) {
      currentValue = 0;
      SetY(0);
    }
    ++currentValue;
    ++currentTotalValue;
  } else {
    // The same swap backwards: 0 becomes 10, then the strip rolls to 9.
    if (currentValue == 0) {
      currentValue = childCount - 1;
      SetY(numHeight * static_cast<float>(childCount - 1));
    }
    --currentValue;
    --currentTotalValue;
  }
  step_ = Tweens::LocalMoveY(contentRect.Get(), numHeight * static_cast<float>(currentValue), spentTimeWith1Num)
              .SetEase(Ease::Linear)
              .OnComplete(this, [this] { StepDone(); });
}

void ScoreboardItem::StepDone() {
  if ((endValue >= 0 && currentValue == endValue) || (endTotalValue >= 0 && currentTotalValue == endTotalValue)) return;
  Step();
}

void ScoreboardItem::Register() {
  using S = ScoreboardItem;
  TypeRegistry::Get()
      .ComponentType<S>("ScoreboardItem")
      .Field("contentRect", &S::contentRect)
      .Field("spentTimeWith1Num", &S::spentTimeWith1Num)
      .Field("currentValue", &S::currentValue)
      .Field("currentTotalValue", &S::currentTotalValue)
      .Field("targetValue", &S::targetValue)
      .Field("numHeight", &S::numHeight)
      .Field("forwardMovement", &S::forwardMovement)
      .Field("childCount", &S::childCount)
      .Field("endTotalValue", &S::endTotalValue)
      .Field("endValue", &S::endValue)
      .Method("ToNum", &S::ToNum)
      .Method("ToTotalNum", static_cast<void (S::*)(int)>(&S::ToTotalNum))
      .Method("LoopRun", &S::LoopRun)
      .Method("Test", &S::Test);
}
