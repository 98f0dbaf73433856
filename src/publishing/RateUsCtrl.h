#pragma once
#include "engine/ui/Button.h"
#include "src/core/EngineUse.h"

// The rate-us prompt: set up every map visit until the user chooses to rate; shown on every
// fourth set-up.
class RateUsCtrl : public Component {
 public:
  Ref<Button> comitBtn;
  Ref<Button> cancelBtn1;
  Ref<Button> cancelBtn2;

  void Show();
  void Hide();
  void CommitClick();
  void ClearSave();
  void OnFirstFrame() override;
  static void Register();
};
