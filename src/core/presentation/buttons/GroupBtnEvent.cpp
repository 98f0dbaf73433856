#include "src/core/presentation/buttons/GroupBtnEvent.h"

#include "engine/tween/EventBus.h"

GroupBtnEvent GroupBtnEvent::e;

void GroupBtnEvent::Click(const std::string& groupId, SceneObject* clickGO) {
  e.EventName = "ClickItem";
  e.groupId = groupId;
  e.clickGO.Reset(clickGO);
  EventBus::Broadcast(e);
}

void GroupBtnEvent::Trigger(std::string_view eventName) {
  e.EventName = std::string(eventName);
  EventBus::Broadcast(e);
}

void GroupBtnEvent::ResetStatics() { e = GroupBtnEvent(); }
