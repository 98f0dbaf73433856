// Rewarded videos: MyADManager's request, the plug-in's reports, and the actions each video runs once.
#include <string>
#include <utility>

#include "src/core/LimitExec.h"
#include "src/core/presentation/display/WaitView.h"
#include "src/publishing/MyADManager.h"
#include "src/publishing/MyADManagerShared.h"
#include "src/publishing/ShellPeers.h"

using namespace ad_manager;

// The owner is held weakly, so a waiting video does not keep it alive. hasOwner_ is needed because
// an expired weak pointer looks the same as one that was never set.
RewardAction::RewardAction(std::function<void()> fn, const Object* owner) : fn_(std::move(fn)) {
  if (owner) {
    owner_ = owner->weak_from_this();
    hasOwner_ = true;
  }
}

// An empty action does nothing, which lets the reports run whatever is stored without testing it
// first. An action given no owner runs unconditionally.
void RewardAction::Run() const {
  if (!fn_) return;
  if (hasOwner_) {
    auto o = owner_.lock();
    if (!o || o->IsDestroyed()) return;
  }
  fn_();
}

void MyADManager::StaticShowRewardVideo(std::function<void()> finishAction, std::function<void()> closeAction,
                                        const Object* owner) {
  if (MyADManager* m = Instance())
    m->ShowRewardVideo(RewardAction(std::move(finishAction), owner), RewardAction(std::move(closeAction), owner));
}

void MyADManager::ShowRewardVideo(RewardAction finishAction, RewardAction closeAction) {
  if (IsHideAllAD) {
    // With ads hidden the reward is granted at once without a video, and the close action is not
    // run.
    finishAction.Run();
    return;
  }
  Log::Info(std::string("ADS RewardIsStandBY = ") + (IsRewardStandBY ? "True" : "False"));
  // This and the readiness test below return before anything is stored, so a refused request
  // leaves the actions of an earlier video in place.
  if (!LimitExec::Instance()->IsUsable("ShowRewardVideo", 1, this)) return;
  bool ready = false;
  switch (aDType) {
    case ADType::Vivo:
      // Vivo needs a readiness report only when isVivoJuHe is set. HonorHaiWai needs none, and
      // Honor also accepts a ready interstitial.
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
    // Asks the plug-in about readiness again, so that a later attempt may find the flag set by
    // RewardSuccess.
    Plugin("IsRewardVideoReady");
    return;
  }
  IsRewardStandBY = false;
  // Stored before the plug-in is called, so that a report finds the actions of this video and not
  // those of the one before.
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
  // Only a change to ready stamps the time; clearing the flag keeps the old stamp.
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
  // A repeated report while already ready keeps the first report's time and skips the refresh.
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
  // Cleared before the refresh, so views that read the flag while refreshing see it as not ready.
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
  // Both actions are locals by now, so a finish action that requests another video can store new
  // ones without losing them here. Finish runs before close.
  finish.Run();
  close.Run();
}

void MyADManager::RewardClose(const std::string&) {
  WaitView::Instance()->Hide();
  ShellPeers::HideMissRewardView();
  Log::Info("ADS Java触发 激励未成功 RewardClose");
  // Dropped without running, as no reward was earned. A close that follows RewardFinish finds both
  // actions already empty and runs neither.
  mFinishAction() = {};
  RewardAction close = std::exchange(mCloseAction(), {});
  close.Run();
}
