#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/base/Log.h"
#include "src/AllModules.h"

// Every module is installed before any test makes an engine; ctest runs each case in a process of its own.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // No test talks to the studio's real servers: a refused loopback port unless a test sets its own.
  setenv("PLAYBOX_APPLIST_SERVER", "http://127.0.0.1:9", 0);
  setenv("PLAYBOX_ADAPI_SERVER", "http://127.0.0.1:9", 0);
  // The system's language and the desktop plug-in's country follow the locale: one the same on every
  // machine, unless a test sets its own.
  setenv("LC_ALL", "C.UTF-8", 1);
  engine::Log::SetMinimumPrintLevel(engine::LogLevel::Warning);
  InstallEverything();
  return RUN_ALL_TESTS();
}
