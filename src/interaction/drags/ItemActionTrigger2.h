#pragma once
#include "src/interaction/drags/ItemActionTrigger.h"

// An action trigger whose targets stay in its list when reached (listeners remove them), and which
// asks every target to show its own hint when armed.
class ItemActionTrigger2 : public ItemActionTrigger {
 public:
  static void Register();

 protected:
  void Watch() override;
  void SetActive() override;
};
