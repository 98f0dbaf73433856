#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// Settings of the platform modules live in one JSON file, "settings.json" in the app's data folder,
// with one object per module:
//   { "net": { "appListServer": "https://...", "connectTimeoutSeconds": 3 },
//     "device": { "packageId": "...", "pluginClass": "..." },
//     "desktopPlugin": { "bannerReady": true, "country": "US" } }
// Each module reads its section when an engine starts; a missing file or key keeps the default.
// Tests change the running engine's values directly (NetSettings::Get(), DeviceSettings::Get(), ...).
// One module's object of the file, with its name for the lines about it.
struct SettingsSection {
  std::string name;
  nlohmann::json values = nlohmann::json::object();
};

class SettingsFile {
 public:
  static std::string Path();
  // The module's object, or an empty object (a broken file logs one line).
  static SettingsSection Section(std::string_view name);

  // Typed reads that keep the current value when the key is absent; a value of another type also
  // keeps it, with one line naming the key.
  static void Read(const SettingsSection& section, const char* key, std::string& value);
  static void Read(const SettingsSection& section, const char* key, double& value);
  static void Read(const SettingsSection& section, const char* key, int& value);
  static void Read(const SettingsSection& section, const char* key, size_t& value);
  static void Read(const SettingsSection& section, const char* key, bool& value);
  // A list of texts replaces value; an entry that is no text is left out, with one line.
  static void Read(const SettingsSection& section, const char* key, std::vector<std::string>& value);
};

}  // namespace engine
