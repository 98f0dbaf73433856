#pragma once
#include <string>

// The pet house's choices and coins in the persistent store. Negative stored numbers read 0.
class PlayerSaveDataEx {
 public:
  static int GetPetIndex();
  static void SetPetIndex(int value);
  // Whether a pet was ever chosen.
  static bool PetHasKey();
  // Pets 0 and 1 are dogs, 2 and above cats.
  static bool IsDog(int petIndex);
  static bool IsDog();
  // One of "ZhanDouJi", "KeJi" and "ZhiShengJi"; anything else stored reads "ZhanDouJi".
  static std::string GetGameName();
  static void SetGameName(const std::string& value);
  static int GetGameIndex();
  static void SetGameIndex(int value);
  static int GetCoin();
  static void SetCoin(int value);
  // The starting coins, granted once per install.
  static void CoinInit();
};
