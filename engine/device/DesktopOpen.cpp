#include "engine/device/DesktopOpen.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/base/Runtime.h"

extern char** environ;

namespace engine {

bool DesktopOpenerAvailable() {
  const char* path = std::getenv("PATH");
  if (!path) return false;
  for (auto& dir : Split(path, ":", false))
    if (::access((dir + "/xdg-open").c_str(), X_OK) == 0) return true;
  return false;
}

bool OpenOnDesktop(const std::string& target) {
  if (!Runtime::HasCurrent() || Runtime::Current().GetOptions().headless) return false;
  if (!DesktopOpenerAvailable()) return false;
  // "--" would not help xdg-open; a target that starts with "-" is refused instead.
  if (target.empty() || target[0] == '-') return false;
  std::string program = "xdg-open";
  char* argv[] = {program.data(), const_cast<char*>(target.c_str()), nullptr};
  pid_t pid = 0;
  if (::posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
    Log::Warning("Cannot start xdg-open for " + target);
    return false;
  }
  // Reaped on the side, so the opener never leaves a zombie and the frame never waits.
  std::thread([pid] {
    int status = 0;
    ::waitpid(pid, &status, 0);
  }).detach();
  return true;
}

}  // namespace engine
