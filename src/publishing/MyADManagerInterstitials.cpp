// MyADManager's interstitials: the gap between two, the counted choice of kind, and the edition's way.
#include <string>

#include "engine/scene/Scenes.h"
#include "engine/store/KeyValueStore.h"
#include "src/publishing/MyADManager.h"
#include "src/publishing/MyADManagerShared.h"
#include "src/publishing/ShellPeers.h"

using namespace ad_manager;

namespace {

constexpr const char* kShowADTime = "ShowADTime";

// Lower-cased for an exact comparison, so entries in the scene lists must be lower case to match.
std::string ActiveLower() { return ToLowerAscii(Scenes::ActiveSceneName()); }

}  // namespace

// The comparison is strict: with the last stamp at 100 and an interval of 30, a request at 130 is
// refused and the next one after it passes.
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

// The count is kept in the store and shared by the timed requests and Honor's scene loads, so each
// advances the other's turn. Stored values 0 to 3 give true; a stored 4 becomes 5 and gives false,
// so four turns in five go to the first kind.
bool MyADManager::CountedChoiceIsFirst() {
  const int n = KeyValueStore::GetInt(kShowADTime, 0);
  KeyValueStore::SetInt(kShowADTime, n + 1);
  return (n + 1) % 5 != 0;
}

// This clock is separate from the one in PassInterGate, and an interstitial requested after it
// still has to pass that gate too. The stamp is moved only when the test passes, so refused
// requests don't prolong the wait.
bool MyADManager::PassTimeOver() {
  const double now = Now();
  if (!(now - lastADTime > targetADTime)) return false;
  lastADTime = now;
  return true;
}

void MyADManager::ShowAdmobInterstitial() {
  if (!PassInterGate()) return;
  if (BlockedByReviewOrNative()) return;
  // Readiness is spent with the request and comes back with ADInterIsReady; Honor's
  // ShowRewardVideo reads it as well.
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

// IsInterStandBY is left as it is, since this request does not spend the readiness the other kinds
// clear.
void MyADManager::ShowJuHeInterstitial() {
  if (!PassInterGate()) return;
  if (BlockedByReviewOrNative() || GoogleNativeScene()) return;
  Log::Info("ADS ShowInterstitialJuHe");
  Plugin("ShowInterstitialJuHe");
}

// Makes the same plug-in call as ShowAdmobInterstitial but skips the review and native ad test;
// the gap between two still applies.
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

// True means the timed turn was used, not that an ad appeared: ShowAdmobInterstitial may still
// drop the request at its own gate.
bool MyADManager::ShowADWhenTimeOver_guoNei() {
  if (!PassTimeOver()) return false;
  if (CountedChoiceIsFirst()) ShowAdmobInterstitial();
  else ShellPeers::ShowRecommendedGames();
  return true;
}

// No counted choice here, so the stored count does not move.
bool MyADManager::ShowADWhenTimeOver_Oppo() {
  if (!PassTimeOver()) return false;
  ShowAdmobInterstitial();
  return true;
}

// The studio's interstitial is called directly and neither tests nor stamps PassInterGate.
// OnSceneLoadEnd relies on the result to leave the banner out when the turn was used.
bool MyADManager::ShowADWhenTimeOver_haiWai() {
  if (!PassTimeOver()) return false;
  if (CountedChoiceIsFirst()) ShowAdmobInterstitial();
  else ShellPeers::ShowStudioInterstitial();
  return true;
}

// Starts the wait afresh, so more than targetADTime must pass before the next timed request.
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

// With no manager the answer is false, the same as when the time is not yet over.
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
