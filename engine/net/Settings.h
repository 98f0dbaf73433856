#pragma once
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Settings of the platform modules live in one JSON file, "settings.json" in the app's data folder,
// with one object per module:
//   { "net": { "appListServer": "https://...", "connectTimeoutSeconds": 3 },
//     "device": { "packageId": "...", "pluginClass": "..." },
//     "desktopPlugin": { "bannerReady": true, "country": "US" } }
// Each module reads its section when an engine starts; a missing file or key keeps the default.
// Tests change the running engine's values directly (NetSettings::Get(), DeviceSettings::Get(), ...).
class SettingsFile {
 public:
  static std::string Path();
  // The module's object, or an empty object (a broken file logs one line).
  static nlohmann::json Section(std::string_view name);

  // Typed reads that keep the current value when the key is absent or of another type.
  static void Read(const nlohmann::json& section, const char* key, std::string& value);
  static void Read(const nlohmann::json& section, const char* key, double& value);
  static void Read(const nlohmann::json& section, const char* key, int& value);
  static void Read(const nlohmann::json& section, const char* key, size_t& value);
  static void Read(const nlohmann::json& section, const char* key, bool& value);
};

}  // namespace engine
