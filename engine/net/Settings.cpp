#include "engine/net/Settings.h"

#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/host/Engine.h"
#include "engine/net/Json.h"
#include "engine/store/AppFolders.h"

namespace engine {

std::string SettingsFile::Path() { return AppFolders::PersistentData() + "/settings.json"; }

namespace {
// The file is read once per engine, so a broken one is reported once.
struct SettingsRoot {
  bool read = false;
  nlohmann::json root = nlohmann::json::object();
};

nlohmann::json ReadRoot() {
  std::string path = SettingsFile::Path();
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return nlohmann::json::object();
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  std::string error;
  auto root = ParseJson(ss.str(), &error);
  if (!root || !root->is_object()) {
    Log::Error("Settings: " + path + " is not a JSON object" + (error.empty() ? "" : ": " + error));
    return nlohmann::json::object();
  }
  return *root;
}
}  // namespace

nlohmann::json SettingsFile::Section(std::string_view name) {
  auto& cache = Engine::Current().Service<SettingsRoot>();
  if (!cache.read) {
    cache.root = ReadRoot();
    cache.read = true;
  }
  auto it = cache.root.find(std::string(name));
  if (it == cache.root.end() || !it->is_object()) return nlohmann::json::object();
  return *it;
}

void SettingsFile::Read(const nlohmann::json& section, const char* key, std::string& value) {
  if (auto v = JsonView(section)[key].String()) value = *v;
}
void SettingsFile::Read(const nlohmann::json& section, const char* key, double& value) {
  if (auto v = JsonView(section)[key].Double()) value = *v;
}
void SettingsFile::Read(const nlohmann::json& section, const char* key, int& value) {
  if (auto v = JsonView(section)[key].Int(); v && *v >= INT_MIN && *v <= INT_MAX) value = static_cast<int>(*v);
}
void SettingsFile::Read(const nlohmann::json& section, const char* key, size_t& value) {
  if (auto v = JsonView(section)[key].Int(); v && *v >= 0) value = static_cast<size_t>(*v);
}
void SettingsFile::Read(const nlohmann::json& section, const char* key, bool& value) {
  if (auto v = JsonView(section)[key].Bool()) value = *v;
}

}  // namespace engine
