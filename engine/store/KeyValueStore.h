#pragma once
#include <sys/types.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// The persistent key-value store: int, float and string values under UTF-8 keys.
// One file in the app's data folder, written atomically at the end of any frame in which it changed.
// Two games may run on one data folder: a save writes the keys this run changed over what the file
// holds at that moment, under a lock on the folder, and takes the other game's keys into this run.
// A frame never waits for that lock: held by the other game, the save is tried again at the next
// frame's end, and the game that waited has the next turn. A failed save (a full disk, a read-only
// folder, a lock held for over a second) is tried again on a growing interval; nothing already saved
// is touched by it. The last save, at exit, waits up to two seconds for the lock; held longer, the
// changes since the last save are lost, with one line.
class KeyValueStore {
 public:
  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // Writes now when anything changed since the last write, a retry that is not due yet included.
  static void Save();
  // The end of a frame: writes when anything changed, and after a failed save only once its retry is due.
  static void SaveIfChanged();
  // The engine's last save: tried whatever the retry interval, waiting for a lock another game holds
  // (two seconds at most); one line when changes are lost.
  static void SaveAtExit();
  static std::string FilePath();

  using Value = std::variant<int, float, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;
  // What this run changed since its last save: the keys set or deleted, and whether all was deleted
  // before them.
  struct Changes {
    std::set<std::string, std::less<>> keys;
    bool cleared = false;
  };
  // Which file a path names and how it was last written: every save replaces the file, so a stamp
  // unlike the one this run read or wrote means another writer saved since.
  struct FileStamp {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    long long modifiedNs = 0;
    long long changedNs = 0;
    bool operator==(const FileStamp&) const = default;
  };
  struct State {
    State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    ~State();
    Values values;
    bool loaded = false;
    bool changed = false;
    std::string path;
    Changes changes;
    FileStamp stamp;
    // A damaged file that could not be kept aside (a read-only folder): kept before a save replaces it.
    bool keepAside = false;
    // Saves failed in a row, the unscaled time of the last try, and whether anything changed after it.
    int failures = 0;
    double lastTry = 0;
    bool changedSinceTry = false;
    // The lock found held by another game: the unscaled time of the first such try (-1: not held),
    // the folder kept open with this game's mark that it waits for its turn (-1: none), and whether
    // this game let a try go by for another that waited.
    double lockHeldSince = -1;
    int waitMark = -1;
    bool yielded = false;
  };
  // The wait before the next try after this many failed saves in a row, in unscaled seconds.
  static double RetryWait(int failures);

  // The file format, for tests and tools. One pass over the keys, in their order.
  static std::string Serialize(const Values& values);
  // False when the text is not a store file at all. An entry that does not read (not one value of
  // int, float or string, an int out of range, damaged bytes) is skipped and goes to the report. A
  // text that is not whole JSON (cut short, a damaged byte, bytes after its end) is read entry by
  // entry up to its damage, and past it where the next entry can be found.
  struct BadEntry {
    std::string key;
    std::string why;
  };
  struct ReadReport {
    std::vector<BadEntry> badEntries;
    bool damaged = false;    // not whole JSON: read entry by entry
    bool endsEarly = false;  // what followed the place it stops at is lost (a cut, or damage past any entry)
  };
  static bool Parse(const std::string& text, Values& out, ReadReport* report = nullptr);
  // What a save writes: the file's text (another writer's save) with this run's changes over it, into
  // view. A key this run deleted stays deleted; one the file lost to damage keeps view's value. False,
  // with view as it was, when the text is no store at all.
  static bool Merge(const std::string& fileText, Values& view, const Changes& changes, ReadReport* report = nullptr);
  // Temporary files of WriteFileAtomically that no live writer holds any more, below folder; they
  // are removed, one log line for them all.
  static void RemoveStaleTemporaryFiles(const std::string& folder);
  // Writes bytes to path through a temporary file (path + ".tmp-" + the process id), locked while it
  // is written, fsync and rename; false on failure, with why in error when it is given, else with a
  // log line.
  static bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string* error = nullptr);
};

}  // namespace engine
