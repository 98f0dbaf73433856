#include "engine/store/KeyValueStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/base/Runtime.h"
#include "engine/store/AppFolders.h"

namespace engine {
namespace {

constexpr const char* kFormatKey = "playbox-store";

std::string JsonKind(const nlohmann::json& v) {
  if (v.is_string()) return "a string";
  if (v.is_number()) return "a number";
  if (v.is_boolean()) return "a bool";
  if (v.is_null()) return "null";
  if (v.is_array()) return "an array";
  return "an object";
}

// The file kept beside the store under a time stamp; the path, or why it could not be kept.
std::string KeepAside(const std::string& path, bool move) {
  LocalDateTime now = LocalDateTime::Now();
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", now.year, now.month, now.day, now.hour, now.minute,
                now.second);
  std::string aside = path + ".damaged-" + stamp;
  std::error_code ec;
  if (move)
    std::filesystem::rename(path, aside, ec);
  else
    std::filesystem::copy_file(path, aside, std::filesystem::copy_options::overwrite_existing, ec);
  return ec ? std::string("(could not keep it: ") + ec.message() + ")" : aside;
}

void LoadFromDisk(KeyValueStore::State& s) {
  s.loaded = true;
  s.path = AppFolders::PersistentData() + "/store.json";
  std::ifstream in(s.path, std::ios::binary);
  if (!in) return;
  std::stringstream ss;
  ss << in.rdbuf();
  in.close();
  std::vector<KeyValueStore::BadEntry> bad;
  if (!KeyValueStore::Parse(ss.str(), s.values, &bad)) {
    s.values.clear();
    // Never silently overwritten: the damaged file is kept beside the new one.
    Log::Error("Store: " + s.path + " is damaged and reads as empty; it was moved to " + KeepAside(s.path, true));
    return;
  }
  if (bad.empty()) return;
  // Saved again at the end of the frame without the entries that do not read; the file as it was
  // stays beside it.
  s.changed = true;
  const std::string aside = KeepAside(s.path, false);
  for (const auto& b : bad)
    Log::Error("Store: key \"" + b.key + "\" of " + s.path + " does not read (" + b.why + ") and is skipped; the file is kept as " + aside);
}

KeyValueStore::State& S() {
  auto& s = Runtime::Current().Service<KeyValueStore::State>();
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
  if (!Runtime::HasCurrent()) return;
  auto* s = Runtime::Current().FindService<State>();
  if (s && s->loaded && s->changed) Save();
}

namespace {
// A JSON text as the document writer gives it; bytes that are no UTF-8 become U+FFFD, not an exception.
std::string JsonText(const nlohmann::json& j) { return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); }

// A string in quotes as the document writer gives it; printable ASCII without quote or backslash, the
// common key, needs no escaping and goes straight in.
void AppendQuoted(std::string& out, const std::string& s) {
  for (unsigned char c : s)
    if (c < 0x20 || c > 0x7e || c == '"' || c == '\\') {
      out += JsonText(s);
      return;
    }
  out += '"';
  out += s;
  out += '"';
}
}  // namespace

std::string KeyValueStore::Serialize(const std::map<std::string, Value, std::less<>>& values) {
  // Written by hand in the layout of a document dump with an indent of 1: a document built key by key
  // looks each key up again, and that made a save quadratic in the number of keys.
  std::string out;
  out.reserve(64 + values.size() * 48);
  out += "{\n \"";
  out += kFormatKey;
  out += "\": 1,\n \"values\": ";
  if (values.empty()) {
    out += "{}";
  } else {
    out += "{\n";
    bool first = true;
    for (auto& [k, v] : values) {
      if (!first) out += ",\n";
      first = false;
      out += "  ";
      AppendQuoted(out, k);
      out += ": {\n   \"";
      if (auto* i = std::get_if<int>(&v)) {
        out += "int\": ";
        out += std::to_string(*i);
      } else if (auto* f = std::get_if<float>(&v)) {
        out += "float\": ";
        out += JsonText(*f);
      } else {
        out += "string\": ";
        AppendQuoted(out, std::get<std::string>(v));
      }
      out += "\n  }";
    }
    out += "\n }";
  }
  out += "\n}\n";
  return out;
}

bool KeyValueStore::Parse(const std::string& text, std::map<std::string, Value, std::less<>>& out,
                          std::vector<BadEntry>* badEntries) {
  out.clear();
  auto j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object() || !j.contains(kFormatKey) || !j.contains("values") ||
      !j["values"].is_object())
    return false;
  auto bad = [&](const std::string& key, std::string why) {
    if (badEntries) badEntries->push_back({key, std::move(why)});
  };
  for (auto& [k, e] : j["values"].items()) {
    if (!e.is_object() || e.size() != 1) {
      bad(k, "not one value");
      continue;
    }
    const std::string kind = e.begin().key();
    const nlohmann::json& v = e.begin().value();
    if (kind == "int" && v.is_number_integer()) {
      const bool fits = v.is_number_unsigned() ? v.get<uint64_t>() <= static_cast<uint64_t>(INT32_MAX)
                                               : v.get<int64_t>() >= INT32_MIN && v.get<int64_t>() <= INT32_MAX;
      if (fits)
        out.emplace(k, v.get<int>());
      else
        bad(k, "an int out of range");
    } else if (kind == "float" && v.is_number()) {
      out.emplace(k, v.get<float>());
    } else if (kind == "string" && v.is_string()) {
      out.emplace(k, v.get<std::string>());
    } else {
      bad(k, "\"" + kind + "\" holding " + JsonKind(v));
    }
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
