/*
 * Connects the publishing components to the rest of the program. InstallPublishing registers their
 * types with the type registry, group by group, and then InstallShellPeers fills a table of
 * functions through which other code reaches the canvases, dialogs and rewards without including
 * their headers. A first-time check on the registry makes the whole installation run once. The
 * installed functions capture nothing and look their component up at each call, so they hold no
 * pointer into a scene.
 */
#include "src/publishing/PublishingModule.h"

#include "engine/reflect/TypeRegistry.h"
#include "src/interaction/drags/OnScreen.h"
#include "src/publishing/Canvas_Start_Honor.h"
#include "src/publishing/Canvas_Start_Honor_overseas.h"
#include "src/publishing/CustomerServiceCtrl.h"
#include "src/publishing/DHInterAD.h"
#include "src/publishing/DownloadCachesMgr.h"
#include "src/publishing/DanGeMoreGameBtn.h"
#include "src/publishing/EnableWithADTypeManager.h"
#include "src/publishing/EnableWithADTypeManager2.h"
#include "src/publishing/FCMBtn.h"
#include "src/publishing/LikeBtn.h"
#include "src/publishing/LikeBtn2.h"
#include "src/publishing/MoreGameBtn.h"
#include "src/publishing/MoreGameBtnAnim.h"
#include "src/publishing/MoreGamePackDisplay.h"
#include "src/publishing/MyLanguageSelectPack.h"
#include "src/publishing/RateUsCtrl.h"
#include "src/publishing/DanGeMoreGameBtnTest.h"
#include "src/publishing/MoreGameBtn2.h"
#include "src/publishing/MoreGameBtn_huaWeiHaiWai.h"
#include "src/publishing/OppoGameDisplay2.h"
#include "src/publishing/StartViewMoreGameDisplay.h"
#include "src/publishing/VivoShiLingYouXi.h"
#include "src/publishing/ExitWithRecommendedGame.h"
#include "src/publishing/ExitWithRecommendedGame_HonorOverseas.h"
#include "src/publishing/GameOverWithRecommendedGame.h"
#include "src/publishing/MissRewardView.h"
#include "src/publishing/RecommendedGameDisplayItem.h"
#include "src/publishing/RecommendedGameListCtrl.h"
#include "src/publishing/RecommendedGameListCtrl_HonorOverseas.h"
#include "src/publishing/PrivacyPolicyBtn.h"
#include "src/publishing/RewardBtnDisplay.h"
#include "src/publishing/RewardBtnEnable.h"
#include "src/publishing/RewardBtnEvent.h"
#include "src/publishing/PrivacyPolicyView.h"
#include "src/publishing/YinSiViewOpenBtn.h"
#include "src/publishing/YinSiZhengCeView.h"
#include "src/publishing/YinSiZhengCe_GuoNeiView.h"
#include "src/publishing/LoadingAnim.h"
#include "src/publishing/MyADBannerManager.h"
#include "src/core/MyADEvent.h"
#include "src/publishing/MyADManager.h"
#include "src/publishing/MyADSlitLine.h"
#include "src/publishing/MyInterADShow.h"
#include "src/publishing/NativeADLoadAnim.h"
#include "src/publishing/NativeContinueBtn.h"
#include "src/publishing/NoBannerSceneList.h"
#include "src/publishing/UIPosition.h"
#include "src/publishing/ViewDisplayWithADBanner.h"
#include "src/publishing/ViewDisplayWithADBanner2.h"

namespace {

// Each group calls the static Register of its types. A new component needs both its include above
// and a line in one of these groups, since nothing here finds types by itself.
void RegisterAdManager() {
  MyADManager::Register();
  MyInterADShow::Register();
}

void RegisterBanner() {
  // This one comes from src/core, unlike its neighbours, but is registered here with the banner
  // parts.
  MyADEvent::Register();
  MyADBannerManager::Register();
  NoBannerSceneList::Register();
  MyADSlitLine::Register();
  ViewDisplayWithADBanner::Register();
  ViewDisplayWithADBanner2::Register();
}

void RegisterLoading() {
  // NativeADLoadAnim registers its button as a plain Button field, and the hint on a continue
  // button is a component of its own, so both need a line.
  NativeADLoadAnim::Register();
  NativeContinueBtn::Register();
  LoadingAnim::Register();
}

void RegisterStartCanvases() {
  Canvas_Start_Honor::Register();
  Canvas_Start_Honor_overseas::Register();
  DHInterAD::Register();
  DownloadCachesMgr::Register();
}

void RegisterPrivacy() {
  // The view holds a reference to a CustomerServiceCtrl and shares its switch key, so the two
  // belong to one group.
  PrivacyPolicyView::Register();
  CustomerServiceCtrl::Register();
  YinSiZhengCeView::Register();
  YinSiZhengCe_GuoNeiView::Register();
  PrivacyPolicyBtn::Register();
  YinSiViewOpenBtn::Register();
}

void RegisterRewards() {
  RewardBtnEvent::Register();
  RewardBtnDisplay::Register();
  RewardBtnEnable::Register();
  MissRewardView::Register();
}

void RegisterRecommendedGames() {
  RecommendedGameDisplayItem::Register();
  RecommendedGameListCtrl::Register();
  RecommendedGameListCtrl_HonorOverseas::Register();
  GameOverWithRecommendedGame::Register();
  ExitWithRecommendedGame::Register();
  ExitWithRecommendedGame_HonorOverseas::Register();
}

void RegisterMoreGames() {
  MoreGameBtn::Register();
  MoreGameBtn2::Register();
  MoreGameBtn_huaWeiHaiWai::Register();
  MoreGameBtnAnim::Register();
  // A second type beside MoreGameBtnAnim with no include of its own name; its declaration comes
  // with one of the headers above.
  MoreGameBtnAnim_guoNei::Register();
  DanGeMoreGameBtn::Register();
  DanGeMoreGameBtnTest::Register();
  MoreGamePackDisplay::Register();
  StartViewMoreGameDisplay::Register();
  // Changes scene objects for the Oppo game edition only; registering it does nothing in the
  // others until a scene uses it, and then its own check decides.
  OppoGameDisplay2::Register();
}

void RegisterSmallButtons() {
  // The language panel sits here although it also asks for the studio's interstitial, whose
  // component is registered with the start canvases.
  MyLanguageSelectPack::Register();
  LikeBtn::Register();
  LikeBtn2::Register();
  RateUsCtrl::Register();
  FCMBtn::Register();
  VivoShiLingYouXi::Register();
  EnableWithADTypeManager::Register();
  EnableWithADTypeManager2::Register();
}

}  // namespace

void InstallShellPeers() {
  // A toy let go over the banner comes up above it, where a finger can reach it again.
  SetCoveredBottom([]() -> float {
    // With no banner manager nothing is covered, so the answer is 0 and Instance is not touched.
    if (!MyADBannerManager::Exists()) return 0;
    const MyADBannerManager* b = MyADBannerManager::Instance();
    // Only a banner at the bottom covers that edge: a height of 120 gives 120 there and 0 for any
    // other position.
    return b->BannerPos == UIPosition::Bottom ? static_cast<float>(b->GetBannerHeight()) : 0.0f;
  });
  ShellPeers& p = ShellPeers::Get();
  // The stated return type turns the canvas pointer into the shared StartCanvasPeer base, so
  // callers need not know which canvas they got. A null pointer passes through as null.
  p.domesticCanvas = []() -> StartCanvasPeer* { return Canvas_Start_Honor::Instance(); };
  p.overseasCanvas = []() -> StartCanvasPeer* { return Canvas_Start_Honor_overseas::Instance(); };
  p.showStudioInterstitial = [] {
    // A scene without the component leaves only a log line, so callers need not check first.
    if (DHInterAD* ad = DHInterAD::Instance()) ad->Show();
    else engine::Log::Info("ADS no studio interstitial");
  };
  p.refreshAllRewards = [] { RewardBtnEvent::RefreshAll(); };
  p.showMissRewardView = [] { MissRewardView::Instance()->Show(); };
  p.hideMissRewardView = [] {
    // Hiding a view that does not exist is already done, so Exists is asked before Instance.
    if (MissRewardView::Exists()) MissRewardView::Instance()->HideImmediately();
  };
  p.showRecommendedGames = [] {
    if (GameOverWithRecommendedGame* d = GameOverWithRecommendedGame::Instance()) d->Show();
    else engine::Log::Info("ADS no recommended-games dialog");
  };
  p.isOverseasExitShowing = [] {
    ExitWithRecommendedGame_HonorOverseas* d = ExitWithRecommendedGame_HonorOverseas::Instance();
    // A missing dialog counts as not showing.
    return d && d->isShowing();
  };
  p.setPrivacyPolicyInUse = [](bool value) {
    PrivacyPolicyView* v = PrivacyPolicyView::Instance();
    // PrivacyPolicyView reads this flag in its OnFirstFrame, so a value set later no longer
    // changes which page opens. Honor and Vivo turn it off there whatever was set here.
    if (v) v->isUsePrivacyPolicy = value;
    // Tells the caller whether a view took the value; false means the setting went nowhere and is
    // not remembered.
    return v != nullptr;
  };
}

void InstallPublishing() {
  engine::TypeRegistry& r = engine::TypeRegistry::Get();
  // The registry keeps the mark under this name, so a second call returns before any type is
  // registered or any peer replaced. The string must stay unique among the modules that use the
  // same check.
  if (!r.FirstTime("game.publishing")) return;
  RegisterAdManager();
  RegisterBanner();
  RegisterLoading();
  RegisterStartCanvases();
  RegisterPrivacy();
  RegisterRewards();
  RegisterRecommendedGames();
  RegisterMoreGames();
  RegisterSmallButtons();
  // Inside the guard as well, so peers that other code has replaced since are not overwritten by a
  // repeated call.
  InstallShellPeers();
}
