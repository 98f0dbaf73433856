#pragma once
#include "src/core/EngineUse.h"

// Wobbles its object after 5 s of game time without a press.
class UILongTimeReminder : public Component {
 public:
  void OnFirstFrame() override { CallLater("InitInvoke", 0.1f); }
  void OnFrame() override;
  void InitInvoke();
  static void Register();

 private:
  float lastReminderTime = 0;
};
