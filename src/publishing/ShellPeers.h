#pragma once
#include <functional>
#include <string>
#include <vector>

// What the ad manager needs of a start canvas (the domestic one or the overseas one). The start
// canvases implement it and hand themselves out through ShellPeers.
class StartCanvasPeer {
 public:
  virtual ~StartCanvasPeer() = default;
  // The installed packages, comma-separated.
  virtual void SetAppList(const std::string& appList) = 0;
  // The app's store parameters.
  virtual void SetPara(const std::string& value) = 0;
  // The two-letter country code; only the overseas canvas takes it.
  virtual void SetCountry(const std::string& value, bool withRefresh) {
    (void)value;
    (void)withRefresh;
  }
  virtual bool IsCanShowBanner() = 0;
  // Lower-case scene names with no banner, and those after whose load the studio's own
  // interstitial shows (the overseas canvas only).
  virtual const std::vector<std::string>& NoBannerScenes() const = 0;
  virtual const std::vector<std::string>& ShowDHADScenes() const {
    static const std::vector<std::string> none;
    return none;
  }
};

// The ad manager's peers in the later parts of the shell. Each part fills its hooks when its
// module installs (they are process-wide, like type registration); an empty hook, or a canvas hook
// answering none, means the peer is absent and the caller follows its rule for that.
struct ShellPeers {
  std::function<StartCanvasPeer*()> domesticCanvas;  // Canvas_Start_Honor.Instance
  std::function<StartCanvasPeer*()> overseasCanvas;  // Canvas_Start_Honor_overseas.Instance
  std::function<void()> showMissRewardView;          // MissRewardView.Show
  std::function<void()> hideMissRewardView;          // MissRewardView, hidden at once
  std::function<void()> refreshAllRewards;           // the rewarded-unlock event "RefreshAll"
  std::function<void()> showRecommendedGames;        // GameOverWithRecommendedGame.Show
  std::function<void()> showStudioInterstitial;      // DHInterAD.Show
  std::function<bool()> isOverseasExitShowing;       // ExitWithRecommendedGame_HonorOverseas is up
  // PrivacyPolicyView.isUsePrivacyPolicy := value; answers false when the scene has no such view.
  std::function<bool(bool)> setPrivacyPolicyInUse;
  std::function<bool()> sceneChangeUnderWay;  // MySceneLoader.ChangeUnderWay, filled by the scenes

  static ShellPeers& Get();

  // The calls, each answering or doing nothing while its peer is absent.
  static StartCanvasPeer* DomesticCanvas();
  static StartCanvasPeer* OverseasCanvas();
  static void ShowMissRewardView();
  static void HideMissRewardView();
  static void RefreshAllRewards();
  static void ShowRecommendedGames();
  static void ShowStudioInterstitial();
  static bool IsOverseasExitShowing();
  static bool SceneChangeUnderWay();
};
