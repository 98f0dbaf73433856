#pragma once
// Keys of the shapes the game stores, for the store's work test and its bench.
#include <string>

#include "engine/store/KeyValueStore.h"

namespace storetest {

// Progress ints, settings floats and saved-outfit strings, one of each in turn.
inline engine::KeyValueStore::Values MakeValues(int count) {
  engine::KeyValueStore::Values v;
  for (int i = 0; i < count; ++i) {
    std::string key = "key" + std::to_string(i);
    switch (i % 3) {
      case 0: v.emplace(key, i); break;
      case 1: v.emplace(key, static_cast<float>(i) * 0.25f); break;
      default: v.emplace(key, "outfit " + std::to_string(i)); break;
    }
  }
  return v;
}

}  // namespace storetest
