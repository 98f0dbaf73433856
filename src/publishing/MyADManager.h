#pragma once
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "src/core/EngineUse.h"
#include "src/publishing/ADType.h"

// One action of a rewarded video. It runs at most once per video, and not at all once the object
// it was given with is gone (the button that asked, destroyed with its scene).
class RewardAction {
 public:
  RewardAction() = default;
  RewardAction(std::function<void()> fn, const Object* owner = nullptr);  // NOLINT(google-explicit-constructor)
  explicit operator bool() const { return static_cast<bool>(fn_); }
  void Run() const;

 private:
  std::function<void()> fn_;
  std::weak_ptr<const Object> owner_;
  bool hasOwner_ = false;
};

// The hub of the publishing shell: the edition and brand, start-up with the studio's plug-in, the
// handlers of the plug-in's callbacks, and the rules by which banners, interstitials, rewarded
// videos, native ads and the review are asked for. One per run: it keeps its object across scene
// changes, and a later one destroys its own object. Defined one part a file: MyADManager.cpp (its
// life, the handler table, registration) and MyADManager<Part>.cpp beside it.
class MyADManager : public Component {
 public:
  // Set in the start scene.
  ADType aDType = ADType::Google;
  CompanyType companyType = CompanyType::Tavelock;
  std::string StartSceneName = "Start";
  std::string MapSceneName = "Map";
  int InterIntervalTime1 = 40;  // least gap between interstitials while the game time is at most 120 s
  int InterIntervalTime2 = 15;  // the same afterwards
  bool isVivoJuHe = true;
  bool isOppoGame = true;
  bool IsGuanBiQuanXian = false;
  bool isSkipFirstNativeAD = false;
  bool isSkipAllNativeAD = false;
  bool IsHideAllAD = false;
  bool IsAutoPassLoading = true;
  bool IsPingBiMoreGame = false;
  std::vector<std::string> sceneNameList_Inter_honor;
  std::vector<std::string> sceneNameList_InterJuhe_honor;
  std::vector<std::string> sceneNameList_Inter_oppo;
  std::vector<std::string> sceneNameList_Inter_vivo;
  std::vector<std::string> theNamesShowNativeAD{"map", "ditu", "地图"};
  std::vector<std::string> theNamesShowReview{""};
  bool isStandbyShowInterAD = false;
  int HaiWaiInterADShowType = 0;

  // Edition sets.
  const std::vector<ADType> guoNeiList{ADType::Honor, ADType::Oppo, ADType::Vivo};
  const std::vector<ADType> showNativeADList{ADType::Google, ADType::Honor, ADType::HonorHaiWai};
  std::vector<ADType> hideRewardADList{ADType::Honor};  // grown by PingBiReward

  // Run-time state; times are game time in seconds. The shared ones live for the run (PublishingState).
  static double& bannerCloseTime();
  static RewardAction& mFinishAction();
  static RewardAction& mCloseAction();
  bool isFirstStart = true;
  bool isPlaying = false;
  bool isHuoQuQuanXian = false;
  double lastADTime = 0;
  double targetADTime = 10;
  double lastAdmobInterShowTime = 0;
  bool IsRewardStandBY = false;
  double rewardIsStandBYTime = 0;
  bool IsInterStandBY = false;
  bool isHideReward = false;
  bool isNativeADShowing = false;
  bool isNativeADReady = false;
  int ReviewTime = 0;
  double reviewRequestTime = -std::numeric_limits<double>::infinity();
  double touchTime = 0;

  static MyADManager* Instance();

  bool IsGuoNei() const;
  static bool IsNativeADDisplayed();
  static bool IsHideReward();
  // The review counts as up for 5 s after it was asked for.
  bool IsReviewShowing() const;
  float InterIntervalTime() const;

  // Start-up.
  void Init();
  void HonorInitEnd();
  void ADInitStart();
  void ShowAuthority();
  void ShowOpenAD();
  void GetHuaWeiPara();
  void GetAppList();
  void GetCountry();
  void FCM_Language(const std::string& pStr);

  // Pass-throughs to the plug-in.
  void YinSi();
  void FCM();
  void MoreGame();
  void VivoExit();
  void AddFirebaseInfo(const std::string& text);
  void AddFirebaseLevel(int level);
  static void ShowNewGame(const std::string& url);
  static void DownloadNewGame(const std::string& url);
  static void StaticRateUs() {}
  static void StaticRateUsWithAlert() {}
  void ShowSplashView();
  void ShowOpenBackAD();
  void ClearSave();
  void VivoGameSet();
  void EditorInit();
  static void StaticShowReviewIOS();
  int ReviewIOSJiShu() const;

  // Interstitials.
  static void StaticShowAdmobInterstitial();
  static void StaticShowJuHeInterstitial();
  static void StaticShowChartBoostInterstitial();
  static void StaticShowAdmobInterstitial2();
  static void StaticShowADWhenTimeOver();
  static bool StaticShowADWhenTimeOver_guoNei();
  static bool StaticShowADWhenTimeOver_Oppo();
  static bool StaticShowADWhenTimeOver_haiWai();
  static void StaticResetTimeOver();
  void ShowAdmobInterstitial();
  void ShowChartBoostInterstitial();
  void ShowJuHeInterstitial();
  void ShowAdmobInterstitial2();
  void ShowInterstitial();
  void ShowADWhenTimeOver();
  bool ShowADWhenTimeOver_guoNei();
  bool ShowADWhenTimeOver_Oppo();
  bool ShowADWhenTimeOver_haiWai();
  void ResetTimeOver();
  void IsInterReady();

  // The scene loader's hooks.
  static void OnSceneLoadStart(const std::string& sceneName);
  static void OnSceneLoadEnd();

  // Banner.
  static void StaticShowBanner();
  static void StaticHideBanner();
  // The banner itself, without the scene and dialog checks of StaticShowBanner.
  void ShowBanner();
  void HideBanner();

  // Rewarded video; owner, when given, must still live when an action is due.
  static void StaticShowRewardVideo(std::function<void()> finishAction = {}, std::function<void()> closeAction = {},
                                    const Object* owner = nullptr);
  void ShowRewardVideo(RewardAction finishAction, RewardAction closeAction);
  void WaitViewHide();
  void SetRewardIsStandBY(bool value);
  void SetInterIsStandBY(bool value);
  bool NextRewardIsInterView() const { return false; }
  void TestRewardSuccess();
  void TestRewardNotReady();
  void TestPingBiReward();

  // Native ads and review.
  static void StaticShowNative();
  static void StaticCloseNative();
  static void StaticShowReview();
  void ShowNative();
  void closeNative();
  void IsNativeReady();

  // Callbacks of the plug-in (reached through the bridge's handler table only).
  void SetAppList(const std::string& value);
  void SetHuaWeiPara(const std::string& value);
  void SetCountry(const std::string& value);
  void VivoLoginEnd(const std::string& value);
  void onOpenSuccess(const std::string& value);
  void onOpenFail(const std::string& value);
  void onOpenEnd(const std::string& value);
  void CloseMusic();
  void OpenMusic();
  void HideAD();
  void CloseBanner(const std::string& value);
  void HideBanner(const std::string& value);
  void HuaWeiInterFinish(const std::string& value);
  void getBannerHeight(const std::string& height);
  void RewardSuccess(const std::string& value);
  void RewardFailed(const std::string& value);
  void RewardFailed_TopOn(const std::string& value);
  void PingBiReward(const std::string& value);
  void ADInterIsReady(const std::string& value);
  void RewardFinish(const std::string& value);
  void RewardClose(const std::string& value);
  void onNativeSuccess(const std::string& value);
  void onNativeClose(const std::string& value);

  void OnCreated() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroyed() override;

  static void Register();

 private:
  void RegisterCallbacks();
  void Later(float delay, std::function<void(MyADManager&)> action);
  bool PassInterGate();
  bool PassTimeOver();
  // The counted choice: true for the first kind (4 of 5), false for the second; always counts.
  bool CountedChoiceIsFirst();
  bool BlockedByReviewOrNative() const;
  bool GoogleNativeScene() const;

  bool duplicate_ = false;
  bool initDone_ = false;
  bool adInitStarted_ = false;
  bool openShown_ = false;
};
