#pragma once
#include <string>

#include "engine/object/EventBus.h"
#include "src/core/EngineUse.h"
#include "src/core/presentation/buttons/GroupBtnEvent.h"

// A radio button: one button of its group shows selectedDisplay, the others unselectedDisplay. The
// group name alone links the buttons; the selection lives only in the displays' alpha.
class GroupBtn : public Component, public EventListener<GroupBtnEvent> {
 public:
  std::string groupId = "Group1";
  Ref<Transform> selectedDisplay;
  Ref<Transform> unselectedDisplay;
  bool defSelected = false;

  void OnEnabled() override;
  void OnDisabled() override;
  void OnFirstFrame() override;
  void Click();
  void OnMMEvent(const GroupBtnEvent& e);
  void OnEvent(const GroupBtnEvent& e) override { OnMMEvent(e); }

  static void Register();
};
