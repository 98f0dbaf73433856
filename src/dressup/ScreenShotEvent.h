#pragma once
#include <string>

// The photo-mode event, broadcast by name through the event bus: "OpenScreenShot" and "CloseScreenShot".
struct ScreenShotEvent {
  std::string EventName;

  static constexpr const char* kOpen = "OpenScreenShot";
  static constexpr const char* kClose = "CloseScreenShot";
  // The one record every broadcast reuses (DressupState).
  static ScreenShotEvent& e();

  static void SendEvent(bool isOpen);
  static void Trigger(const std::string& eventName);

  static void Register();
};
