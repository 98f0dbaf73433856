#pragma once
#include <string>

namespace engine {

// The app's folders: persistent data and the temporary cache. Each can be moved by an
// environment variable (PLAYBOX_DATA_DIR, PLAYBOX_CACHE_DIR) or the engine's options.
class AppFolders {
 public:
  static std::string PersistentData();
  static std::string TemporaryCache();
  // Makes the folder and its parents; false with a log line when it cannot.
  static bool Ensure(const std::string& dir);
};

}  // namespace engine
