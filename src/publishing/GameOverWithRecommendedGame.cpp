/*
 * Runs a recommendation dialog that opens at once and fills its tiles when the app list reply
 * arrives. The back button hides it, and closeEvent is raised from the callback given to
 * HideDialog, so listeners learn of the close through that call.
 */
#include "src/publishing/GameOverWithRecommendedGame.h"

void GameOverWithRecommendedGame::OnFirstFrame() {
  if (backBtn) backBtn->onClick.AddListener([this] { Hide(); }, this);
}

void GameOverWithRecommendedGame::Show() {
  RecommendedGames::ShowDialog(BGView.Get(), scaleView.Get());
  ShowEmptyNote();
  TopViewInit();
}

void GameOverWithRecommendedGame::TopViewInit() {
  RecommendedGames::FetchAppList(this, [this](std::vector<nlohmann::json> apps) {
    // The number drawn follows the scene: three tiles ask for three apps, and a further tile needs
    // no change here.
    RecommendedGames::FillTiles(
        displayItems, RecommendedGames::Draw(apps, static_cast<int>(displayItems.size())), false);
    ShowEmptyNote();
  });
}

void GameOverWithRecommendedGame::Hide() {
  RecommendedGames::HideDialog(BGView.Get(), scaleView.Get(), [this] { closeEvent.Invoke(); });
}

void GameOverWithRecommendedGame::Register() {
  using C = GameOverWithRecommendedGame;
  TypeRegistry::Get()
      .ComponentType<C>("GameOverWithRecommendedGame")
      .Field("BGView", &C::BGView)
      .Field("scaleView", &C::scaleView)
      .Field("backBtn", &C::backBtn)
      .Field("displayItems", &C::displayItems)
      .Field("emptyNote", &C::emptyNote)
      .Field("closeEvent", &C::closeEvent)
      .Method("Show", &C::Show)
      .Method("Hide", &C::Hide)
      .Method("TopViewInit", &C::TopViewInit);
}
