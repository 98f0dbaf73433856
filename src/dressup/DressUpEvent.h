#pragma once
#include <string>

#include "src/dressup/DressType.h"

// The grid dress-up's choice, broadcast on the event bus: "ChangeType" (a category: dressType) and
// "ChangeItem" (an item of the last category's kind: itemId).
struct DressUpEvent {
  std::string EventName;
  DressType dressType = DressType::Error;
  int itemId = 0;

  DressUpEvent() = default;
  explicit DressUpEvent(std::string newName) : EventName(std::move(newName)), dressType(DressType::Coat) {}

  static constexpr const char* kChangeType = "ChangeType";
  static constexpr const char* kChangeItem = "ChangeItem";
  // The one record every broadcast fills (DressupState).
  static DressUpEvent& e();

  static void ChangeType(DressType type);
  static void ChangeItem(int newItemId);
  static void Trigger(const std::string& eventName);

  static void Register();
};
