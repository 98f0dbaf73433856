#pragma once
#include <string>
#include <string_view>

// The banner events, broadcast by name to every listener of the type: "ShowBanner", "HideBanner",
// "UpdateHeight".
struct MyADEvent {
  std::string EventName;

  static void Trigger(std::string_view name);
  static void ShowBanner() { Trigger("ShowBanner"); }
  static void HideBanner() { Trigger("HideBanner"); }
  static void UpdateHeight() { Trigger("UpdateHeight"); }

  // The last event sent (CoreState).
  static const MyADEvent& Last();

  static void Register();
};
