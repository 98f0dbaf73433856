#pragma once
#include "src/core/EngineUse.h"
#include "src/core/MyMessage.h"
#include "src/interaction/guides/GuideInfo.h"
#include "src/interaction/PointerWorld.h"
#include "src/interaction/steps/UIInteractiveItem.h"

class UIInteractiveManager;

// A sequenced step on a button: a press (or, in a list, a swipe across it) plays a sequence of its
// own, blinks a hint picture and can hide the main UI while the finger that pressed it stays down.
class DragBtnSwitch : public UIInteractiveItem {
 public:
  bool isClicked = false;
  Ref<UIInteractiveManager> manager;
  Ref<SceneObject> ziti;
  float lastClickTime = 1;
  // Nothing fills it: the switch plays no hint of its own.
  GuideInfo guideInfo;
  bool HideUIWhenDrag = false;
  bool firstHorizontal = true;
  MyMessage ClickMsg;
  bool isPointCheck = false;
  bool isVerticalCheck = false;
  bool isHorizontalCheck = false;

  void Init() override;
  void SetEnable(bool value) override;
  void ClickSelf();
  // A level that a click of the switch reopens (story level 1 clears its finished mark) fills this
  // when its types register; the toolkit cannot see the levels.
  static inline void (*onClickReopensLevel)() = nullptr;

  void OnFrame() override;

  static void Register();

 private:
  void BlinkZiti();
  ListenerId gesture_ = 0;
  HeldPointer finger_;
};
