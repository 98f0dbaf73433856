#include "src/publishing/GameOverWithRecommendedGame.h"

#include "src/core/MySuperInvoke.h"
#include "src/publishing/Canvas_Start_Honor.h"
#include "src/publishing/HttpPostAndGet.h"
#include "src/publishing/MyADManager.h"
#include "src/publishing/RecommendedGameListCtrl.h"

void GameOverWithRecommendedGame::OnCreated() {
  if (!instance_) instance_.Reset(this);
}

void GameOverWithRecommendedGame::OnFirstFrame() {
  if (backBtn) backBtn->onClick.AddListener([this] { Hide(); }, this);
}

void GameOverWithRecommendedGame::Show() {
  if (BGView) BGView->Show();
  if (scaleView) scaleView->Show();
  MyADManager::StaticHideBanner();
  TopViewInit();
}

void GameOverWithRecommendedGame::TopViewInit() {
  StopRoutine("AppList");
  StartRoutine(HttpPostAndGet::AppListGet(
                   Canvas_Start_Honor::ListPath(1),
                   [this](const std::string& text) {
                     auto apps = RecommendedGames::ReadAppList(text);
                     if (!apps) return;
                     RecommendedGames::FillTiles(
                         displayItems,
                         RecommendedGames::Draw(*apps, static_cast<int>(displayItems.size())), false);
                   },
                   this),
               "AppList");
}

void GameOverWithRecommendedGame::Hide() {
  if (scaleView) scaleView->Hide();
  if (BGView) BGView->Hide();
  closeEvent.Invoke();
  MySuperInvoke::Run(0.5f, [] { MyADManager::StaticShowBanner(); });
}

void GameOverWithRecommendedGame::SetDisplayItem(RecommendedGameDisplayItem* item, const nlohmann::json& record) {
  RecommendedGames::SetDisplayItem(item, record);
}

void GameOverWithRecommendedGame::Register() {
  using C = GameOverWithRecommendedGame;
  TypeRegistry::Get()
      .ComponentType<C>("GameOverWithRecommendedGame")
      .Field("BGView", &C::BGView)
      .Field("scaleView", &C::scaleView)
      .Field("backBtn", &C::backBtn)
      .Field("displayItems", &C::displayItems)
      .Field("closeEvent", &C::closeEvent)
      .Method("Show", &C::Show)
      .Method("Hide", &C::Hide)
      .Method("TopViewInit", &C::TopViewInit);
}
