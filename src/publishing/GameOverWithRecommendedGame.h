#pragma once
#include "src/publishing/RecommendedGameDialog.h"

// The domestic editions' recommendation of three other apps, shown in place of an interstitial.
class GameOverWithRecommendedGame : public RecommendedGameDialog<GameOverWithRecommendedGame> {
 public:
  CallbackList<> closeEvent;

  // Shows at once; the tiles fill when the app list is in.
  void Show();
  void Hide();
  void TopViewInit();

  void OnFirstFrame() override;
  static void Register();
};
