/*
 * Holds the manager's life cycle, its edition tests and its registration. OnCreated decides which
 * manager is the one of the run, registers the plug-in's handlers and only then calls the plug-in;
 * OnFirstFrame starts the overseas editions, and OnFrame watches the age of a waiting video and a
 * five-finger hold. The kept manager lives in PublishingState, where Instance and the static tests
 * find it, so callers must expect null before the first one is created.
 */
#include "src/publishing/MyADManager.h"

#include <type_traits>
#include <utility>

#include "engine/device/PluginBridge.h"
#include "engine/input/Input.h"
#include "engine/time/Clock.h"
#include "src/core/MyAppLanguage.h"
#include "src/core/MySuperInvoke.h"
#include "src/publishing/MyADManagerShared.h"
#include "src/publishing/PublishingState.h"

using namespace ad_manager;

// ---- tests of the edition ----

bool MyADManager::IsGuoNei() const { return Contains(guoNeiList, aDType); }

// Tells whether the edition is one that uses native ads, not whether one is on screen;
// isNativeADShowing is the separate flag for that.
bool MyADManager::IsNativeADDisplayed() {
  MyADManager* m = Instance();
  if (!m) return false;
  return Contains(m->showNativeADList, m->aDType);
}

// Three separate grounds hide the reward: the edition is in hideRewardADList, it is Vivo with
// isVivoJuHe, or isHideReward is set. Without a manager the answer is false.
bool MyADManager::IsHideReward() {
  MyADManager* m = Instance();
  if (!m) return false;
  return Contains(m->hideRewardADList, m->aDType) || (m->aDType == ADType::Vivo && m->isVivoJuHe) || m->isHideReward;
}

// reviewRequestTime starts at minus infinity, so this is false until a review is asked for; a
// start of 0 would make it true for the first 5 s of the run. Asked for at 100, it holds until
// just before 105.
bool MyADManager::IsReviewShowing() const { return Now() < reviewRequestTime + 5; }

float MyADManager::InterIntervalTime() const {
  // The limit belongs to the early gap: with the default fields, 40 at 120 s exactly and 15 after
  // it.
  return static_cast<float>(Now() <= 120 ? InterIntervalTime1 : InterIntervalTime2);
}

// ---- lifecycle ----

void MyADManager::OnCreated() {
  Ref<MyADManager>& kept = PublishingState::Get().adManager;
  MyADManager* other = kept.Get();
  if (other && other != this) {
    // OnFirstFrame and OnFrame test this flag, so a second manager does no work there. The early
    // return also keeps it from replacing the first in PublishingState and from registering
    // handlers of its own.
    duplicate_ = true;
    Destroy(GetObject());
    return;
  }
  kept.Reset(this);
  KeepAcrossScenes(GetObject());
  // Comes before the calls to the plug-in, so that an answer finds its handler in place.
  RegisterCallbacks();
  if (aDType == ADType::Google || aDType == ADType::HonorHaiWai) {
    MyAppLanguage* language = MyAppLanguage::Instance();
    // English is only the default; a language that already has a key is left alone.
    if (!language->HasKey()) language->Set(MyAppLanguageType::English);
    // Google gets a fixed country, whereas HonorHaiWai goes through GetCountry.
    if (aDType == ADType::Google) SetCountry("US");
    else GetCountry();
  }
  Plugin("IsBannerReady");
}

void MyADManager::OnFirstFrame() {
  if (duplicate_) return;
  // The loop takes pointers and references, so the fields themselves are lowered. A scene name
  // must be lower case too to match them exactly.
  for (auto* list : {&sceneNameList_Inter_vivo, &sceneNameList_Inter_oppo, &sceneNameList_Inter_honor,
                     &sceneNameList_InterJuhe_honor})
    for (auto& s : *list) s = ToLowerAscii(s);
  Log::Info("MyADManager Start ");
  // Domestic editions are not started here; Init is also registered below, so a scene can call it.
  if (!IsGuoNei()) Init();
}

void MyADManager::OnFrame() {
  if (duplicate_) return;
  if (Input::GetKeyDown(KeyCode::W)) Clock::SetTimeScale(10);
  else if (Input::GetKeyDown(KeyCode::S)) Clock::SetTimeScale(1);

  // A video that has stood by for over 480 s is given up and a reload asked for: marked at 100, it
  // goes at the first frame after 580. Clearing the flag keeps the next frame from asking again.
  if (aDType == ADType::Honor && isPlaying && IsRewardStandBY && Now() > rewardIsStandBYTime + 480) {
    IsRewardStandBY = false;
    rewardIsStandBYTime = Now();
    Plugin("RewardReload");
  }

  // Exactly five touches count; four or six reset the timer. After 5 s of summed frame time a
  // video is asked for without any actions, and the timer restarts, so holding on asks again 5 s
  // later.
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

// Uses the same key, this, under which RegisterCallbacks filed the handlers.
void MyADManager::OnDestroyed() { PluginBridge::UnregisterHandlers(this); }

MyADManager* MyADManager::Instance() { return PublishingState::Get().adManager.Get(); }
// This and the two accessors below return references, so callers assign straight into the run-wide
// state.
double& MyADManager::bannerCloseTime() { return PublishingState::Get().bannerCloseTime; }
RewardAction& MyADManager::mFinishAction() { return PublishingState::Get().mFinishAction; }
RewardAction& MyADManager::mCloseAction() { return PublishingState::Get().mCloseAction; }

// A fixed table: the plug-in reaches these names and no other method.
void MyADManager::RegisterCallbacks() {
  using Fn = void (MyADManager::*)(const std::string&);
  PluginHandlers table;
  // fn takes the callback's text, or nothing.
  auto add = [&](const char* name, auto fn) {
    // Each handler holds a Ref and looks the manager up when called, so a callback that arrives
    // after the manager is gone is dropped.
    Ref<MyADManager> self(this);
    table.emplace_back(name, [self, fn](const std::string& text) {
      MyADManager* m = self.Get();
      if (!m) return;
      // Settled at compile time for each method: those without a parameter, such as CloseMusic,
      // are called and the text is ignored.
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
  // HideBanner is overloaded, and the cast picks the version that takes text; without it the type
  // of fn could not be deduced.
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
  // The table is moved away here, so new entries must be added above.
  PluginBridge::RegisterHandlers(this, std::move(table));
}

// Delayed steps go through the delayed-call service, so a scene load cancels them.
void MyADManager::Later(float delay, std::function<void(MyADManager&)> action) {
  // The action is moved into the closure because it runs after Later has returned.
  MySuperInvoke::Run(this, delay, [this, action = std::move(action)] {
    action(*this);
  });
}

// Scenes refer to these fields and methods by their strings, so a renamed string loses its
// binding. Run-time state such as isPlaying and touchTime is left out.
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
