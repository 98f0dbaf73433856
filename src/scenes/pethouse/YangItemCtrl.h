#pragma once
#include "src/core/EngineUse.h"

class UIMovePath;
class YangGame;

// One sheep: it hops in from startPos, waits up to 2 s before the trampoline (tappable), then leaps
// along successPath when tapped while waiting (or once the game is won) or falls along failPath onto
// the pet, and hops out to endPos. The space key taps every sheep.
class YangItemCtrl : public Component {
 public:
  Ref<Transform> moveItem;  // tappable
  Ref<Transform> jumpItem;  // the body that hops
  Ref<Transform> startPos;
  Ref<Transform> movePos1;  // the waiting point; only its x counts
  Ref<Transform> endPos;
  Ref<UIMovePath> successPath;
  Ref<UIMovePath> failPath;
  float moveTime = 3;
  Ref<YangGame> yangGame;
  Ref<Transform> bengChuang;  // the trampoline
  bool isActive = false;      // waiting, tappable
  bool isSuccess = false;     // tapped while waiting
  double waitStartTime = kNever;
  bool isClicked = false;
  CallbackList<> finEvent;

  static constexpr double kNever = 1.7976931348623157e308;
  static constexpr float kWaitTime = 2;

  void OnCreated() override;
  void OnFrame() override;
  void Play();
  void MoveIn();
  void MoveIn2();
  void Jump();
  void MoveOut();
  void Click();
  void Finish();

  static void Register();

 private:
  void Hop(float duration);
  void TakeTouches(bool on);
};
