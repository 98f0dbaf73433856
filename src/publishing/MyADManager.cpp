#include "src/publishing/MyADManager.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/audio/Audio.h"
#include "engine/device/Device.h"
#include "engine/device/PluginBridge.h"
#include "engine/render/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Clock.h"
#include "engine/ui/CanvasScaler.h"
#include "src/core/LimitExec.h"
#include "src/core/MyAppLanguage.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/presentation/display/WaitView.h"
#include "src/publishing/LoadingAnim.h"
#include "src/publishing/MyADBannerManager.h"
#include "src/core/MyADEvent.h"
#include "src/publishing/NoBannerSceneList.h"
#include "src/publishing/PublishingState.h"
#include "src/publishing/ShellPeers.h"
#include "src/publishing/StudioLinks.h"

namespace {

constexpr const char* kShowADTime = "ShowADTime";
constexpr const char* kQuanXian = "权限获取";
constexpr const char* kGetQuanXian = "权限获取GetQuanXian";
constexpr const char* kReviewIOS = "ReviewIOSJiShu";

void Plugin(std::string_view method) { PluginBridge::Call(method); }
void Plugin(std::string_view method, std::string_view argument) { PluginBridge::Call(method, argument); }

template <class T>
bool Contains(const std::vector<T>& list, const T& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

double Now() { return Clock::Time(); }

std::string ActiveLower() { return ToLowerAscii(Scenes::ActiveSceneName()); }

// Both start canvases take the plug-in's start-up answers; a scene may hold either, both or neither.
void ToStartCanvases(const char* what, const std::function<void(StartCanvasPeer&)>& give) {
  StartCanvasPeer* overseas = ShellPeers::OverseasCanvas();
  if (overseas) give(*overseas);
  StartCanvasPeer* domestic = ShellPeers::DomesticCanvas();
  if (domestic) give(*domestic);
  if (!overseas && !domestic) Log::Info(std::string("ADS ") + what + ": no start canvas");
}

}  // namespace

RewardAction::RewardAction(std::function<void()> fn, const Object* owner) : fn_(std::move(fn)) {
  if (owner) {
    owner_ = owner->weak_from_this();
    hasOwner_ = true;
  }
}

void RewardAction::Run() const {
  if (!fn_) return;
  if (hasOwner_) {
    auto o = owner_.lock();
    if (!o || o->IsDestroyed()) return;
  }
  fn_();
}

// ---- tests of the edition ----

bool MyADManager::IsGuoNei() const { return Contains(guoNeiList, aDType); }

bool MyADManager::IsNativeADDisplayed() {
  MyADManager* m = Instance();
  if (!m) return false;
  return Contains(m->showNativeADList, m->aDType);
}

bool MyADManager::IsHideReward() {
  MyADManager* m = Instance();
  if (!m) return false;
  return Contains(m->hideRewardADList, m->aDType) || (m->aDType == ADType::Vivo && m->isVivoJuHe) || m->isHideReward;
}

bool MyADManager::IsReviewShowing() const { return Now() < reviewRequestTime + 5; }

float MyADManager::InterIntervalTime() const {
  return static_cast<float>(Now() <= 120 ? InterIntervalTime1 : InterIntervalTime2);
}

// ---- lifecycle ----

void MyADManager::OnCreated() {
  Ref<MyADManager>& kept = PublishingState::Get().adManager;
  MyADManager* other = kept.Get();
  if (other && other != this) {
    duplicate_ = true;
    Destroy(GetObject());
    return;
  }
  kept.Reset(this);
  KeepAcrossScenes(GetObject());
  RegisterCallbacks();
  if (aDType == ADType::Google || aDType == ADType::HonorHaiWai) {
    MyAppLanguage* language = MyAppLanguage::Instance();
    if (!language->HasKey()) language->Set(MyAppLanguageType::English);
    if (aDType == ADType::Google) SetCountry("US");
    else GetCountry();
  }
  Plugin("IsBannerReady");
}

void MyADManager::OnFirstFrame() {
  if (duplicate_) return;
  for (auto* list : {&sceneNameList_Inter_vivo, &sceneNameList_Inter_oppo, &sceneNameList_Inter_honor,
                     &sceneNameList_InterJuhe_honor})
    for (auto& s : *list) s = ToLowerAscii(s);
  Log::Info("MyADManager Start ");
  if (!IsGuoNei()) Init();
}

void MyADManager::OnFrame() {
  if (duplicate_) return;
  if (Input::GetKeyDown(KeyCode::W)) Clock::SetTimeScale(10);
  else if (Input::GetKeyDown(KeyCode::S)) Clock::SetTimeScale(1);

  if (aDType == ADType::Honor && isPlaying && IsRewardStandBY && Now() > rewardIsStandBYTime + 480) {
    IsRewardStandBY = false;
    rewardIsStandBYTime = Now();
    Plugin("RewardReload");
  }

  if (Input::TouchCount() == 5) {
    Log::Info("Input.touchCount == 5");
    touchTime += Clock::DeltaTime();
    if (touchTime >= 5) {
      touchTime = 0;
      StaticShowRewardVideo();
    }
  } else {
    if (touchTime > 0) Log::Info("Input.touchCount == 0 touchTime = 0");
    touchTime = 0;
  }
}

void MyADManager::OnDestroyed() { PluginBridge::UnregisterHandlers(this); }

MyADManager* MyADManager::Instance() { return PublishingState::Get().adManager.Get(); }
double& MyADManager::bannerCloseTime() { return PublishingState::Get().bannerCloseTime; }
RewardAction& MyADManager::mFinishAction() { return PublishingState::Get().mFinishAction; }
RewardAction& MyADManager::mCloseAction() { return PublishingState::Get().mCloseAction; }

// A fixed table: the plug-in reaches these names and no other method.
void MyADManager::RegisterCallbacks() {
  using Fn = void (MyADManager::*)(const std::string&);
  PluginHandlers table;
  // fn takes the callback's text, or nothing.
  auto add = [&](const char* name, auto fn) {
    Ref<MyADManager> self(this);
    table.emplace_back(name, [self, fn](const std::string& text) {
      MyADManager* m = self.Get();
      if (!m) return;
      if constexpr (std::is_invocable_v<decltype(fn), MyADManager&, const std::string&>) (m->*fn)(text);
      else (m->*fn)();
    });
  };
  add("SetAppList", &MyADManager::SetAppList);
  add("SetHuaWeiPara", &MyADManager::SetHuaWeiPara);
  add("SetCountry", &MyADManager::SetCountry);
  add("VivoLoginEnd", &MyADManager::VivoLoginEnd);
  add("onOpenSuccess", &MyADManager::onOpenSuccess);
  add("onOpenFail", &MyADManager::onOpenFail);
  add("onOpenEnd", &MyADManager::onOpenEnd);
  add("CloseBanner", &MyADManager::CloseBanner);
  add("HideBanner", static_cast<Fn>(&MyADManager::HideBanner));
  add("HuaWeiInterFinish", &MyADManager::HuaWeiInterFinish);
  add("getBannerHeight", &MyADManager::getBannerHeight);
  add("RewardSuccess", &MyADManager::RewardSuccess);
  add("RewardFailed", &MyADManager::RewardFailed);
  add("RewardFailed_TopOn", &MyADManager::RewardFailed_TopOn);
  add("PingBiReward", &MyADManager::PingBiReward);
  add("ADInterIsReady", &MyADManager::ADInterIsReady);
  add("RewardFinish", &MyADManager::RewardFinish);
  add("RewardClose", &MyADManager::RewardClose);
  add("onNativeSuccess", &MyADManager::onNativeSuccess);
  add("onNativeClose", &MyADManager::onNativeClose);
  add("CloseMusic", &MyADManager::CloseMusic);
  add("OpenMusic", &MyADManager::OpenMusic);
  add("HideAD", &MyADManager::HideAD);
  PluginBridge::RegisterHandlers(this, std::move(table));
}

// Delayed steps go through the delayed-call service, so a scene load cancels them.
void MyADManager::Later(float delay, std::function<void(MyADManager&)> action) {
  MySuperInvoke::Run(this, delay, [this, action = std::move(action)] {
    action(*this);
  });
}

// ---- start-up ----

void MyADManager::Init() {
  // Once per run, whichever path asks first.
  if (initDone_) return;
  initDone_ = true;
  Log::Info("Init MyADManager");
  if (IsGuoNei()) {
    Log::Info("Init GuoNei");
    if (LoadingAnim* bar = LoadingAnim::Instance()) bar->GetObject()->SetActive(false);
    GetHuaWeiPara();
    GetAppList();
    isPlaying = true;
    return;
  }
  if (aDType == ADType::Google) {
    Log::Info("Init Google");
    ShowOpenAD();
    Later(0.1f, [](MyADManager& m) { m.ShowBanner(); });
    GetHuaWeiPara();
    GetAppList();
    Later(1, [](MyADManager& m) { m.isFirstStart = false; });
  } else if (aDType == ADType::HonorHaiWai) {
    Log::Info("Init HonorHaiWai");
    ShowOpenAD();
    GetHuaWeiPara();
    GetAppList();
    Later(1, [](MyADManager& m) { m.isFirstStart = false; });
  }
}

void MyADManager::HonorInitEnd() {
  if (!isFirstStart) return;
  isFirstStart = false;
  if (aDType == ADType::Vivo) {
    if (isVivoJuHe) {
      VivoLoginEnd("");
    } else {
      Later(Clock::TimeScale() * 0.5f, [](MyADManager& m) { m.VivoLoginEnd(""); });
      Plugin("initLogin");
    }
    return;
  }
  // Oppo asks for its permission dialog once; start-up goes on half a second after the request.
  bool dialogAsked = false;
  if (aDType == ADType::Oppo) {
    dialogAsked = !KeyValueStore::HasKey(kQuanXian);
    ShowAuthority();
    if (isOppoGame) {
      if (dialogAsked) Later(0.5f, [](MyADManager& m) { m.ADInitStart(); });
      else ADInitStart();
      return;
    }
  }
  if (!IsGuanBiQuanXian && !KeyValueStore::HasKey(kGetQuanXian)) {
    if (aDType == ADType::Honor && isHuoQuQuanXian) {
      Plugin("GetQuanXian");
      Log::Info("获取权限");
      KeyValueStore::SetInt(kGetQuanXian, 1);
    } else {
      Log::Info("不获取权限");
    }
  }
  if (dialogAsked) Later(0.5f, [](MyADManager& m) { m.ADInitStart(); });
  else ADInitStart();
}

void MyADManager::ADInitStart() {
  if (adInitStarted_) return;
  adInitStarted_ = true;
  Plugin("UMengStart");
  const MyAppLanguageType language = MyAppLanguage::Instance()->Get();
  if (language == MyAppLanguageType::Chinese) FCM_Language("cn");
  else if (language == MyAppLanguageType::English) FCM_Language("en");
  Later(0.2f, [](MyADManager& m) {
    m.Init();
    m.Later(0.1f, [](MyADManager& mm) { mm.ShowOpenAD(); });
  });
}

void MyADManager::ShowAuthority() {
  if (KeyValueStore::HasKey(kQuanXian)) return;
  Plugin("showAuthority");
  KeyValueStore::SetInt(kQuanXian, 1);
}

void MyADManager::ShowOpenAD() {
  if (openShown_) return;
  openShown_ = true;
  Log::Info("ADS ShowOpenAD");
  Plugin("showOpen");
}

void MyADManager::GetHuaWeiPara() {
  Log::Info("ADS GetHuaWeiPara");
  Plugin("GetPara");
}

void MyADManager::GetAppList() {
  if (aDType == ADType::Google) {
    SetAppList("");
    return;
  }
  Plugin("GetAppList");
}

void MyADManager::GetCountry() {
  Log::Info("ADS GetCountry");
  Plugin("GetCountry");
}

void MyADManager::FCM_Language(const std::string& pStr) {
  Plugin(pStr == "cn" ? "ChangeLanguage_cn" : "ChangeLanguage_en");
}

// ---- pass-throughs ----

void MyADManager::YinSi() { Plugin("ShowYinSi"); }
void MyADManager::FCM() { Plugin("ShowZfcmJiSuan"); }

void MyADManager::MoreGame() {
  if (aDType == ADType::Oppo && isOppoGame) Plugin("MoreGameBtnClick");
}

void MyADManager::VivoExit() {
  Log::Info("onVivoExitDialog");
  Plugin("onVivoExitDialog");
}

void MyADManager::AddFirebaseInfo(const std::string& text) {
  if (aDType == ADType::Google) Plugin("addFirebaseInfo", text);
}

void MyADManager::AddFirebaseLevel(int level) {
  if (aDType == ADType::Google) Plugin("addFirebaseLevel", std::to_string(level));
}

// Links come from the studio's servers: only store pages and package names reach the plug-in.
void MyADManager::ShowNewGame(const std::string& url) {
  Log::Info("ADS ShowNewGame");
  if (!StudioLinks::IsStoreLink(url)) {
    Log::Warning("ADS ShowNewGame: link refused (not https, market: or a package name)");
    return;
  }
  Plugin("onApp", url);
}

void MyADManager::DownloadNewGame(const std::string& url) {
  Log::Info("ADS DownloadNewGame");
  if (!StudioLinks::IsStoreLink(url)) {
    Log::Warning("ADS DownloadNewGame: link refused (not https, market: or a package name)");
    return;
  }
  Plugin("onDownApp", url);
}

void MyADManager::ShowSplashView() { Plugin("ShowSplash"); }
void MyADManager::ShowOpenBackAD() { Plugin("showOpenBack"); }
void MyADManager::ClearSave() { KeyValueStore::DeleteAll(); }

void MyADManager::VivoGameSet() {
  aDType = ADType::Vivo;
  isVivoJuHe = false;
  IsAutoPassLoading = true;
  if (!ShellPeers::Get().setPrivacyPolicyInUse || !ShellPeers::Get().setPrivacyPolicyInUse(false))
    Log::Error("缺失 PrivacyPolicyView");
}

void MyADManager::EditorInit() {
  if (IsGuoNei()) {
    if (LoadingAnim* bar = LoadingAnim::Instance()) bar->GetObject()->SetActive(false);
    SetAppList("");
    SetRewardIsStandBY(true);
    SetInterIsStandBY(true);
  } else if (aDType == ADType::Google || aDType == ADType::HonorHaiWai) {
    SetHuaWeiPara("0|" + Device::PackageId());
    SetCountry("US");
    SetAppList("");
  }
}

void MyADManager::StaticShowReviewIOS() { KeyValueStore::SetInt(kReviewIOS, KeyValueStore::GetInt(kReviewIOS, 0) + 1); }

int MyADManager::ReviewIOSJiShu() const { return KeyValueStore::GetInt(kReviewIOS, 0); }

// ---- start-up callbacks ----

void MyADManager::SetAppList(const std::string& value) {
  // Counted only: the names themselves stay on the device.
  Log::Info("ADS Java触发 SetAppList " + std::to_string(Split(value, ",", false).size()) + " packages");
  ToStartCanvases("SetAppList", [&](StartCanvasPeer& c) { c.SetAppList(value); });
}

void MyADManager::SetHuaWeiPara(const std::string& value) {
  Log::Info("ADS Java触发 SetHuaWeiPara:" + value);
  ToStartCanvases("SetHuaWeiPara", [&](StartCanvasPeer& c) { c.SetPara(value); });
}

void MyADManager::SetCountry(const std::string& value) {
  Log::Info("ADS Java触发 SetCountry:" + value);
  if (StartCanvasPeer* overseas = ShellPeers::OverseasCanvas()) overseas->SetCountry(value, true);
  else Log::Info("ADS SetCountry: no overseas start canvas");
}

void MyADManager::VivoLoginEnd(const std::string&) {
  if (isHuoQuQuanXian) ShowAuthority();
  Clock::SetTimeScale(1);
  ADInitStart();
}

void MyADManager::onOpenSuccess(const std::string&) { Log::Info("ADS Java触发 onOpenSuccess"); }
void MyADManager::onOpenFail(const std::string&) { Log::Info("ADS Java触发 onOpenFail"); }
void MyADManager::onOpenEnd(const std::string&) { Log::Info("ADS Java触发 onOpenEnd"); }

void MyADManager::CloseMusic() {
  Audio::SetMusicVolume(0);
  Audio::SetMusicOn(false);
}

void MyADManager::OpenMusic() {
  Audio::SetMusicVolume(1);
  Audio::SetMusicOn(true);
}

void MyADManager::HideAD() { IsHideAllAD = true; }

// ---- interstitials ----

bool MyADManager::PassInterGate() {
  if (IsHideAllAD) return false;
  const double now = Now();
  if (!(now > lastAdmobInterShowTime + InterIntervalTime())) return false;
  // Stamped even when a later test drops the request.
  lastAdmobInterShowTime = now;
  return true;
}

bool MyADManager::BlockedByReviewOrNative() const { return IsReviewShowing() || isNativeADShowing; }

bool MyADManager::GoogleNativeScene() const {
  return aDType == ADType::Google && Contains(theNamesShowNativeAD, ActiveLower());
}

bool MyADManager::CountedChoiceIsFirst() {
  const int n = KeyValueStore::GetInt(kShowADTime, 0);
  KeyValueStore::SetInt(kShowADTime, n + 1);
  return (n + 1) % 5 != 0;
}

bool MyADManager::PassTimeOver() {
  const double now = Now();
  if (!(now - lastADTime > targetADTime)) return false;
  lastADTime = now;
  return true;
}

void MyADManager::ShowAdmobInterstitial() {
  if (!PassInterGate()) return;
  if (BlockedByReviewOrNative()) return;
  IsInterStandBY = false;
  Log::Info("ADS ShowAdmobInterstitial");
  Plugin("ShowAdmobInterstitial");
}

void MyADManager::ShowChartBoostInterstitial() {
  if (!PassInterGate()) return;
  if (aDType == ADType::Oppo || BlockedByReviewOrNative() || GoogleNativeScene()) return;
  IsInterStandBY = false;
  Log::Info("ADS ShowChartBoostInterstitial ");
  Plugin("ShowChartBoostInterstitial");
}

void MyADManager::ShowJuHeInterstitial() {
  if (!PassInterGate()) return;
  if (BlockedByReviewOrNative() || GoogleNativeScene()) return;
  Log::Info("ADS ShowInterstitialJuHe");
  Plugin("ShowInterstitialJuHe");
}

void MyADManager::ShowAdmobInterstitial2() {
  if (!PassInterGate()) return;
  IsInterStandBY = false;
  Plugin("ShowAdmobInterstitial");
}

void MyADManager::ShowInterstitial() { ShowADWhenTimeOver(); }

void MyADManager::ShowADWhenTimeOver() {
  Log::Info("ShowADWhenTimeOver,4次admob,1次cb");
  if (!PassTimeOver()) return;
  if (CountedChoiceIsFirst()) {
    Log::Info("ShowADWhenTimeOver,admob");
    ShowAdmobInterstitial();
  } else {
    Log::Info("ShowADWhenTimeOver,1次cb");
    ShowChartBoostInterstitial();
  }
}

bool MyADManager::ShowADWhenTimeOver_guoNei() {
  if (!PassTimeOver()) return false;
  if (CountedChoiceIsFirst()) ShowAdmobInterstitial();
  else ShellPeers::ShowRecommendedGames();
  return true;
}

bool MyADManager::ShowADWhenTimeOver_Oppo() {
  if (!PassTimeOver()) return false;
  ShowAdmobInterstitial();
  return true;
}

bool MyADManager::ShowADWhenTimeOver_haiWai() {
  if (!PassTimeOver()) return false;
  if (CountedChoiceIsFirst()) ShowAdmobInterstitial();
  else ShellPeers::ShowStudioInterstitial();
  return true;
}

void MyADManager::ResetTimeOver() { lastADTime = Now(); }

void MyADManager::IsInterReady() { Plugin("IsInterViewReady"); }

void MyADManager::StaticShowAdmobInterstitial() {
  MyADManager* m = Instance();
  if (!m) return;
  Log::Info("谷歌广告");
  m->ShowAdmobInterstitial();
}

void MyADManager::StaticShowJuHeInterstitial() {
  MyADManager* m = Instance();
  if (!m) return;
  Log::Info("聚合广告");
  m->ShowJuHeInterstitial();
}

void MyADManager::StaticShowChartBoostInterstitial() {
  MyADManager* m = Instance();
  if (!m) return;
  Log::Info("CB广告");
  m->ShowChartBoostInterstitial();
}

void MyADManager::StaticShowAdmobInterstitial2() {
  if (MyADManager* m = Instance()) m->ShowAdmobInterstitial2();
}

void MyADManager::StaticShowADWhenTimeOver() {
  MyADManager* m = Instance();
  if (!m) return;
  switch (m->aDType) {
    case ADType::Honor:
    case ADType::Vivo:
      m->ShowADWhenTimeOver_guoNei();
      break;
    case ADType::Oppo:
      m->ShowADWhenTimeOver_Oppo();
      break;
    case ADType::HonorHaiWai:
      m->ShowADWhenTimeOver_haiWai();
      break;
    default:
      m->ShowADWhenTimeOver();
      break;
  }
}

bool MyADManager::StaticShowADWhenTimeOver_guoNei() {
  MyADManager* m = Instance();
  return m && m->ShowADWhenTimeOver_guoNei();
}

bool MyADManager::StaticShowADWhenTimeOver_Oppo() {
  MyADManager* m = Instance();
  return m && m->ShowADWhenTimeOver_Oppo();
}

bool MyADManager::StaticShowADWhenTimeOver_haiWai() {
  MyADManager* m = Instance();
  return m && m->ShowADWhenTimeOver_haiWai();
}

void MyADManager::StaticResetTimeOver() {
  if (MyADManager* m = Instance()) m->ResetTimeOver();
}

// ---- scene-load hooks ----

void MyADManager::OnSceneLoadStart(const std::string& sceneName) {
  MyADManager* m = Instance();
  if (!m) return;
  StaticHideBanner();
  const std::string s = ToLowerAscii(sceneName);
  if (m->isStandbyShowInterAD) {
    m->isStandbyShowInterAD = false;
    StaticShowAdmobInterstitial();
    return;
  }
  switch (m->aDType) {
    case ADType::Oppo:
    case ADType::Vivo: {
      const auto& list = m->aDType == ADType::Oppo ? m->sceneNameList_Inter_oppo : m->sceneNameList_Inter_vivo;
      if (Contains(m->theNamesShowNativeAD, s) || !Contains(list, s)) return;
      StaticShowAdmobInterstitial();
      return;
    }
    case ADType::Honor: {
      if (Contains(m->theNamesShowNativeAD, s)) return;
      const bool admob = Contains(m->sceneNameList_Inter_honor, s);
      const bool juHe = Contains(m->sceneNameList_InterJuhe_honor, s);
      if (admob && juHe) {
        if (m->CountedChoiceIsFirst()) StaticShowAdmobInterstitial();
        else StaticShowJuHeInterstitial();
      } else if (admob) {
        StaticShowAdmobInterstitial();
      } else if (juHe) {
        StaticShowJuHeInterstitial();
      }
      return;
    }
    case ADType::Google:
    case ADType::HonorHaiWai:
      Log::Info("OnSceneLoadStart:" + Scenes::ActiveSceneName());
      return;
    default:
      StaticShowADWhenTimeOver();
      return;
  }
}

void MyADManager::OnSceneLoadEnd() {
  MyADManager* m = Instance();
  if (!m) return;
  const std::string active = Scenes::ActiveSceneName();
  m->AddFirebaseInfo("SceneLoadEnd:" + active);
  StaticCloseNative();
  if (m->aDType != ADType::HonorHaiWai) {
    StaticShowBanner();
    return;
  }
  const std::string s = ToLowerAscii(active);
  StartCanvasPeer* canvas = ShellPeers::OverseasCanvas();
  const bool quiet = (canvas && Contains(canvas->NoBannerScenes(), s)) || Contains(m->theNamesShowNativeAD, s);
  if (m->HaiWaiInterADShowType == 0) {
    if (canvas && Contains(canvas->ShowDHADScenes(), s)) MySuperInvoke::Run(0.6f, [] { ShellPeers::ShowStudioInterstitial(); });
    else if (!quiet) StaticShowAdmobInterstitial();
    return;
  }
  if (quiet) return;
  if (StaticShowADWhenTimeOver_haiWai()) return;
  StaticShowBanner();
}

// ---- banner ----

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
  if (aDType == ADType::Honor && Now() < bannerCloseTime() + 60) return;
  MyADBannerManager::Instance();  // listening before the events go out
  MyADEvent::ShowBanner();
  MyADEvent::UpdateHeight();
  Plugin("ShowBanner");
}

void MyADManager::HideBanner() {
  MyADEvent::HideBanner();
  MyADEvent::UpdateHeight();
  Plugin("HideBanner");
}

void MyADManager::CloseBanner(const std::string&) {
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
  if (px <= 0 || px > Screen::Height()) {
    Log::Warning("ADS getBannerHeight: out of range: " + std::to_string(px));
    return;
  }
  SceneObject* root = GetObject();
  while (root->Parent()) root = root->Parent();
  UIRect* rect = root->GetRect();
  if (!root->GetComponent<CanvasScaler>() || !rect) {
    Log::Info("ADS Java触发 getBannerHeight CanvasScaler is null");
    return;
  }
  const float h = rect->Height() / static_cast<float>(Screen::Height()) * static_cast<float>(px);
  const int iHeight = static_cast<int>(std::nearbyint(h));  // halves to the even neighbour
  Log::Info("ADS Java触发 getBannerHeight iHeight:" + std::to_string(iHeight));
  MyADBannerManager::Instance()->SetBannerHeight(iHeight);
}

// ---- rewarded video ----

void MyADManager::StaticShowRewardVideo(std::function<void()> finishAction, std::function<void()> closeAction,
                                        const Object* owner) {
  if (MyADManager* m = Instance())
    m->ShowRewardVideo(RewardAction(std::move(finishAction), owner), RewardAction(std::move(closeAction), owner));
}

void MyADManager::ShowRewardVideo(RewardAction finishAction, RewardAction closeAction) {
  if (IsHideAllAD) {
    finishAction.Run();
    return;
  }
  Log::Info(std::string("ADS RewardIsStandBY = ") + (IsRewardStandBY ? "True" : "False"));
  if (!LimitExec::Instance()->IsUsable("ShowRewardVideo", 1, this)) return;
  bool ready = false;
  switch (aDType) {
    case ADType::Vivo:
      ready = !isVivoJuHe || IsRewardStandBY;
      break;
    case ADType::HonorHaiWai:
      ready = true;
      break;
    case ADType::Honor:
      ready = IsRewardStandBY || IsInterStandBY;
      break;
    default:
      ready = IsRewardStandBY;
      break;
  }
  if (!ready) {
    ShellPeers::ShowMissRewardView();
    Plugin("IsRewardVideoReady");
    return;
  }
  IsRewardStandBY = false;
  mFinishAction() = std::move(finishAction);
  mCloseAction() = std::move(closeAction);
  Plugin("ShowRewardVideo");
  Log::Info("增加两个callBack");
  if (aDType != ADType::Honor) {
    WaitView::Instance()->Show();
    // The manager's own call: scene loads leave it alone.
    CallLater("WaitViewHide", 2);
  }
}

void MyADManager::WaitViewHide() { WaitView::Instance()->Hide(); }

void MyADManager::SetRewardIsStandBY(bool value) {
  IsRewardStandBY = value;
  if (value) rewardIsStandBYTime = Now();
}

void MyADManager::SetInterIsStandBY(bool value) { IsInterStandBY = value; }

void MyADManager::TestRewardSuccess() { RewardSuccess(""); }

void MyADManager::TestRewardNotReady() {
  IsRewardStandBY = false;
  ShellPeers::RefreshAllRewards();
}

void MyADManager::TestPingBiReward() { PingBiReward(""); }

void MyADManager::RewardSuccess(const std::string&) {
  Log::Info("ADS Java触发 RewardSuccess");
  if (IsRewardStandBY) return;
  IsRewardStandBY = true;
  rewardIsStandBYTime = Now();
  if (IsHideReward()) ShellPeers::RefreshAllRewards();
}

void MyADManager::RewardFailed(const std::string&) {
  Log::Info("ADS Java触发 RewardFailed");
  ShellPeers::ShowMissRewardView();
}

void MyADManager::RewardFailed_TopOn(const std::string&) {
  Log::Info("ADS Java触发 RewardFailed_TopOn:IsHideReward=true");
  isHideReward = true;
}

void MyADManager::PingBiReward(const std::string&) {
  hideRewardADList.push_back(aDType);
  IsRewardStandBY = false;
  ShellPeers::RefreshAllRewards();
}

void MyADManager::ADInterIsReady(const std::string&) {
  Log::Info("ADS Java触发 ADInterIsReady");
  IsInterStandBY = true;
}

// Each video's actions run once: taken out before they run, so a repeated or late report grants nothing.
void MyADManager::RewardFinish(const std::string&) {
  WaitView::Instance()->Hide();
  ShellPeers::HideMissRewardView();
  Log::Info("ADS Java触发 激励成功 RewardFinish");
  RewardAction finish = std::exchange(mFinishAction(), {});
  RewardAction close = std::exchange(mCloseAction(), {});
  finish.Run();
  close.Run();
}

void MyADManager::RewardClose(const std::string&) {
  WaitView::Instance()->Hide();
  ShellPeers::HideMissRewardView();
  Log::Info("ADS Java触发 激励未成功 RewardClose");
  mFinishAction() = {};
  RewardAction close = std::exchange(mCloseAction(), {});
  close.Run();
}

// ---- native ads and review ----

void MyADManager::StaticShowNative() {
  if (MyADManager* m = Instance()) m->ShowNative();
}

// Editions that show native ads between scenes always close; any other closes the one it opened,
// so an ad opened on the way back to the map never stays up.
void MyADManager::StaticCloseNative() {
  MyADManager* m = Instance();
  if (!m) return;
  if (IsNativeADDisplayed() || m->isNativeADShowing) m->closeNative();
}

void MyADManager::ShowNative() {
  if (IsHideAllAD) return;
  isNativeADShowing = true;
  isNativeADReady = false;
  Plugin("showNative");
}

void MyADManager::closeNative() {
  isNativeADShowing = false;
  Plugin("closeNative");
}

void MyADManager::IsNativeReady() {
  Log::Info("ADS Java触发 IsNativeReady");
  Plugin("IsNativeReady");
}

void MyADManager::onNativeSuccess(const std::string&) {
  Log::Info("ADS Java触发 onNativeSuccess");
  isNativeADReady = true;
}

void MyADManager::onNativeClose(const std::string&) {
  Log::Info("ADS Java触发 onNativeClose");
  isNativeADShowing = false;
}

void MyADManager::StaticShowReview() {
  MyADManager* m = Instance();
  if (!m || m->aDType != ADType::Google) return;
  if (m->ReviewTime > 0) return;
  Log::Info("ShowReview");
  m->reviewRequestTime = Now();
  ++m->ReviewTime;
  Plugin("showReview");
}

void MyADManager::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  using M = MyADManager;
  r.EnumType<ADType>("ADType", {{"All", -1}, {"Google", 0}, {"Tencent", 1}, {"Honor", 2}, {"HonorHaiWai", 3},
                                {"Oppo", 4}, {"Vivo", 5}});
  r.EnumType<CompanyType>("CompanyType", {{"Quorrin", 0}, {"Tavelock", 1}, {"Brisonel", 2}, {"all", 3}});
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
}
