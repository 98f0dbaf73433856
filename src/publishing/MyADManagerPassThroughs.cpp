// MyADManager's requests passed straight on to the plug-in (privacy, store pages, splash, analytics)
// and the set-ups of the editor and of the vivo edition.
#include <string>

#include "engine/device/Device.h"
#include "engine/store/KeyValueStore.h"
#include "src/publishing/LoadingAnim.h"
#include "src/publishing/MyADManager.h"
#include "src/publishing/MyADManagerShared.h"
#include "src/publishing/ShellPeers.h"
#include "src/publishing/StudioLinks.h"

using namespace ad_manager;

namespace {

constexpr const char* kReviewIOS = "ReviewIOSJiShu";

}  // namespace

void MyADManager::YinSi() { Plugin("ShowYinSi"); }
void MyADManager::FCM() { Plugin("ShowZfcmJiSuan"); }

void MyADManager::MoreGame() {
  if (aDType == ADType::Oppo && isOppoGame) Plugin("MoreGameBtnClick");
}

void MyADManager::VivoExit() {
  Log::Info("onVivoExitDialog");
  Plugin("onVivoExitDialog");
}

// The edition test sits here so that callers such as OnSceneLoadEnd can report without checking;
// other editions drop the text silently.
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
// Empties the whole store, including the interstitial count, the review count and the marks that
// permission was asked for, so ShowAuthority will ask again afterwards.
void MyADManager::ClearSave() { KeyValueStore::DeleteAll(); }

void MyADManager::VivoGameSet() {
  aDType = ADType::Vivo;
  // With this off, ShowRewardVideo counts Vivo's video as ready without a report, and HonorInitEnd
  // takes the initLogin path.
  isVivoJuHe = false;
  IsAutoPassLoading = true;
  // The first test keeps an unset hook from being called; an unset hook and one that returns false
  // end in the same log line.
  if (!ShellPeers::Get().setPrivacyPolicyInUse || !ShellPeers::Get().setPrivacyPolicyInUse(false))
    Log::Error("缺失 PrivacyPolicyView");
}

// Calls the plug-in's callbacks directly with fixed values, so the start canvases get their
// answers without the plug-in. Editions outside both branches get nothing.
void MyADManager::EditorInit() {
  if (IsGuoNei()) {
    if (LoadingAnim* bar = LoadingAnim::Instance()) bar->GetObject()->SetActive(false);
    SetAppList("");
    // Both flags are raised because Honor accepts either as ready, while the default case of
    // ShowRewardVideo needs the reward flag itself.
    SetRewardIsStandBY(true);
    SetInterIsStandBY(true);
  } else if (aDType == ADType::Google || aDType == ADType::HonorHaiWai) {
    SetHuaWeiPara("0|" + Device::PackageId());
    SetCountry("US");
    SetAppList("");
  }
}

// A missing key counts as 0, so the first call stores 1, which ReviewIOSJiShu then reads back.
void MyADManager::StaticShowReviewIOS() { KeyValueStore::SetInt(kReviewIOS, KeyValueStore::GetInt(kReviewIOS, 0) + 1); }

int MyADManager::ReviewIOSJiShu() const { return KeyValueStore::GetInt(kReviewIOS, 0); }
