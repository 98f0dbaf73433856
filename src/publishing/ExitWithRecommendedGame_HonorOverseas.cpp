#include "src/publishing/ExitWithRecommendedGame_HonorOverseas.h"

#include "engine/device/Device.h"
#include "src/core/MySuperInvoke.h"
#include "src/publishing/Canvas_Start_Honor_overseas.h"
#include "src/publishing/MyADManager.h"

void ExitWithRecommendedGame_HonorOverseas::OnFirstFrame() {
  if (backBtn)
    backBtn->onClick.AddListener(
        [this] {
          MySuperInvoke::Run(0.3f, [self = Ref<Component>(this), this] {
            if (self) Hide();
          });
        },
        this);
  if (exitBtn) exitBtn->onClick.AddListener([] { Device::Quit(); }, this);
  if (moreGameBtn) moreGameBtn->onClick.AddListener([this] { OpenMoreGames(); }, this);
  if (moreGameBtn2) moreGameBtn2->onClick.AddListener([this] { OpenMoreGames(); }, this);
}

void ExitWithRecommendedGame_HonorOverseas::OpenMoreGames() {
  if (Canvas_Start_Honor_overseas* c = Canvas_Start_Honor_overseas::Instance()) c->ShowMoreGameView2();
  if (moreGameBtn2) moreGameBtn2->GetObject()->SetActive(false);
  if (moreGameBtn) moreGameBtn->GetObject()->SetActive(true);
  if (exitBtn) exitBtn->GetObject()->SetActive(true);
}

void ExitWithRecommendedGame_HonorOverseas::Show() {
  if (BGView) BGView->Show();
  if (scaleView) scaleView->Show();
  TopViewInit();
  MyADManager::StaticHideBanner();
}

void ExitWithRecommendedGame_HonorOverseas::TopViewInit() {
  Canvas_Start_Honor_overseas* c = Canvas_Start_Honor_overseas::Instance();
  const nlohmann::json* apps = c ? c->GetAppDataList() : nullptr;
  if (!apps || !apps->is_array()) return;
  const std::vector<nlohmann::json> list(apps->begin(), apps->end());
  RecommendedGames::FillTiles(displayItems, RecommendedGames::Draw(list, 3), true);
}

void ExitWithRecommendedGame_HonorOverseas::Hide() {
  if (scaleView) scaleView->Hide();
  if (BGView) BGView->Hide();
  if (Canvas_Start_Honor_overseas* c = Canvas_Start_Honor_overseas::Instance()) c->ShowBanner();
}

void ExitWithRecommendedGame_HonorOverseas::Register() {
  using C = ExitWithRecommendedGame_HonorOverseas;
  TypeRegistry::Get()
      .ComponentType<C>("ExitWithRecommendedGame_HonorOverseas")
      .Field("BGView", &C::BGView)
      .Field("scaleView", &C::scaleView)
      .Field("backBtn", &C::backBtn)
      .Field("exitBtn", &C::exitBtn)
      .Field("moreGameBtn", &C::moreGameBtn)
      .Field("moreGameBtn2", &C::moreGameBtn2)
      .Field("displayItems", &C::displayItems)
      .Method("Show", &C::Show)
      .Method("Hide", &C::Hide)
      .Method("TopViewInit", &C::TopViewInit);
}
