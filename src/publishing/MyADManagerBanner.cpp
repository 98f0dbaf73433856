// MyADManager's banner: the scene and dialog checks, the plug-in's calls, and the height it reports.
#include <cmath>
#include <optional>
#include <string>

#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "src/core/MyADEvent.h"
#include "src/publishing/MyADBannerManager.h"
#include "src/publishing/MyADManager.h"
#include "src/publishing/MyADManagerShared.h"
#include "src/publishing/NoBannerSceneList.h"
#include "src/publishing/ShellPeers.h"

using namespace ad_manager;

// A NoBannerSceneList, when there is one, decides alone and the edition switch is skipped. Without
// it the two canvas cases treat a missing canvas as a refusal, and Google refuses while a review
// or native ad is up.
void MyADManager::StaticShowBanner() {
  Log::Info("StaticShowBanner 0");
  MyADManager* m = Instance();
  if (!m) return;
  Log::Info("StaticShowBanner 1");
  if (NoBannerSceneList* list = NoBannerSceneList::Instance()) {
    Log::Info("StaticShowBanner 2");
    if (!list->IsCanShowBanner()) return;
  } else {
    switch (m->aDType) {
      case ADType::HonorHaiWai: {
        Log::Info("StaticShowBanner 3");
        StartCanvasPeer* canvas = ShellPeers::OverseasCanvas();
        if (!canvas || !canvas->IsCanShowBanner()) return;
        break;
      }
      case ADType::Honor:
      case ADType::Oppo:
      case ADType::Vivo: {
        Log::Info("StaticShowBanner 4");
        StartCanvasPeer* canvas = ShellPeers::DomesticCanvas();
        if (!canvas || !canvas->IsCanShowBanner()) return;
        break;
      }
      case ADType::Google:
        if (m->BlockedByReviewOrNative()) return;
        break;
      default:
        Log::Info("StaticShowBanner 5");
        break;
    }
  }
  m->ShowBanner();
}

void MyADManager::StaticHideBanner() {
  if (MyADManager* m = Instance()) m->HideBanner();
}

void MyADManager::ShowBanner() {
  if (IsHideAllAD) return;
  // A close reported through CloseBanner holds Honor's banner back for 60 on the game clock:
  // closed at 100, a request at 159 is dropped and one at 160 goes through.
  if (aDType == ADType::Honor && Now() < bannerCloseTime() + 60) return;
  MyADBannerManager::Instance();  // listening before the events go out
  MyADEvent::ShowBanner();
  MyADEvent::UpdateHeight();
  Plugin("ShowBanner");
}

// There is no IsHideAllAD test here, so a banner already up can still be taken down after HideAD.
void MyADManager::HideBanner() {
  MyADEvent::HideBanner();
  MyADEvent::UpdateHeight();
  Plugin("HideBanner");
}

void MyADManager::CloseBanner(const std::string&) {
  // ShowBanner reads this stamp for Honor. The plain HideBanner calls leave it alone, so hiding
  // for a scene change starts no wait.
  bannerCloseTime() = Now();
  HideBanner();
}

void MyADManager::HideBanner(const std::string&) { HideBanner(); }

void MyADManager::HuaWeiInterFinish(const std::string&) { StaticShowBanner(); }

void MyADManager::getBannerHeight(const std::string& height) {
  Log::Info("ADS Java触发 getBannerHeight height:" + height);
  // Screen pixels: a decimal, a fraction rounded; past a billion it could not be held as an int.
  const std::optional<double> value = ParseDouble(height);
  if (!value || std::abs(*value) > 1e9) {
    Log::Warning("ADS getBannerHeight: not a number: \"" + height + "\"");
    return;
  }
  const int px = static_cast<int>(std::nearbyint(*value));
  // A refused height leaves the one held by MyADBannerManager as it was.
  if (px <= 0 || px > Screen::Height()) {
    Log::Warning("ADS getBannerHeight: out of range: " + std::to_string(px));
    return;
  }
  // The scaler and the rect are looked up on the topmost parent, so this object has to sit
  // somewhere under the canvas root.
  SceneObject* root = GetObject();
  while (root->Parent()) root = root->Parent();
  UIRect* rect = root->GetRect();
  if (!root->GetComponent<CanvasScaler>() || !rect) {
    Log::Info("ADS Java触发 getBannerHeight CanvasScaler is null");
    return;
  }
  // Turns screen pixels into canvas units: with a root 1280 high on a 1920 screen, 150 px becomes
  // 1280 / 1920 * 150 = 100.
  const float h = rect->Height() / static_cast<float>(Screen::Height()) * static_cast<float>(px);
  const int iHeight = static_cast<int>(std::nearbyint(h));  // halves to the even neighbour
  Log::Info("ADS Java触发 getBannerHeight iHeight:" + std::to_string(iHeight));
  MyADBannerManager::Instance()->SetBannerHeight(iHeight);
}
