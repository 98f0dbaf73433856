#pragma once
#include "engine/tween/Tween.h"
#include "src/core/EngineUse.h"

// One digit wheel of an odometer: a vertical strip of digit children whose last child repeats the
// first, so the wheel wraps without a jump. Moving the strip's local Y by numHeight shows the next.
class ScoreboardItem : public Component {
 public:
  Ref<UIRect> contentRect;
  float spentTimeWith1Num = 0.1f;
  // The child shown.
  int currentValue = 0;
  // Steps since the last ToTotalNum.
  int currentTotalValue = 0;
  int targetValue = 0;  // scene data; nothing reads it
  float numHeight = 55;
  bool forwardMovement = true;
  int childCount = 0;
  // Below 0: no end by count, no end by digit.
  int endTotalValue = -1;
  int endValue = -1;

  // Rolls until child value shows, after at least one step; a negative value never stops.
  void ToNum(int value);
  // Counts from fromValue (the strip stays where it is) and stops after toValue - fromValue steps.
  void ToTotalNum(int toValue, int fromValue);
  void ToTotalNum(int newValue) { ToTotalNum(newValue, 0); }
  void LoopRun() { ToNum(-1); }
  void Test() { ToNum(6); }
  bool IsRolling() const { return step_.IsActive(); }

  void OnCreated() override;

  static void Register();

 private:
  // A new target takes over the running roll instead of starting a second one beside it.
  void Restart();
  void Step();
  void StepDone();
  void SetY(float y);

  Tween step_;
};
