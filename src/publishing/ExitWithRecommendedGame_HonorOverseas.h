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
  // Spreads the row's shown buttons evenly over the places the scene gave the whole row.
  void LayOutRow();
  std::vector<Ref<Transform>> row_;
  std::vector<float> rowX_;
  bool more2Gone_ = false;
};
