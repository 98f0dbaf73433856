#pragma once
#include "engine/object/EventBus.h"
#include "src/core/EngineUse.h"
#include "src/publishing/RewardBtnEvent.h"

// A button that takes touches (and shows) only while a rewarded video is ready.
class RewardBtnEnable : public Component, public EventListener<RewardBtnEvent> {
 public:
  bool isChangeEnable = true;
  bool isChangeDisplay = true;

  void UpdateDisplay();
  void Enable();
  void Disable();
  void Show();
  void Hide();

  void OnEnabled() override;
  void OnDisabled() override;
  void OnFirstFrame() override;
  void OnEvent(const RewardBtnEvent& e) override;
  static void Register();

 private:
  void SetButton(bool on);
};
