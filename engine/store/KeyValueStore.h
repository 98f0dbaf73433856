#pragma once
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// The persistent key-value store: int, float and string values under UTF-8 keys.
// One file in the app's data folder, written atomically at the end of any frame in which it changed.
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
  // Writes now when anything changed since the last write.
  static void Save();
  static void SaveIfChanged();
  static std::string FilePath();

  using Value = std::variant<int, float, std::string>;
  struct State {
    std::map<std::string, Value, std::less<>> values;
    bool loaded = false;
    bool changed = false;
    std::string path;
  };

  // The file format, for tests and tools. One pass over the keys, in their order.
  static std::string Serialize(const std::map<std::string, Value, std::less<>>& values);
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
  static bool Parse(const std::string& text, std::map<std::string, Value, std::less<>>& out,
                    ReadReport* report = nullptr);
  // Temporary files of WriteFileAtomically that no live process writes any more, below folder; they
  // are removed, one log line for them all.
  static void RemoveStaleTemporaryFiles(const std::string& folder);
  // Writes bytes to path through a temporary file (path + ".tmp-" + the process id), fsync and rename;
  // false on failure, with why in error when it is given, else with a log line.
  static bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string* error = nullptr);
};

}  // namespace engine
