/*
 * Fills the package id and plug-in class from the "device" section, starting from the struct's
 * defaults, and gives access to the current engine's copy.
 */
#include "engine/device/DeviceSettings.h"

#include "engine/base/Runtime.h"
#include "engine/net/Settings.h"

namespace engine {

DeviceSettings& DeviceSettings::Get() { return Runtime::Current().Service<DeviceSettings>(); }

DeviceSettings DeviceSettings::Load() {
  DeviceSettings s;
  auto j = SettingsFile::Section("device");
  SettingsFile::Read(j, "packageId", s.packageId);
  SettingsFile::Read(j, "pluginClass", s.pluginClass);
  return s;
}

}  // namespace engine
