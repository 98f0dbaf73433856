/*
 * Runs the linked tests, with engine logs printed from warnings up.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  engine::Log::SetMinimumPrintLevel(engine::LogLevel::Warning);
  return RUN_ALL_TESTS();
}
