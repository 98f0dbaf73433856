#pragma once
#include <limits>

#include "src/core/EngineUse.h"
#include "src/core/MyMessage.h"

namespace engine {
class Button;
class ScrollRect;
class Scrollbar;
}  // namespace engine

// The item list that goes with a ChangeDisplayManager: arrows glide it to either end, it can be
// retargeted at another switcher, and a finish button appears after the switcher's first change.
class ScrollViewWithDressUpBtn : public Component {
 public:
  Ref<SceneObject> triggerGameObject;
  Ref<Transform> finishBtn;
  MyMessage finMsg;
  CallbackList<> finEvent;
  Ref<Button> leftBtn;
  Ref<Button> rightBtn;
  bool viewIsHide = false;
  bool finishBtnShow = false;
  float startTime = std::numeric_limits<float>::lowest();
  bool isToRight = false;
  float Down2TopDuration = 0.5f;
  float startValue = 0;

  // Show the list and let it run through once, from its bottom to its top.
  static constexpr float kRunThroughDelay = 0.5f;

  void Play();
  void finishBtnClick();
  void TargetChangeDisplay();
  void ChangeTriggerGameObject(SceneObject* triggerNew);
  void ScrollbarValueChange(float value);
  void ToLeft();
  void ToRight();

  void OnCreated() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  static void Register();

 private:
  Scrollbar* ScrollbarOf() const;
  void StartGlide(bool toRight);
};
