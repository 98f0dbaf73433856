/*
 * Keeps level progress and simple flags as integers in the key-value store, under two fixed keys
 * and any key the caller gives to the boolean pair.
 */
#include "src/core/PlayerSaveData.h"

#include "engine/store/KeyValueStore.h"

using engine::KeyValueStore;

namespace {
constexpr const char* kLastLevel = "LastLevel";
constexpr const char* kPassedLevel = "PassedLevel";
}  // namespace

int PlayerSaveData::GetLastLevel() { return KeyValueStore::GetInt(kLastLevel, 0); }

void PlayerSaveData::SetLastLevel(int value) { KeyValueStore::SetInt(kLastLevel, value); }

int PlayerSaveData::GetPassedLevel() {
  int v = KeyValueStore::GetInt(kPassedLevel, 0);
  return v < 0 ? -1 : v;
}

void PlayerSaveData::SetPassedLevel(int value) {
  if (value > GetPassedLevel()) KeyValueStore::SetInt(kPassedLevel, value);
}

// Storing -1 instead of 0 lets SetPassedLevel(0) take effect again, since 0 is greater than -1.
void PlayerSaveData::ClearPassedLevel() { KeyValueStore::SetInt(kPassedLevel, -1); }

bool PlayerSaveData::GetBool(const std::string& key) { return KeyValueStore::GetInt(key, 0) > 0; }

void PlayerSaveData::SetBool(const std::string& key, bool value) { KeyValueStore::SetInt(key, value ? 1 : 0); }
