/*
 * Works out each folder's path afresh on every call, and touches the disk only in Ensure.
 */
#include "engine/store/AppFolders.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/base/Runtime.h"

namespace engine {
namespace {
// The first non-empty source wins, option before var; both are used as given, while xdgVar gets
// "/playbox" added. With only HOME=/home/a set, the data fallback gives
// /home/a/.local/share/playbox.
std::string FromEnvOr(const char* var, const std::string& option, const char* xdgVar, const char* fallback) {
  if (!option.empty()) return option;
  if (const char* v = std::getenv(var); v && *v) return v;
  if (const char* x = std::getenv(xdgVar); x && *x) return std::string(x) + "/playbox";
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : "/tmp") + fallback;
}
}  // namespace

std::string AppFolders::PersistentData() {
  // With no current Runtime the option stays empty, so the environment decides.
  std::string opt = Runtime::HasCurrent() ? Runtime::Current().GetOptions().dataDir : "";
  return FromEnvOr("PLAYBOX_DATA_DIR", opt, "XDG_DATA_HOME", "/.local/share/playbox");
}

std::string AppFolders::TemporaryCache() {
  std::string opt = Runtime::HasCurrent() ? Runtime::Current().GetOptions().cacheDir : "";
  return FromEnvOr("PLAYBOX_CACHE_DIR", opt, "XDG_CACHE_HOME", "/.cache/playbox");
}

bool AppFolders::Ensure(const std::string& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  // Judged by ec, not the return value, which is false for a folder that already exists.
  if (ec) {
    Log::Error("Cannot make the folder " + dir + ": " + ec.message());
    return false;
  }
  return true;
}

}  // namespace engine
