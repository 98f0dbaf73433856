#pragma once
#include <string>
#include <string_view>

#include "src/core/EngineUse.h"

// A selection in a button group, broadcast by name ("ClickItem") to every listening button.
struct GroupBtnEvent {
  std::string EventName;
  std::string groupId;
  Ref<SceneObject> clickGO;

  GroupBtnEvent() = default;
  explicit GroupBtnEvent(std::string_view name) : EventName(name) {}

  // The one shared record the static operations fill and broadcast (CoreState).
  static GroupBtnEvent& e();
  static void Click(const std::string& groupId, SceneObject* clickGO);
  // Keeps the group and button of the last broadcast.
  static void Trigger(std::string_view eventName);
};
