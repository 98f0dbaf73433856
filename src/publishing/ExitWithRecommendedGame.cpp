/*
 * Runs the exit dialog: Show opens the panels and asks for the app list, and the reply fills the
 * tiles while the dialog is already up. The back button closes the dialog and the exit button
 * quits the app.
 */
#include "src/publishing/ExitWithRecommendedGame.h"

#include "engine/device/Device.h"

void ExitWithRecommendedGame::OnFirstFrame() {
  if (backBtn) backBtn->onClick.AddListener([this] { Hide(); }, this);
  if (exitBtn) exitBtn->onClick.AddListener([] { Device::Quit(); }, this);
}

void ExitWithRecommendedGame::Show() {
  RecommendedGames::ShowDialog(BGView.Get(), scaleView.Get());
  ShowEmptyNote();
  TopViewInit();
}

void ExitWithRecommendedGame::TopViewInit() {
  RecommendedGames::FetchAppList(this, [this](std::vector<nlohmann::json> apps) {
    // The reply is moved into appInfoList first because the draw reads from there. The note is
    // refreshed last, once the tiles have their data, as Show set it before the list was in.
    appInfoList = std::move(apps);
    RecommendedGames::FillTiles(displayItems, RecommendedGames::Draw(appInfoList, 3), false);
    ShowEmptyNote();
  });
}

void ExitWithRecommendedGame::Hide() { RecommendedGames::HideDialog(BGView.Get(), scaleView.Get()); }

void ExitWithRecommendedGame::Register() {
  using C = ExitWithRecommendedGame;
  TypeRegistry::Get()
      .ComponentType<C>("ExitWithRecommendedGame")
      .Field("BGView", &C::BGView)
      .Field("scaleView", &C::scaleView)
      .Field("backBtn", &C::backBtn)
      .Field("exitBtn", &C::exitBtn)
      .Field("displayItems", &C::displayItems)
      .Field("emptyNote", &C::emptyNote)
      .Method("Show", &C::Show)
      .Method("Hide", &C::Hide)
      .Method("TopViewInit", &C::TopViewInit);
}
