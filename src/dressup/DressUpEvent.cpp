/*
 * Writes a choice into one shared record, names it in EventName and broadcasts it. ChangeType and
 * ChangeItem write only their own field; the other keeps its earlier value, so EventName tells
 * which one is new.
 */
#include "src/dressup/DressUpEvent.h"

#include "engine/object/EventBus.h"
#include "src/core/EngineUse.h"
#include "src/dressup/DressupState.h"

DressUpEvent& DressUpEvent::e() { return DressupState::Get().dressUpEvent; }

void DressUpEvent::ChangeType(DressType type) {
  e().dressType = type;
  Trigger(kChangeType);
}

void DressUpEvent::ChangeItem(int newItemId) {
  e().itemId = newItemId;
  Trigger(kChangeItem);
}

void DressUpEvent::Trigger(const std::string& eventName) {
  DressUpEvent& shared = e();
  shared.EventName = eventName;
  engine::EventBus::Broadcast(shared);
}

void DressUpEvent::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.RecordType<DressUpEvent>("DressUpEvent")
      .Field("EventName", &DressUpEvent::EventName)
      .Field("dressType", &DressUpEvent::dressType)
      .Field("itemId", &DressUpEvent::itemId);
}
