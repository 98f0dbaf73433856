#pragma once
#include <string>

#include "src/interaction/steps/UIInteractiveItem.h"

// Carries a receiver and a name but sends nothing; moves on at once.
class SendEventOneTime : public UIInteractiveItem {
 public:
  Ref<SceneObject> triggerGO;
  std::string eventName = "Play";
  void Play() override;
  static void Register();
};
