#include "engine/store/KeyValueStore.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/base/Runtime.h"
#include "engine/store/AppFolders.h"
#include "engine/time/Clock.h"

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

// Keeps the file beside the store under a time stamp, moved or copied: its path in aside, or false with
// why in error. One that could not be kept is kept before any save writes over it.
bool KeepAside(KeyValueStore::State& s, bool move, std::string& aside, std::string& error) {
  LocalDateTime now = LocalDateTime::Now();
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", now.year, now.month, now.day, now.hour, now.minute,
                now.second);
  aside = s.path + ".damaged-" + stamp;
  std::error_code ec;
  if (move)
    std::filesystem::rename(s.path, aside, ec);
  else
    std::filesystem::copy_file(s.path, aside, std::filesystem::copy_options::overwrite_existing, ec);
  if (!ec) return true;
  s.keepAside = true;
  error = ec.message();
  return false;
}

// For a log line: where the file is kept, or why it could not be.
std::string KeepAside(KeyValueStore::State& s, bool move) {
  std::string aside, error;
  return KeepAside(s, move, aside, error) ? aside : "(could not keep it: " + error + ")";
}

using Values = KeyValueStore::Values;
using FileStamp = KeyValueStore::FileStamp;

FileStamp StampOf(const struct stat& st) {
  FileStamp f;
  f.exists = true;
  f.device = st.st_dev;
  f.inode = st.st_ino;
  f.size = st.st_size;
  f.modifiedNs = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
  f.changedNs = static_cast<long long>(st.st_ctim.tv_sec) * 1000000000LL + st.st_ctim.tv_nsec;
  return f;
}

// The file at path as it stands; not existing when there is none (or it cannot be looked at).
FileStamp StampAt(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return {};
  return StampOf(st);
}

enum class ReadResult { Read, Missing, Failed };

// The whole file with the stamp of what was read; why it could not be read when it failed.
ReadResult ReadWhole(const std::string& path, std::string& text, FileStamp& stamp, std::string& why) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return ReadResult::Missing;
    why = std::strerror(errno);
    return ReadResult::Failed;
  }
  struct stat st;
  if (::fstat(fd, &st) != 0) {
    why = std::strerror(errno);
    ::close(fd);
    return ReadResult::Failed;
  }
  stamp = StampOf(st);
  text.clear();
  text.reserve(static_cast<size_t>(st.st_size));
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      why = std::strerror(errno);
      ::close(fd);
      return ReadResult::Failed;
    }
    text.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return ReadResult::Read;
}

// What a damaged file cost, for its one log line: the entries dropped, by name up to a few.
std::string Dropped(const KeyValueStore::ReadReport& report) {
  std::string dropped;
  constexpr size_t kNamed = 8;
  for (size_t i = 0; i < report.badEntries.size() && i < kNamed; ++i) {
    const auto& b = report.badEntries[i];
    dropped += (i ? ", key \"" : "key \"") + Readable(b.key) + "\" (" + b.why + ")";
  }
  if (report.badEntries.size() > kNamed) dropped += " and " + std::to_string(report.badEntries.size() - kNamed) + " more";
  if (report.endsEarly) dropped += std::string(dropped.empty() ? "" : ", ") + "all after where it stops reading";
  return dropped.empty() ? "nothing" : dropped;
}

bool Lossy(const KeyValueStore::ReadReport& report) { return report.damaged || !report.badEntries.empty(); }

std::string Entries(size_t n) { return std::to_string(n) + (n == 1 ? " entry" : " entries"); }

// file becomes what a save writes: this run's changes over the file, in one walk of the keys in their
// order. A file that lost entries to damage (lossy) takes this run's values for the keys it lacks,
// since a lost entry cannot be told from one another game deleted.
void MergeInto(Values& file, Values& view, const KeyValueStore::Changes& changes, bool lossy) {
  if (changes.cleared) file.clear();
  auto there = file.begin();
  auto mine = view.begin();
  for (const std::string& key : changes.keys) {
    while (there != file.end() && there->first < key) ++there;
    while (mine != view.end() && mine->first < key) ++mine;
    const bool inFile = there != file.end() && there->first == key;
    if (mine == view.end() || mine->first != key) {
      if (inFile) there = file.erase(there);
    } else if (inFile) {
      there->second = mine->second;
    } else {
      there = std::next(file.emplace_hint(there, key, mine->second));
    }
  }
  if (lossy && !changes.cleared) {
    there = file.begin();
    auto changed = changes.keys.begin();
    for (auto& [key, value] : view) {
      while (there != file.end() && there->first < key) ++there;
      if (there != file.end() && there->first == key) continue;
      while (changed != changes.keys.end() && *changed < key) ++changed;
      if (changed == changes.keys.end() || *changed != key) there = std::next(file.emplace_hint(there, key, value));
    }
  }
  view.swap(file);
}

void LoadFromDisk(KeyValueStore::State& s) {
  s.loaded = true;
  s.path = AppFolders::PersistentData() + "/store.json";
  std::string text, why;
  switch (ReadWhole(s.path, text, s.stamp, why)) {
    case ReadResult::Missing:
      return;
    case ReadResult::Failed:
      // Never saved over unread: kept beside the store, as a file that does not read at all is.
      Log::Error("Store: cannot read " + s.path + " (" + why + "); the store reads as empty and the file was moved to " +
                 KeepAside(s, true));
      s.stamp = StampAt(s.path);
      return;
    case ReadResult::Read:
      break;
  }
  KeyValueStore::ReadReport report;
  if (!KeyValueStore::Parse(text, s.values, &report)) {
    s.values.clear();
    // Never silently overwritten: the damaged file is kept beside the new one.
    Log::Error("Store: " + s.path + " is damaged and reads as empty; it was moved to " + KeepAside(s, true));
    s.stamp = StampAt(s.path);
    return;
  }
  if (!Lossy(report)) return;
  // Saved again at the end of the frame with what reads; the file as it was stays beside it.
  s.changed = true;
  Log::Error("Store: " + s.path + (report.damaged ? " is damaged" : " has entries that do not read") + "; kept " +
             Entries(s.values.size()) + ", dropped " + Dropped(report) + "; the file is kept as " +
             KeepAside(s, false));
}

KeyValueStore::State& S() {
  auto& s = Runtime::Current().Service<KeyValueStore::State>();
  if (!s.loaded) LoadFromDisk(s);
  return s;
}

// A change of this run: saved at the frame's end, over what the file holds then.
void Changed(KeyValueStore::State& s, std::string_view key) {
  if (s.changes.keys.find(key) == s.changes.keys.end()) s.changes.keys.emplace(key);
  s.changed = true;
  s.changedSinceTry = true;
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
  Changed(s, key);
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
  // A deletion is a change: the save deletes the key from the file too.
  Changed(s, key);
}

void KeyValueStore::DeleteAll() {
  auto& s = S();
  if (s.values.empty()) return;
  s.values.clear();
  s.changes.keys.clear();
  s.changes.cleared = true;
  s.changed = true;
  s.changedSinceTry = true;
}

std::string KeyValueStore::FilePath() { return S().path; }

namespace {

using Clock_ = std::chrono::steady_clock;

// A save takes the lock for milliseconds. Tries that find it held for this long (unscaled seconds)
// meet a game stuck in its save (stopped, in a debugger, on a disk whose writes take seconds): a
// failed save, tried again on the retry interval.
constexpr double kLockPatience = 1;
// The last save has no later one to leave the rest to: it waits for the lock, this long at most.
constexpr auto kExitLockWait = std::chrono::seconds(2);

// A game whose save found the lock held marks the folder while it waits: a shared fcntl lock on the
// folder's first byte, which flock's lock does not see. The game holding the lock sees the mark at
// its next save and lets that try go by, so two games that save at every frame take turns.
constexpr off_t kWaitByte = 0;

struct flock WaitRange(short type) {
  struct flock f;
  std::memset(&f, 0, sizeof f);
  f.l_type = type;
  f.l_whence = SEEK_SET;
  f.l_start = kWaitByte;
  f.l_len = 1;
  return f;
}

void MarkWaiting(KeyValueStore::State& s, const std::string& dir) {
  if (s.waitMark >= 0) return;
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  struct flock f = WaitRange(F_RDLCK);
  if (::fcntl(fd, F_OFD_SETLK, &f) != 0) {
    ::close(fd);
    return;
  }
  s.waitMark = fd;
}

void Unmark(KeyValueStore::State& s) {
  if (s.waitMark >= 0) ::close(s.waitMark);
  s.waitMark = -1;
}

// The lock on the data folder that every game's save holds from reading the file to renaming the new
// one over it, so that no save writes over one it has not read. Closing the folder releases it.
class FolderLock {
 public:
  FolderLock(const std::string& dir, std::string& why) : dir_(dir) {
    fd_ = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder this game may write but not read is saved into as one that takes no locks is.
    if (fd_ < 0 && errno != EACCES && errno != EPERM)
      why = "cannot open the folder " + dir + ": " + std::strerror(errno);
  }
  ~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
  }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  bool Opened(const std::string& why) const { return fd_ >= 0 || why.empty(); }
  // One try, without waiting: false while another game holds it. A folder that takes no locks is
  // saved into unguarded, not refused.
  bool Try() {
    if (fd_ < 0) return true;
    for (;;) {
      if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return true;
      if (errno != EINTR) return errno != EWOULDBLOCK;
    }
  }
  // Whether another game waits for its turn (this one's own mark is not asked about).
  bool OtherWaits() const {
    if (fd_ < 0) return false;
    struct flock f = WaitRange(F_WRLCK);
    return ::fcntl(fd_, F_OFD_GETLK, &f) == 0 && f.l_type != F_UNLCK;
  }
  std::string HeldFor(const std::string& howLong) const {
    return "another game has held the lock on " + dir_ + " for " + howLong;
  }

 private:
  std::string dir_;
  int fd_ = -1;
};

// What another game saved since this run last read or wrote the file, merged into this run's view;
// the file as this run knew it needs no reading.
void TakeInTheFile(KeyValueStore::State& s) {
  const FileStamp now = StampAt(s.path);
  if (now == s.stamp) return;
  // A damaged file that could not be kept aside is no longer the one there.
  s.keepAside = false;
  if (!now.exists) {
    // Gone: this run's view is all there is of the store.
    s.stamp = now;
    return;
  }
  std::string text, why;
  FileStamp read;
  switch (ReadWhole(s.path, text, read, why)) {
    case ReadResult::Missing:
      s.stamp = {};
      return;
    case ReadResult::Failed:
      Log::Error("Store: cannot read " + s.path + " (" + why + ") to save over it; it was moved to " +
                 KeepAside(s, true) + " and this game's copy is saved in its place");
      s.stamp = StampAt(s.path);
      return;
    case ReadResult::Read:
      break;
  }
  s.stamp = read;
  KeyValueStore::ReadReport report;
  Values file;
  if (!KeyValueStore::Parse(text, file, &report)) {
    Log::Error("Store: " + s.path + " is damaged and reads as empty; it was moved to " + KeepAside(s, true) +
               " and this game's copy is saved in its place");
    s.stamp = StampAt(s.path);
    return;
  }
  const size_t kept = file.size();
  MergeInto(file, s.values, s.changes, Lossy(report));
  if (Lossy(report))
    Log::Error("Store: " + s.path + (report.damaged ? " is damaged" : " has entries that do not read") + "; kept " +
               Entries(kept) + ", dropped " + Dropped(report) +
               ", this game's own values stand for those it holds; the file is kept as " + KeepAside(s, false));
}

enum class Saved { Yes, LockHeld, Failed };

// One save: the lock, what the file holds now, this run's changes over it, the new file. At a frame's
// end the lock is tried once: held by another game, the save waits for a later try, marked as waiting;
// a game that saw another waiting lets one try go by. At exit the lock is waited for. Failed with why
// when any step fails; the lock goes with the function's end on every path.
Saved SaveNow(KeyValueStore::State& s, std::string& why, bool atExit) {
  const std::string dir = std::filesystem::path(s.path).parent_path().string();
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    why = "cannot make the folder " + dir + ": " + ec.message();
    return Saved::Failed;
  }
  FolderLock lock(dir, why);
  if (!lock.Opened(why)) return Saved::Failed;
  if (atExit) {
    MarkWaiting(s, dir);
    const auto until = Clock_::now() + kExitLockWait;
    while (!lock.Try()) {
      if (Clock_::now() >= until) {
        why = lock.HeldFor(std::to_string(kExitLockWait.count()) + " s");
        return Saved::Failed;
      }
      ::usleep(1000);
    }
  } else {
    const bool giveWay = s.waitMark < 0 && !s.yielded && lock.OtherWaits();
    if (giveWay) s.yielded = true;
    if (giveWay || !lock.Try()) {
      MarkWaiting(s, dir);
      why = lock.HeldFor("over a second");
      return Saved::LockHeld;
    }
  }
  TakeInTheFile(s);
  if (s.keepAside) {
    // Written over only once it is kept.
    std::string aside, error;
    if (!KeepAside(s, false, aside, error)) {
      why = "the damaged file it replaces cannot be kept: " + error;
      return Saved::Failed;
    }
    s.keepAside = false;
    Log::Info("Store: the damaged " + s.path + " is kept as " + aside);
  }
  if (!KeyValueStore::WriteFileAtomically(s.path, KeyValueStore::Serialize(s.values), &why)) return Saved::Failed;
  s.stamp = StampAt(s.path);
  s.changes = {};
  s.changed = false;
  s.yielded = false;
  return Saved::Yes;
}

double UnscaledNow() {
  auto* clock = Runtime::Current().FindService<Clock::State>();
  return clock ? clock->unscaledTime : 0;
}

std::string Tries(int n) { return std::to_string(n) + (n == 1 ? " failed try" : " failed tries"); }

void Attempt(KeyValueStore::State& s) {
  std::string why;
  const double now = UnscaledNow();
  const Saved saved = SaveNow(s, why, false);
  if (saved == Saved::LockHeld) {
    // Another game's save under way: tried again at the next frame's end, until it has held the lock
    // too long.
    if (s.lockHeldSince < 0) s.lockHeldSince = now;
    if (now - s.lockHeldSince < kLockPatience) return;
  } else {
    s.lockHeldSince = -1;
    Unmark(s);
  }
  s.lastTry = now;
  s.changedSinceTry = false;
  if (saved == Saved::Yes) {
    if (s.failures > 0) Log::Info("Store: saved " + s.path + " again after " + Tries(s.failures));
    s.failures = 0;
    return;
  }
  // One line for a run of failures; the changes stay in memory and go with the next save that works.
  if (s.failures++ == 0)
    Log::Error("Store: cannot save " + s.path + " (" + why + "); the changes are kept and saved when it works again");
}

KeyValueStore::State* Pending() {
  if (!Runtime::HasCurrent()) return nullptr;
  auto* s = Runtime::Current().FindService<KeyValueStore::State>();
  return s && s->loaded && s->changed ? s : nullptr;
}

}  // namespace

double KeyValueStore::RetryWait(int failures) {
  if (failures <= 0) return 0;
  constexpr double kLongest = 60;
  return failures > 7 ? kLongest : std::min(kLongest, static_cast<double>(1 << (failures - 1)));
}

void KeyValueStore::Save() {
  if (auto* s = Pending()) Attempt(*s);
}

void KeyValueStore::SaveIfChanged() {
  auto* s = Pending();
  if (!s) return;
  if (s->failures > 0) {
    // A full disk or a read-only folder fails the same way at once: tried again on a growing interval,
    // and a change made since the last try brings the next one to the shortest wait.
    const double wait = RetryWait(s->changedSinceTry ? 1 : s->failures);
    if (UnscaledNow() - s->lastTry + 1e-9 < wait) return;
  }
  Attempt(*s);
}

void KeyValueStore::SaveAtExit() {
  auto* s = Pending();
  if (!s) return;
  std::string why;
  if (SaveNow(*s, why, true) == Saved::Yes) {
    if (s->failures > 0) Log::Info("Store: saved " + s->path + " again after " + Tries(s->failures));
    s->failures = 0;
    return;
  }
  Unmark(*s);
  Log::Error("Store: cannot save " + s->path + " at exit (" + why + "); the changes since the last save are lost");
}

KeyValueStore::State::~State() {
  if (waitMark >= 0) ::close(waitMark);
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
      out.emplace_hint(out.end(), k, std::move(v));  // the document's keys come in the map's order
    else
      r.badEntries.push_back({k, std::move(why)});
  }
  return true;
}

bool KeyValueStore::Merge(const std::string& fileText, Values& view, const Changes& changes, ReadReport* report) {
  ReadReport ignored;
  ReadReport& r = report ? *report : ignored;
  Values file;
  if (!Parse(fileText, file, &r)) return false;
  MergeInto(file, view, changes, Lossy(r));
  return true;
}

namespace {
// Opens the temporary file locked: a start that finds it unlocked knows its writer is gone, whatever
// process has its number now. A start may have taken the file in the moment before the lock and
// removed it; then it is made again.
int OpenLockedTemporary(const std::string& tmp) {
  for (int tries = 0;; ++tries) {
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fd;
    while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
    }
    struct stat st;
    if (tries == 3 || ::fstat(fd, &st) != 0 || st.st_nlink > 0) return fd;
    ::close(fd);
  }
}
}  // namespace

bool KeyValueStore::WriteFileAtomically(const std::string& path, std::string_view bytes, std::string* error) {
  const std::string tmp = path + ".tmp-" + std::to_string(::getpid());
  auto fail = [&](const std::string& what, int code) {
    const std::string why = what + ": " + std::strerror(code);
    if (error)
      *error = why;
    else
      Log::Error(why);
    return false;
  };
  const int fd = OpenLockedTemporary(tmp);
  if (fd < 0) return fail("Cannot write " + tmp, errno);
  // Every failure closes and removes the temporary file: a save tried again and again holds nothing.
  auto abandon = [&](const std::string& what) {
    const int code = errno;
    ::unlink(tmp.c_str());
    ::close(fd);
    return fail(what, code);
  };
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return abandon("Cannot write " + tmp);
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  if (::fsync(fd) != 0) return abandon("Cannot write " + tmp);
  if (::rename(tmp.c_str(), path.c_str()) != 0) return abandon("Cannot replace " + path);
  // Renamed, the file is whole: its lock goes with the close.
  if (::close(fd) != 0) return fail("Cannot write " + path, errno);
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

enum class Removal { Kept, Removed, Failed };

// Removes a temporary file whose writer is gone. The writer holds the file's lock from its creation to
// its rename, so a file that locks is one nobody writes; it is removed under that lock, and only while
// its name still holds the file that was locked. Where the folder takes no locks, the writer's process
// number tells, as well as it can.
Removal RemoveIfStale(const std::filesystem::path& path, pid_t writer, std::string& why) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) return Removal::Kept;
  bool stale;
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
    struct stat locked, named;
    stale = ::fstat(fd, &locked) == 0 && ::lstat(path.c_str(), &named) == 0 && locked.st_dev == named.st_dev &&
            locked.st_ino == named.st_ino;
  } else {
    stale = errno != EWOULDBLOCK && errno != EINTR && !ProcessAlive(writer);
  }
  Removal result = Removal::Kept;
  if (stale) {
    if (::unlink(path.c_str()) == 0) {
      result = Removal::Removed;
    } else if (errno != ENOENT) {
      why = std::strerror(errno);
      result = Removal::Failed;
    }
  }
  ::close(fd);
  return result;
}
}  // namespace

void KeyValueStore::RemoveStaleTemporaryFiles(const std::string& folder) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return;
  // Listed first, removed after: the listing is not changed under its own feet.
  std::vector<std::pair<fs::path, pid_t>> found;
  for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
       !ec && it != end; it.increment(ec)) {
    std::error_code kind;
    if (!it->is_regular_file(kind)) continue;
    auto pid = TemporaryFileWriter(it->path().filename().string());
    // Our own are being written now.
    if (pid && *pid != ::getpid()) found.emplace_back(it->path(), *pid);
  }
  std::string names;
  int removed = 0;
  for (const auto& [p, pid] : found) {
    std::string why;
    const Removal r = RemoveIfStale(p, pid, why);
    if (r == Removal::Kept) continue;
    removed += r == Removal::Removed;
    names += (names.empty() ? "" : ", ") + p.lexically_relative(folder).string();
    if (r == Removal::Failed) names += " (not removed: " + why + ")";
  }
  if (names.empty()) return;
  Log::Info("Store: removed " + std::to_string(removed) + " temporary files left by an interrupted save from " +
            folder + ": " + names);
}

}  // namespace engine
