#pragma once
#include "src/core/MyMessage.h"
#include "src/interaction/guides/GuideInfo.h"
#include "src/interaction/PointerWorld.h"
#include "src/interaction/steps/UIInteractiveItem.h"

class UIInteractiveManager;

// Waits for a tap on the step's object; replays its hint after 5 s without one.
class ClickOneTime : public UIInteractiveItem {
 public:
  bool IsPointerDown = false;
  bool isClicked = false;
  bool oneTimeFinish = true;
  MyMessage clickEvent;
  bool isActivationManager = false;
  Ref<UIInteractiveManager> manager;
  float lastClickTime = 1;
  GuideInfo guideInfo;

  void Init() override;
  void SetEnable(bool value) override;
  void PointerDownEvent();
  void OnFrame() override;
  static void Register();

 private:
  void Listen(bool on);
  uint64_t listenTag_ = 0;
  HeldPointer finger_;
};
