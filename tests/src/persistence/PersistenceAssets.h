#pragma once
// The assets folder shared by the persistence, language and progress-bar tests.
#include <string>

#include "engine/host/Harness.h"

inline engine::HarnessOptions PersistenceAssets() {
  engine::HarnessOptions o;
  o.assetsRoot = std::string(PLAYBOX_TEST_FIXTURES) + "/persistence/assets";
  return o;
}
