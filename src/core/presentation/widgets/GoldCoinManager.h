#pragma once
#include "engine/ui/Text.h"
#include "src/core/Singleton.h"

class ViewItemDisplay;

// The coin counter over the stored coins: shows them (0 to 9999), adds with coins flying in, takes
// away, and shakes when there are not enough.
class GoldCoinManager : public Singleton<GoldCoinManager> {
 public:
  // Springs and shakes.
  Ref<Transform> display;
  Ref<Text> coinCount;
  Ref<ViewItemDisplay> displayView;

  void UpdateDisplay();
  // Stores at once, so leaving the scene keeps the coins; the sound, the spring and the number
  // follow the flying coins 2 s later.
  void CoinAdd(int value);
  // Callers check CoinIsEnough first.
  void CoinReduce(int value);
  bool CoinIsEnough(int value) const;
  void CoinIsNotEnough();
  void ShowDisplay();
  void HideDisplay();
  void TestAdd();
  void Play() {}

  void OnFirstFrame() override;

  static void Register();
};
