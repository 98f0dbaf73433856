#include "engine/store/KeyValueStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/host/Engine.h"
#include "engine/store/AppFolders.h"

namespace engine {
namespace {

constexpr const char* kFormatKey = "playbox-store";

void LoadFromDisk(KeyValueStore::State& s) {
  s.loaded = true;
  s.path = AppFolders::PersistentData() + "/store.json";
  std::ifstream in(s.path, std::ios::binary);
  if (!in) return;
  std::stringstream ss;
  ss << in.rdbuf();
  in.close();
  if (KeyValueStore::Parse(ss.str(), s.values)) return;
  s.values.clear();
  // Never silently overwritten: the damaged file is kept beside the new one.
  LocalDateTime now = LocalDateTime::Now();
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", now.year, now.month, now.day, now.hour, now.minute,
                now.second);
  std::string aside = s.path + ".damaged-" + stamp;
  std::error_code ec;
  std::filesystem::rename(s.path, aside, ec);
  Log::Error("Store: " + s.path + " is damaged and reads as empty; it was moved to " +
             (ec ? std::string("(could not move: ") + ec.message() + ")" : aside));
}

KeyValueStore::State& S() {
  auto& s = Engine::Current().Service<KeyValueStore::State>();
  if (!s.loaded) LoadFromDisk(s);
  return s;
}

}  // namespace

int KeyValueStore::GetInt(std::string_view key, int def) {
  auto& v = S().values;
  auto it = v.find(key);
  if (it == v.end()) return def;
  if (auto* i = std::get_if<int>(&it->second)) return *i;
  return def;
}

float KeyValueStore::GetFloat(std::string_view key, float def) {
  auto& v = S().values;
  auto it = v.find(key);
  if (it == v.end()) return def;
  if (auto* f = std::get_if<float>(&it->second)) return *f;
  return def;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view def) {
  auto& v = S().values;
  auto it = v.find(key);
  if (it == v.end()) return std::string(def);
  if (auto* s = std::get_if<std::string>(&it->second)) return *s;
  return std::string(def);
}

namespace {
void Put(std::string_view key, KeyValueStore::Value value) {
  auto& s = S();
  auto it = s.values.find(key);
  if (it != s.values.end()) {
    if (it->second == value) return;
    it->second = std::move(value);
  } else {
    s.values.emplace(std::string(key), std::move(value));
  }
  s.changed = true;
}
}  // namespace

void KeyValueStore::SetInt(std::string_view key, int value) { Put(key, value); }
void KeyValueStore::SetFloat(std::string_view key, float value) { Put(key, value); }
void KeyValueStore::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

bool KeyValueStore::HasKey(std::string_view key) { return S().values.count(key) > 0; }

void KeyValueStore::DeleteKey(std::string_view key) {
  auto& s = S();
  auto it = s.values.find(key);
  if (it == s.values.end()) return;
  s.values.erase(it);
  s.changed = true;
}

void KeyValueStore::DeleteAll() {
  auto& s = S();
  if (s.values.empty()) return;
  s.values.clear();
  s.changed = true;
}

std::string KeyValueStore::FilePath() { return S().path; }

void KeyValueStore::Save() {
  auto& s = S();
  if (!AppFolders::Ensure(std::filesystem::path(s.path).parent_path().string())) return;
  if (WriteFileAtomically(s.path, Serialize(s.values))) s.changed = false;
}

void KeyValueStore::SaveIfChanged() {
  if (!Engine::HasCurrent()) return;
  auto* s = Engine::Current().FindService<State>();
  if (s && s->loaded && s->changed) Save();
}

std::string KeyValueStore::Serialize(const std::map<std::string, Value, std::less<>>& values) {
  nlohmann::ordered_json root;
  root[kFormatKey] = 1;
  nlohmann::ordered_json vals = nlohmann::ordered_json::object();
  for (auto& [k, v] : values) {
    nlohmann::ordered_json e;
    if (auto* i = std::get_if<int>(&v)) e["int"] = *i;
    else if (auto* f = std::get_if<float>(&v)) e["float"] = *f;
    else e["string"] = std::get<std::string>(v);
    vals[k] = e;
  }
  root["values"] = vals;
  return root.dump(1) + "\n";
}

bool KeyValueStore::Parse(const std::string& text, std::map<std::string, Value, std::less<>>& out) {
  out.clear();
  auto j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object() || !j.contains(kFormatKey) || !j.contains("values") ||
      !j["values"].is_object())
    return false;
  for (auto& [k, e] : j["values"].items()) {
    if (!e.is_object() || e.size() != 1) return false;
    if (e.contains("int") && e["int"].is_number_integer()) out.emplace(k, e["int"].get<int>());
    else if (e.contains("float") && e["float"].is_number()) out.emplace(k, e["float"].get<float>());
    else if (e.contains("string") && e["string"].is_string()) out.emplace(k, e["string"].get<std::string>());
    else return false;
  }
  return true;
}

bool KeyValueStore::WriteFileAtomically(const std::string& path, const std::string& text) {
  std::string tmp = path + ".tmp-" + std::to_string(::getpid());
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    Log::Error("Cannot write " + tmp + ": " + std::strerror(errno));
    return false;
  }
  const char* p = text.data();
  size_t left = text.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      Log::Error("Cannot write " + tmp + ": " + std::strerror(errno));
      ::close(fd);
      ::unlink(tmp.c_str());
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    Log::Error("Cannot write " + tmp + ": " + std::strerror(errno));
    ::unlink(tmp.c_str());
    return false;
  }
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    Log::Error("Cannot replace " + path + ": " + std::strerror(errno));
    ::unlink(tmp.c_str());
    return false;
  }
  std::string dir = std::filesystem::path(path).parent_path().string();
  if (dir.empty()) dir = ".";
  int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

}  // namespace engine
