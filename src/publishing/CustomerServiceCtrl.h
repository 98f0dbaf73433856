#pragma once
#include "engine/ui/Button.h"
#include "src/core/EngineUse.h"
#include "src/core/presentation/display/ViewItemDisplay.h"

// The customer-service panel with the personalised-recommendation switch.
class CustomerServiceCtrl : public Component {
 public:
  Ref<ViewItemDisplay> bgView;
  Ref<ViewItemDisplay> contentView;
  Ref<Button> openBtn;
  Ref<Button> closeBtn;
  bool isSwitch = true;

  static constexpr const char* kSwitchKey = "CustomerServiceCtrl_IsSwitch";

  void Show();
  void Hide();
  void ClickSwitch();
  // The pictures "kai" (on) and "guan" (off) follow isSwitch.
  void show_kaiguan();
  bool IsShowing() const { return showing_; }

  void OnFirstFrame() override;
  void OnFrame() override;
  static void Register();

 private:
  bool showing_ = false;
  double touchTime_ = 0;
};
