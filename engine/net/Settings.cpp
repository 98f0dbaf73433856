/*
 * Reads a JSON file of settings and hands out its objects by name. Section fills a per-engine
 * cache on its first call and copies the named object out of it; the Read overloads then look up
 * one key in that copy and overwrite the caller's variable when the value fits its type. Trouble
 * ends in a log line and an empty object or the old value, so callers have no error to handle.
 */
#include "engine/net/Settings.h"

#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/base/Runtime.h"
#include "engine/net/Json.h"
#include "engine/store/AppFolders.h"

namespace engine {

std::string SettingsFile::Path() { return AppFolders::PersistentData() + "/settings.json"; }

namespace {
// The file is read once per engine, so a broken one is reported once.
struct SettingsRoot {
  // Kept apart from root, because an empty root may also be the result of a missing or broken file
  // that has been read.
  bool read = false;
  nlohmann::json root = nlohmann::json::object();
};

// Lists and objects are named by kind alone, which keeps the log line short. dump() leaves the
// quotes on a text, so the text "3" can be told from the number 3.
std::string KindOf(const nlohmann::json& v) {
  if (v.is_string()) return "the text " + v.dump();
  if (v.is_number() || v.is_boolean()) return v.dump();
  if (v.is_null()) return "null";
  if (v.is_array()) return "a list";
  return "an object";
}

nlohmann::json ReadRoot() {
  std::string path = SettingsFile::Path();
  std::error_code ec;
  // A missing file is normal and logs nothing. With ec passed, a failed check answers false
  // instead of throwing, so it counts as missing too.
  if (!std::filesystem::exists(path, ec)) return nlohmann::json::object();
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  std::string error;
  auto root = ParseJson(ss.str(), &error);
  // Valid JSON with a list or a number at the top is refused as well, since Section looks names up
  // in root.
  if (!root || !root->is_object()) {
    Log::Error("Settings: " + path + " is not a JSON object" + (error.empty() ? "" : ": " + error));
    return nlohmann::json::object();
  }
  return *root;
}
}  // namespace

SettingsSection SettingsFile::Section(std::string_view name) {
  auto& cache = Runtime::Current().Service<SettingsRoot>();
  if (!cache.read) {
    cache.root = ReadRoot();
    cache.read = true;
  }
  SettingsSection section{std::string(name)};
  auto it = cache.root.find(section.name);
  if (it == cache.root.end()) return section;
  if (!it->is_object()) {
    Log::Warning("Settings: \"" + section.name + "\" in " + Path() + " is " + KindOf(*it) +
                 ", not an object of settings; the defaults are kept");
    return section;
  }
  section.values = *it;
  return section;
}

namespace {
// The value under key, or none when the key is absent.
const nlohmann::json* Find(const SettingsSection& section, const char* key) {
  // The pointer leads into section.values and lasts no longer than that. A key set to null is
  // still found, so it goes on to the type check instead of counting as absent.
  auto it = section.values.find(key);
  return it == section.values.end() ? nullptr : &*it;
}

void Ignored(const SettingsSection& section, const std::string& key, const nlohmann::json& value, const char* wanted) {
  Log::Warning("Settings: \"" + section.name + "." + key + "\" in " + SettingsFile::Path() + " is " + KindOf(value) +
               ", not " + wanted + "; the default is kept");
}
}  // namespace

void SettingsFile::Read(const SettingsSection& section, const char* key, std::string& value) {
  const nlohmann::json* j = Find(section, key);
  if (!j) return;
  if (auto v = JsonView(*j).String())
    value = *v;
  else
    Ignored(section, key, *j, "a text");
}
void SettingsFile::Read(const SettingsSection& section, const char* key, double& value) {
  const nlohmann::json* j = Find(section, key);
  if (!j) return;
  if (auto v = JsonView(*j).Double())
    value = *v;
  else
    Ignored(section, key, *j, "a number");
}
void SettingsFile::Read(const SettingsSection& section, const char* key, int& value) {
  const nlohmann::json* j = Find(section, key);
  if (!j) return;
  // The range is checked before the cast: 3000000000 does not fit an int, so it is reported and
  // the old value stays.
  if (auto v = JsonView(*j).Int(); v && *v >= INT_MIN && *v <= INT_MAX)
    value = static_cast<int>(*v);
  else
    Ignored(section, key, *j, "a whole number");
}
void SettingsFile::Read(const SettingsSection& section, const char* key, size_t& value) {
  const nlohmann::json* j = Find(section, key);
  if (!j) return;
  // Checked while still signed: cast to size_t, -1 would become the largest size there is and lift
  // a limit such as maxBodyBytes.
  if (auto v = JsonView(*j).Int(); v && *v >= 0)
    value = static_cast<size_t>(*v);
  else
    Ignored(section, key, *j, "a whole number of 0 or more");
}
void SettingsFile::Read(const SettingsSection& section, const char* key, bool& value) {
  const nlohmann::json* j = Find(section, key);
  if (!j) return;
  if (auto v = JsonView(*j).Bool())
    value = *v;
  else
    Ignored(section, key, *j, "true or false");
}
void SettingsFile::Read(const SettingsSection& section, const char* key, std::vector<std::string>& value) {
  const nlohmann::json* j = Find(section, key);
  if (!j) return;
  if (!j->is_array()) {
    Ignored(section, key, *j, "a list of texts");
    return;
  }
  // Cleared once the value is known to be a list, so a value of another type leaves the old
  // entries alone. An empty list in the file therefore empties value, and ["a", 3, "b"] gives a
  // and b, with a log line for entry [1].
  value.clear();
  for (size_t i = 0; i < j->size(); ++i) {
    if (auto v = JsonView((*j)[i]).String())
      value.push_back(*v);
    else
      Ignored(section, std::string(key) + "[" + std::to_string(i) + "]", (*j)[i], "a text");
  }
}

}  // namespace engine
