#pragma once
#include <string>

namespace engine {

// Device settings of one engine: section "device" of the settings file (see engine/net/Settings.h).
struct DeviceSettings {
  // The app's package id, as the store knows it.
  std::string packageId = "com.playbox.game";
  // The plug-in's Java class that static calls go to.
  std::string pluginClass = "com.studio.plugin.GamePlugin";

  static DeviceSettings& Get();
  static DeviceSettings Load();
};

}  // namespace engine
