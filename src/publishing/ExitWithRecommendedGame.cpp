#include "src/publishing/ExitWithRecommendedGame.h"

#include "engine/device/Device.h"
#include "src/core/MySuperInvoke.h"
#include "src/publishing/Canvas_Start_Honor.h"
#include "src/publishing/HttpPostAndGet.h"
#include "src/publishing/MyADManager.h"
#include "src/publishing/RecommendedGameListCtrl.h"

void ExitWithRecommendedGame::OnCreated() {
  if (!instance_) instance_.Reset(this);
}

void ExitWithRecommendedGame::OnFirstFrame() {
  if (backBtn) backBtn->onClick.AddListener([this] { Hide(); }, this);
  if (exitBtn) exitBtn->onClick.AddListener([] { Device::Quit(); }, this);
}

void ExitWithRecommendedGame::Show() {
  if (BGView) BGView->Show();
  if (scaleView) scaleView->Show();
  MyADManager::StaticHideBanner();
  TopViewInit();
}

void ExitWithRecommendedGame::TopViewInit() {
  StopRoutine("AppList");
  StartRoutine(HttpPostAndGet::AppListGet(
                   Canvas_Start_Honor::ListPath(1),
                   [this](const std::string& text) {
                     auto apps = RecommendedGames::ReadAppList(text);
                     if (!apps) return;
                     appInfoList = std::move(*apps);
                     RecommendedGames::FillTiles(displayItems, RecommendedGames::Draw(appInfoList, 3), false);
                   },
                   this),
               "AppList");
}

void ExitWithRecommendedGame::Hide() {
  if (scaleView) scaleView->Hide();
  if (BGView) BGView->Hide();
  MySuperInvoke::Run(0.5f, [] { MyADManager::StaticShowBanner(); });
}

void ExitWithRecommendedGame::SetDisplayItem(RecommendedGameDisplayItem* item, const nlohmann::json& record) {
  RecommendedGames::SetDisplayItem(item, record);
}

void ExitWithRecommendedGame::Register() {
  using C = ExitWithRecommendedGame;
  TypeRegistry::Get()
      .ComponentType<C>("ExitWithRecommendedGame")
      .Field("BGView", &C::BGView)
      .Field("scaleView", &C::scaleView)
      .Field("backBtn", &C::backBtn)
      .Field("exitBtn", &C::exitBtn)
      .Field("displayItems", &C::displayItems)
      .Method("Show", &C::Show)
      .Method("Hide", &C::Hide)
      .Method("TopViewInit", &C::TopViewInit);
}
