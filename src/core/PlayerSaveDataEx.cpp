/*
 * Stores the pet, game and coin choices under fixed keys. Setters write values as given, and the
 * getters repair them on reading: numbers through NotNegative, the game name through a list of
 * known names.
 */
#include "src/core/PlayerSaveDataEx.h"

#include <algorithm>

#include "engine/store/KeyValueStore.h"

using engine::KeyValueStore;

namespace {
constexpr const char* kPetIndex = "PetIndexKey";
constexpr const char* kGameName = "GameNameKey";
constexpr const char* kGameIndex = "GameIndexKey";
constexpr const char* kCoin = "Coin";
constexpr const char* kCoinInit = "CoinInit";
constexpr const char* kDefaultGame = "ZhanDouJi";
constexpr int kStartingCoins = 500;

int NotNegative(const char* key) { return std::max(0, KeyValueStore::GetInt(key, 0)); }
}  // namespace

int PlayerSaveDataEx::GetPetIndex() { return NotNegative(kPetIndex); }

void PlayerSaveDataEx::SetPetIndex(int value) { KeyValueStore::SetInt(kPetIndex, value); }

// Asks for the key itself, because GetPetIndex reads 0 both for an unset key and for a chosen pet
// 0.
bool PlayerSaveDataEx::PetHasKey() { return KeyValueStore::HasKey(kPetIndex); }

bool PlayerSaveDataEx::IsDog(int petIndex) { return petIndex < 2; }

bool PlayerSaveDataEx::IsDog() { return IsDog(GetPetIndex()); }

std::string PlayerSaveDataEx::GetGameName() {
  std::string v = KeyValueStore::GetString(kGameName, "");
  if (v == "ZhanDouJi" || v == "KeJi" || v == "ZhiShengJi") return v;
  // Covers an unset key too, which reads as the empty string and matches none of the names.
  return kDefaultGame;
}

void PlayerSaveDataEx::SetGameName(const std::string& value) { KeyValueStore::SetString(kGameName, value); }

int PlayerSaveDataEx::GetGameIndex() { return NotNegative(kGameIndex); }

void PlayerSaveDataEx::SetGameIndex(int value) { KeyValueStore::SetInt(kGameIndex, value); }

int PlayerSaveDataEx::GetCoin() { return NotNegative(kCoin); }

void PlayerSaveDataEx::SetCoin(int value) { KeyValueStore::SetInt(kCoin, value); }

void PlayerSaveDataEx::CoinInit() {
  // The grant has its own flag, so a player who has spent everything down to 0 coins is not given
  // the starting sum again.
  if (KeyValueStore::GetInt(kCoinInit, 0) > 0) return;
  KeyValueStore::SetInt(kCoinInit, 1);
  KeyValueStore::SetInt(kCoin, kStartingCoins);
}
