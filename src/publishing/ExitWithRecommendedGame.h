#pragma once
#include <vector>

#include <nlohmann/json.hpp>

#include "src/publishing/RecommendedGameDialog.h"

// The domestic editions' exit dialog: three other apps and a quit button.
class ExitWithRecommendedGame : public RecommendedGameDialog<ExitWithRecommendedGame> {
 public:
  Ref<Button> exitBtn;
  std::vector<nlohmann::json> appInfoList;

  // Shows at once; the tiles fill when the app list is in.
  void Show();
  void Hide();
  void TopViewInit();

  void OnFirstFrame() override;
  static void Register();
};
