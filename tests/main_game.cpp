#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "src/AllModules.h"

// Every module is installed before any test makes an engine; ctest runs each case in a process of its own.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  engine::Log::SetMinimumPrintLevel(engine::LogLevel::Warning);
  InstallEverything();
  return RUN_ALL_TESTS();
}
