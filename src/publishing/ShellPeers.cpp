/*
 * Routes calls to other parts of the shell through optional hooks held in one process-wide object.
 * Each wrapper tests its hook first, because calling an empty std::function throws.
 */
#include "src/publishing/ShellPeers.h"

#include "engine/base/Log.h"

ShellPeers& ShellPeers::Get() {
  // Built on first use, so a module can fill its hooks at any point of start-up.
  static ShellPeers peers;
  return peers;
}

// Null has two causes, an empty hook or a hook that finds no canvas, and callers must handle both
// alike.
StartCanvasPeer* ShellPeers::DomesticCanvas() { return Get().domesticCanvas ? Get().domesticCanvas() : nullptr; }
StartCanvasPeer* ShellPeers::OverseasCanvas() { return Get().overseasCanvas ? Get().overseasCanvas() : nullptr; }

void ShellPeers::ShowMissRewardView() {
  if (Get().showMissRewardView) Get().showMissRewardView();
}

void ShellPeers::HideMissRewardView() {
  if (Get().hideMissRewardView) Get().hideMissRewardView();
}

void ShellPeers::RefreshAllRewards() {
  if (Get().refreshAllRewards) Get().refreshAllRewards();
}

void ShellPeers::ShowRecommendedGames() {
  if (Get().showRecommendedGames) Get().showRecommendedGames();
  else engine::Log::Info("ADS no recommended-games dialog");
}

void ShellPeers::ShowStudioInterstitial() {
  if (Get().showStudioInterstitial) Get().showStudioInterstitial();
  else engine::Log::Info("ADS no studio interstitial");
}

// An empty hook answers false, so a missing peer never counts as showing.
bool ShellPeers::IsOverseasExitShowing() { return Get().isOverseasExitShowing && Get().isOverseasExitShowing(); }

bool ShellPeers::SceneChangeUnderWay() { return Get().sceneChangeUnderWay && Get().sceneChangeUnderWay(); }
