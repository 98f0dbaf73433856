/*
 * Fills the shared record and broadcasts it.
 */
#include "src/core/presentation/buttons/GroupBtnEvent.h"

#include "engine/object/EventBus.h"
#include "src/core/CoreState.h"

GroupBtnEvent& GroupBtnEvent::e() { return CoreState::Get().groupBtnEvent; }

void GroupBtnEvent::Click(const std::string& groupId, SceneObject* clickGO) {
  // All three fields are written before the broadcast; a further Click made by a listener would
  // overwrite this same record.
  GroupBtnEvent& shared = e();
  shared.EventName = "ClickItem";
  shared.groupId = groupId;
  shared.clickGO.Reset(clickGO);
  EventBus::Broadcast(shared);
}

void GroupBtnEvent::Trigger(std::string_view eventName) {
  GroupBtnEvent& shared = e();
  shared.EventName = std::string(eventName);
  EventBus::Broadcast(shared);
}
