#pragma once
#include <string>

// The language change, broadcast by name to every listener of this record type on the event bus.
struct MyLanguageEvent {
  std::string EventName;

  // The one record that is filled and broadcast (CoreState).
  static MyLanguageEvent& e();

  // Broadcasts "UpdateValue".
  static void UpdateValue();
  static void Trigger(const std::string& EventName);

  static void Register();
};
