#include "src/publishing/PublishingModule.h"

#include "engine/host/Engine.h"
#include "engine/reflect/TypeRegistry.h"
#include "src/interaction/OnScreen.h"
#include "src/publishing/ADType.h"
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

void RegisterAdManager(engine::TypeRegistry& r) {
  r.EnumType<ADType>("ADType", {{"All", -1}, {"Google", 0}, {"Tencent", 1}, {"Honor", 2}, {"HonorHaiWai", 3},
                                {"Oppo", 4}, {"Vivo", 5}});
  r.EnumType<CompanyType>("CompanyType", {{"Quorrin", 0}, {"Tavelock", 1}, {"Brisonel", 2}, {"all", 3}});
  using M = MyADManager;
  r.ComponentType<M>("MyADManager")
      .Field("aDType", &M::aDType)
      .Field("companyType", &M::companyType)
      .Field("StartSceneName", &M::StartSceneName)
      .Field("MapSceneName", &M::MapSceneName)
      .Field("InterIntervalTime1", &M::InterIntervalTime1)
      .Field("InterIntervalTime2", &M::InterIntervalTime2)
      .Field("isVivoJuHe", &M::isVivoJuHe)
      .Field("isOppoGame", &M::isOppoGame)
      .Field("IsGuanBiQuanXian", &M::IsGuanBiQuanXian)
      .Field("isSkipFirstNativeAD", &M::isSkipFirstNativeAD)
      .Field("isSkipAllNativeAD", &M::isSkipAllNativeAD)
      .Field("IsHideAllAD", &M::IsHideAllAD)
      .Field("IsAutoPassLoading", &M::IsAutoPassLoading)
      .Field("IsPingBiMoreGame", &M::IsPingBiMoreGame)
      .Field("sceneNameList_Inter_honor", &M::sceneNameList_Inter_honor)
      .Field("sceneNameList_InterJuhe_honor", &M::sceneNameList_InterJuhe_honor)
      .Field("sceneNameList_Inter_oppo", &M::sceneNameList_Inter_oppo)
      .Field("sceneNameList_Inter_vivo", &M::sceneNameList_Inter_vivo)
      .Field("theNamesShowNativeAD", &M::theNamesShowNativeAD)
      .Field("theNamesShowReview", &M::theNamesShowReview)
      .Field("isStandbyShowInterAD", &M::isStandbyShowInterAD)
      .Field("HaiWaiInterADShowType", &M::HaiWaiInterADShowType)
      // Steps bound in scenes and to buttons. The plug-in's callbacks are not among them: they
      // arrive through the manager's own handler table.
      .Method("Init", &M::Init)
      .Method("HonorInitEnd", &M::HonorInitEnd)
      .Method("ADInitStart", &M::ADInitStart)
      .Method("ShowAuthority", &M::ShowAuthority)
      .Method("ShowOpenAD", &M::ShowOpenAD)
      .Method("GetHuaWeiPara", &M::GetHuaWeiPara)
      .Method("GetAppList", &M::GetAppList)
      .Method("GetCountry", &M::GetCountry)
      .Method("FCM_Language", &M::FCM_Language)
      .Method("YinSi", &M::YinSi)
      .Method("FCM", &M::FCM)
      .Method("MoreGame", &M::MoreGame)
      .Method("VivoExit", &M::VivoExit)
      .Method("AddFirebaseInfo", &M::AddFirebaseInfo)
      .Method("AddFirebaseLevel", &M::AddFirebaseLevel)
      .Method("ShowSplashView", &M::ShowSplashView)
      .Method("ShowOpenBackAD", &M::ShowOpenBackAD)
      .Method("ClearSave", &M::ClearSave)
      .Method("VivoGameSet", &M::VivoGameSet)
      .Method("EditorInit", &M::EditorInit)
      .Method("ShowInterstitial", &M::ShowInterstitial)
      .Method("ShowAdmobInterstitial", &M::ShowAdmobInterstitial)
      .Method("ShowChartBoostInterstitial", &M::ShowChartBoostInterstitial)
      .Method("ShowJuHeInterstitial", &M::ShowJuHeInterstitial)
      .Method("ShowAdmobInterstitial2", &M::ShowAdmobInterstitial2)
      .Method("ShowADWhenTimeOver", &M::ShowADWhenTimeOver)
      .Method("ResetTimeOver", &M::ResetTimeOver)
      .Method("IsInterReady", &M::IsInterReady)
      .Method("ShowBanner", &M::ShowBanner)
      .Method("ShowNative", &M::ShowNative)
      .Method("closeNative", &M::closeNative)
      .Method("IsNativeReady", &M::IsNativeReady)
      .Method("WaitViewHide", &M::WaitViewHide)
      .Method("SetRewardIsStandBY", &M::SetRewardIsStandBY)
      .Method("SetInterIsStandBY", &M::SetInterIsStandBY)
      .Method("TestRewardSuccess", &M::TestRewardSuccess)
      .Method("TestRewardNotReady", &M::TestRewardNotReady)
      .Method("TestPingBiReward", &M::TestPingBiReward);
  r.ComponentType<MyInterADShow>("MyInterADShow")
      .Field("IsAutoShowGGInter", &MyInterADShow::IsAutoShowGGInter)
      .Field("IsAutoShowCBInter", &MyInterADShow::IsAutoShowCBInter)
      .Field("IsAutoShowJuHeInter", &MyInterADShow::IsAutoShowJuHeInter)
      .Method("ShowAD", &MyInterADShow::ShowAD);
}

void RegisterBanner(engine::TypeRegistry& r) {
  r.EnumType<UIPosition>("UIPosition", {{"Top", 0}, {"Bottom", 1}});
  r.RecordType<MyADEvent>("MyADEvent").Field("EventName", &MyADEvent::EventName);
  r.ComponentType<MyADBannerManager>("MyADBannerManager")
      .Field("BannerPos", &MyADBannerManager::BannerPos)
      .Field("IsBannerShowing", &MyADBannerManager::IsBannerShowing)
      .Field("BannerHeight", &MyADBannerManager::BannerHeight);
  r.ComponentType<NoBannerSceneList>("NoBannerSceneList")
      .Field("sceneNameList_NoBanner", &NoBannerSceneList::sceneNameList_NoBanner)
      .Field("finEvent", &NoBannerSceneList::finEvent)
      .Method("Play", &NoBannerSceneList::Play)
      .Method("Finish", &NoBannerSceneList::Finish);
  r.ComponentType<MyADSlitLine>("MyADSlitLine")
      .Field("BGImg", &MyADSlitLine::BGImg)
      .Field("text", &MyADSlitLine::text)
      .Field("lineHeight", &MyADSlitLine::lineHeight)
      .Method("UpdateLine", &MyADSlitLine::UpdateLine);
  r.ComponentType<ViewDisplayWithADBanner>("ViewDisplayWithADBanner")
      .Field("changeV", &ViewDisplayWithADBanner::changeV)
      .Field("changeH", &ViewDisplayWithADBanner::changeH)
      .Field("changeTop", &ViewDisplayWithADBanner::changeTop)
      .Field("changeBottom", &ViewDisplayWithADBanner::changeBottom);
  r.ComponentType<ViewDisplayWithADBanner2>("ViewDisplayWithADBanner2")
      .Field("changeV", &ViewDisplayWithADBanner2::changeV)
      .Field("changeH", &ViewDisplayWithADBanner2::changeH)
      .Field("changeTop", &ViewDisplayWithADBanner2::changeTop)
      .Field("changeBottom", &ViewDisplayWithADBanner2::changeBottom);
}

void RegisterLoading(engine::TypeRegistry& r) {
  using N = NativeADLoadAnim;
  r.ComponentType<N>("NativeADLoadAnim")
      .Field("text", &N::text)
      .Field("loadingTxt", &N::loadingTxt)
      .Field("di", &N::di)
      .Field("fill", &N::fill)
      .Field("loading", &N::loading)
      .Field("displayPack", &N::displayPack)
      .Field("jiXuBtn", &N::jiXuBtn)
      .Field("di_Sprite_Tavelock", &N::di_Sprite_Tavelock)
      .Field("fill_Sprite_Tavelock", &N::fill_Sprite_Tavelock)
      .Field("loading_Sprite_Tavelock", &N::loading_Sprite_Tavelock)
      .Field("text_Color_Tavelock", &N::text_Color_Tavelock)
      .Field("di_Sprite_Brisonel", &N::di_Sprite_Brisonel)
      .Field("fill_Sprite_Brisonel", &N::fill_Sprite_Brisonel)
      .Field("loading_Sprite_Brisonel", &N::loading_Sprite_Brisonel)
      .Field("text_Color_Brisonel", &N::text_Color_Brisonel)
      .Field("animTime", &N::animTime)
      .Field("finEvent", &N::finEvent)
      .Method("Play", static_cast<void (N::*)()>(&N::Play))
      .Method("AnimEnd", &N::AnimEnd)
      .Method("Finish", &N::Finish);
  r.ComponentType<NativeContinueBtn>("NativeContinueBtn").Field("image", &NativeContinueBtn::image);
  r.ComponentType<LoadingAnim>("LoadingAnim")
      .Field("progressBar", &LoadingAnim::progressBar)
      .Field("valueTxt", &LoadingAnim::valueTxt)
      .Field("jinDuTiao", &LoadingAnim::jinDuTiao)
      .Field("animTime", &LoadingAnim::animTime)
      .Field("finEvent", &LoadingAnim::finEvent)
      .Method("Play", &LoadingAnim::Play)
      .Method("Stop", &LoadingAnim::Stop)
      .Method("Hide", &LoadingAnim::Hide)
      .Method("HideImmediately", &LoadingAnim::HideImmediately)
      .Method("Finish", &LoadingAnim::Finish)
      .Method("StandbyShowAD", &LoadingAnim::StandbyShowAD);
}

void RegisterStartCanvases() {
  Canvas_Start_Honor::Register();
  Canvas_Start_Honor_overseas::Register();
  DHInterAD::Register();
  DownloadCachesMgr::Register();
}

void RegisterPrivacy() {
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
  MoreGameBtnAnim_guoNei::Register();
  DanGeMoreGameBtn::Register();
  DanGeMoreGameBtnTest::Register();
  MoreGamePackDisplay::Register();
  StartViewMoreGameDisplay::Register();
  OppoGameDisplay2::Register();
}

void RegisterSmallButtons() {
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
    if (!MyADBannerManager::Exists()) return 0;
    const MyADBannerManager* b = MyADBannerManager::Instance();
    return b->BannerPos == UIPosition::Bottom ? static_cast<float>(b->GetBannerHeight()) : 0.0f;
  });
  ShellPeers& p = ShellPeers::Get();
  p.domesticCanvas = []() -> StartCanvasPeer* { return Canvas_Start_Honor::Instance(); };
  p.overseasCanvas = []() -> StartCanvasPeer* { return Canvas_Start_Honor_overseas::Instance(); };
  p.showStudioInterstitial = [] {
    if (DHInterAD* ad = DHInterAD::Instance()) ad->Show();
    else engine::Log::Info("ADS no studio interstitial");
  };
  p.refreshAllRewards = [] { RewardBtnEvent::RefreshAll(); };
  p.showMissRewardView = [] { MissRewardView::Instance()->Show(); };
  p.hideMissRewardView = [] {
    if (MissRewardView::Exists()) MissRewardView::Instance()->HideImmediately();
  };
  p.showRecommendedGames = [] {
    if (GameOverWithRecommendedGame* d = GameOverWithRecommendedGame::Instance()) d->Show();
    else engine::Log::Info("ADS no recommended-games dialog");
  };
  p.isOverseasExitShowing = [] {
    ExitWithRecommendedGame_HonorOverseas* d = ExitWithRecommendedGame_HonorOverseas::Instance();
    return d && d->isShowing();
  };
  p.setPrivacyPolicyInUse = [](bool value) {
    PrivacyPolicyView* v = PrivacyPolicyView::Instance();
    if (v) v->isUsePrivacyPolicy = value;
    return v != nullptr;
  };
}

void InstallPublishing() {
  engine::TypeRegistry& r = engine::TypeRegistry::Get();
  if (!r.FirstTime("game.publishing")) return;
  RegisterAdManager(r);
  RegisterBanner(r);
  RegisterLoading(r);
  RegisterStartCanvases();
  RegisterPrivacy();
  RegisterRewards();
  RegisterRecommendedGames();
  RegisterMoreGames();
  RegisterSmallButtons();
  InstallShellPeers();
  engine::Engine::AddStaticReset([] {
    MyADManager::ResetStatics();
    MyADEvent::ResetStatics();
    Canvas_Start_Honor::ResetStatics();
    Canvas_Start_Honor_overseas::ResetStatics();
    DHInterAD::ResetStatics();
    RewardBtnEvent::ResetStatics();
    RecommendedGameListCtrl::ResetStatics();
    GameOverWithRecommendedGame::ResetStatics();
    ExitWithRecommendedGame::ResetStatics();
    ExitWithRecommendedGame_HonorOverseas::ResetStatics();
    MoreGameBtnAnim_guoNei::ResetStatics();
  });
}
