#pragma once
#include "src/publishing/RecommendedGameDialog.h"

// The overseas editions' exit dialog: three of the shown apps, a quit and a more-games button.
class ExitWithRecommendedGame_HonorOverseas : public RecommendedGameDialog<ExitWithRecommendedGame_HonorOverseas> {
 public:
  Ref<Button> exitBtn;
  Ref<Button> moreGameBtn;
  Ref<Button> moreGameBtn2;

  void Show();
  void Hide();
  void TopViewInit();

  void OnFirstFrame() override;
  static void Register();

 private:
  void OpenMoreGames();
};
