#include "engine/store/KeyValueStore.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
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

// Bytes as a log line can show them: damaged ones replaced, cut short at a character's end.
std::string Readable(std::string_view bytes, size_t most = 80) {
  std::string shown = nlohmann::json(std::string(bytes)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  shown = shown.substr(1, shown.size() - 2);
  if (shown.size() <= most) return shown;
  size_t end = most;
  while (end > 0 && (static_cast<unsigned char>(shown[end]) & 0xC0) == 0x80) --end;
  return shown.substr(0, end) + "...";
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
  KeyValueStore::ReadReport report;
  if (!KeyValueStore::Parse(ss.str(), s.values, &report)) {
    s.values.clear();
    // Never silently overwritten: the damaged file is kept beside the new one.
    Log::Error("Store: " + s.path + " is damaged and reads as empty; it was moved to " + KeepAside(s.path, true));
    return;
  }
  if (!report.damaged && report.badEntries.empty()) return;
  // Saved again at the end of the frame with what reads; the file as it was stays beside it.
  s.changed = true;
  std::string dropped;
  constexpr size_t kNamed = 8;
  for (size_t i = 0; i < report.badEntries.size() && i < kNamed; ++i) {
    const auto& b = report.badEntries[i];
    dropped += (i ? ", key \"" : "key \"") + Readable(b.key) + "\" (" + b.why + ")";
  }
  if (report.badEntries.size() > kNamed) dropped += " and " + std::to_string(report.badEntries.size() - kNamed) + " more";
  if (report.endsEarly) dropped += std::string(dropped.empty() ? "" : ", ") + "all after where it stops reading";
  const size_t kept = s.values.size();
  Log::Error("Store: " + s.path + (report.damaged ? " is damaged" : " has entries that do not read") + "; kept " +
             std::to_string(kept) + (kept == 1 ? " entry" : " entries") + ", dropped " +
             (dropped.empty() ? "nothing" : dropped) + "; the file is kept as " + KeepAside(s.path, false));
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

namespace {

using Values = std::map<std::string, KeyValueStore::Value, std::less<>>;

// One entry's value, {"int": 5}, {"float": 0.5} or {"string": "..."}; false with why when it is none.
bool ReadEntry(const nlohmann::json& e, KeyValueStore::Value& out, std::string& why) {
  if (!e.is_object() || e.size() != 1) {
    why = "not one value";
    return false;
  }
  const std::string& kind = e.begin().key();
  const nlohmann::json& v = e.begin().value();
  if (kind == "int" && v.is_number_integer()) {
    const bool fits = v.is_number_unsigned() ? v.get<uint64_t>() <= static_cast<uint64_t>(INT32_MAX)
                                             : v.get<int64_t>() >= INT32_MIN && v.get<int64_t>() <= INT32_MAX;
    if (!fits) {
      why = "an int out of range";
      return false;
    }
    out = v.get<int>();
  } else if (kind == "float" && v.is_number()) {
    // Beyond a float it would be saved as no number at all.
    const double d = v.get<double>();
    if (!(std::fabs(d) <= static_cast<double>(FLT_MAX))) {
      why = "a float out of range";
      return false;
    }
    out = static_cast<float>(d);
  } else if (kind == "string" && v.is_string()) {
    out = v.get<std::string>();
  } else {
    why = "\"" + kind + "\" holding " + JsonKind(v);
    return false;
  }
  return true;
}

// Reads a store file that is not whole JSON. Each entry's text is found by its quotes and brackets
// alone and parsed by itself, so damage costs only the entries it touches. A string never spans
// lines, and in the layout the store writes each entry starts a line with two spaces and a quote (a
// member of the top one space): reading picks up again at the next such line after damage.
class Salvage {
 public:
  Salvage(const std::string& text, Values& out, KeyValueStore::ReadReport& report)
      : t_(text), out_(out), report_(report) {}

  bool Read() {
    if (Head()) {
      ReadValues();
      return true;
    }
    // A damaged head: the entries start at the first entry's line.
    i_ = 0;
    if (!Resync(kEntryLine)) return false;
    ReadValues();
    return !out_.empty() || !report_.badEntries.empty();
  }

 private:
  static constexpr std::string_view kEntryLine = "\n  \"";

  bool AtEnd() const { return i_ >= t_.size(); }
  void SkipSpace() {
    while (!AtEnd() && (t_[i_] == ' ' || t_[i_] == '\n' || t_[i_] == '\r' || t_[i_] == '\t')) ++i_;
  }
  // To the start of the next line that begins as line does; false (at the end) when there is none.
  bool Resync(std::string_view line) {
    size_t at = t_.find(line, i_);
    i_ = at == std::string::npos ? t_.size() : at + 1;
    return at != std::string::npos;
  }
  // Past a string starting at i_; false at a line break or the end.
  bool String() {
    for (++i_; !AtEnd(); ++i_) {
      if (t_[i_] == '\\') {
        ++i_;
        if (AtEnd()) return false;
      } else if (t_[i_] == '"') {
        ++i_;
        return true;
      }
      if (t_[i_] == '\n') return false;
    }
    return false;
  }
  // Past one value starting at i_. Inside "values" (entryLines) a value never runs into the next
  // entry's line. False at damage or the end.
  bool Value(bool entryLines) {
    if (AtEnd()) return false;
    if (t_[i_] == '"') return String();
    if (t_[i_] != '{' && t_[i_] != '[') {
      while (!AtEnd() && std::string_view(",}] \t\r\n").find(t_[i_]) == std::string_view::npos) ++i_;
      return !AtEnd();
    }
    int depth = 0;
    while (!AtEnd()) {
      char c = t_[i_];
      if (c == '"') {
        if (!String()) return false;
        continue;
      }
      if (c == '\n' && entryLines && t_.compare(i_, kEntryLine.size(), kEntryLine) == 0) return false;
      ++i_;
      if (c == '{' || c == '[') ++depth;
      if ((c == '}' || c == ']') && --depth == 0) return true;
    }
    return false;
  }
  // A member's key in its quotes, as written and decoded; false at a line break or the end.
  bool Key(std::string& raw, std::optional<std::string>& key) {
    const size_t from = i_;
    if (!String()) return false;
    raw = t_.substr(from + 1, i_ - from - 2);
    auto k = nlohmann::json::parse(t_.begin() + static_cast<long>(from), t_.begin() + static_cast<long>(i_), nullptr, false);
    if (k.is_string()) key = k.get<std::string>();
    return true;
  }
  // Past the colon after a key; false when it is not there.
  bool Colon() {
    SkipSpace();
    if (AtEnd() || t_[i_] != ':') return false;
    ++i_;
    SkipSpace();
    return true;
  }
  void Drop(std::string key, std::string why) { report_.badEntries.push_back({std::move(key), std::move(why)}); }
  // After damage: to the next entry, or the end with what follows lost.
  bool NextEntry() {
    if (!AtEnd() && (t_.compare(i_, kEntryLine.size(), kEntryLine) == 0 || Resync(kEntryLine))) return true;
    report_.endsEarly = true;
    return false;
  }

  // Up to the opening brace of "values"; false when the head is damaged. What follows the values
  // does not matter.
  bool Head() {
    SkipSpace();
    if (AtEnd() || t_[i_] != '{') return false;
    ++i_;
    for (;;) {
      SkipSpace();
      if (!AtEnd() && t_[i_] == ',') {
        ++i_;
        continue;
      }
      std::string raw;
      std::optional<std::string> key;
      if (AtEnd() || t_[i_] != '"' || !Key(raw, key) || !key || !Colon()) return false;
      if (*key == "values" && !AtEnd() && t_[i_] == '{') {
        ++i_;
        return true;
      }
      if (!Value(false)) return false;
    }
  }

  // The entries of "values", from just inside its opening brace to its closing one.
  void ReadValues() {
    for (;;) {
      SkipSpace();
      if (AtEnd()) {
        report_.endsEarly = true;
        return;
      }
      // A brace with another entry's line after it is damage, not the end of the values.
      if (t_[i_] == '}' && t_.find(kEntryLine, i_) == std::string::npos) {
        ++i_;
        return;
      }
      if (t_[i_] == ',') {
        ++i_;
        continue;
      }
      std::string raw;
      std::optional<std::string> key;
      if (t_[i_] != '"' || !Key(raw, key)) {
        if (NextEntry()) continue;
        return;
      }
      const std::string name = key ? *key : raw;
      const bool colon = Colon();
      const size_t from = i_;
      if (!colon || !Value(true)) {
        Drop(name, AtEnd() ? "the file ends in it" : "damaged bytes");
        if (NextEntry()) continue;
        return;
      }
      if (!key) {
        Drop(name, "damaged bytes in its key");
        continue;
      }
      auto e = nlohmann::json::parse(t_.begin() + static_cast<long>(from), t_.begin() + static_cast<long>(i_), nullptr, false);
      KeyValueStore::Value v;
      std::string why;
      if (e.is_discarded())
        Drop(*key, "damaged bytes");
      else if (!ReadEntry(e, v, why))
        Drop(*key, why);
      else
        out_[*key] = std::move(v);
    }
  }

  const std::string& t_;
  Values& out_;
  KeyValueStore::ReadReport& report_;
  size_t i_ = 0;
};

}  // namespace

bool KeyValueStore::Parse(const std::string& text, std::map<std::string, Value, std::less<>>& out,
                          ReadReport* report) {
  out.clear();
  ReadReport ignored;
  ReadReport& r = report ? *report : ignored;
  auto j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object() || !j.contains("values") || !j["values"].is_object()) {
    r.damaged = true;
    Salvage salvage(text, out, r);
    return salvage.Read();
  }
  // Its mark damaged, the rest of the file still reads.
  if (!j.contains(kFormatKey)) r.damaged = true;
  for (auto& [k, e] : j["values"].items()) {
    Value v;
    std::string why;
    if (ReadEntry(e, v, why))
      out.emplace(k, std::move(v));
    else
      r.badEntries.push_back({k, std::move(why)});
  }
  return true;
}

bool KeyValueStore::WriteFileAtomically(const std::string& path, std::string_view bytes, std::string* error) {
  const std::string tmp = path + ".tmp-" + std::to_string(::getpid());
  auto fail = [&](const std::string& what) {
    const std::string why = what + ": " + std::strerror(errno);
    if (error)
      *error = why;
    else
      Log::Error(why);
    return false;
  };
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail("Cannot write " + tmp);
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      fail("Cannot write " + tmp);
      ::close(fd);
      ::unlink(tmp.c_str());
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    fail("Cannot write " + tmp);
    ::unlink(tmp.c_str());
    return false;
  }
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    fail("Cannot replace " + path);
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

namespace {
// The writer's process id in a temporary file name of WriteFileAtomically ("store.json.tmp-1234").
std::optional<pid_t> TemporaryFileWriter(const std::string& name) {
  const size_t at = name.rfind(".tmp-");
  if (at == std::string::npos || at == 0) return std::nullopt;
  auto pid = ParseInt(std::string_view(name).substr(at + 5));
  if (!pid || *pid <= 0 || *pid > INT32_MAX || name.find_first_not_of("0123456789", at + 5) != std::string::npos)
    return std::nullopt;
  return static_cast<pid_t>(*pid);
}

bool ProcessAlive(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }
}  // namespace

void KeyValueStore::RemoveStaleTemporaryFiles(const std::string& folder) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return;
  // Listed first, removed after: the listing is not changed under its own feet.
  std::vector<fs::path> stale;
  for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
       !ec && it != end; it.increment(ec)) {
    std::error_code kind;
    if (!it->is_regular_file(kind)) continue;
    auto pid = TemporaryFileWriter(it->path().filename().string());
    // Our own are being written now; another live process may be writing its own.
    if (pid && *pid != ::getpid() && !ProcessAlive(*pid)) stale.push_back(it->path());
  }
  if (stale.empty()) return;
  std::string names;
  int removed = 0;
  for (const fs::path& p : stale) {
    std::error_code rm;
    const bool gone = fs::remove(p, rm);
    if (!gone && !rm) continue;  // already gone
    removed += gone;
    names += (names.empty() ? "" : ", ") + p.lexically_relative(folder).string();
    if (rm) names += " (not removed: " + rm.message() + ")";
  }
  if (names.empty()) return;
  Log::Info("Store: removed " + std::to_string(removed) + " temporary files left by an interrupted save from " +
            folder + ": " + names);
}

}  // namespace engine
