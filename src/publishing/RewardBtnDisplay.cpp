/*
 * Shows or hides a set of objects according to whether a rewarded video is ready. The state is
 * read once on the first frame and again on each "RefreshAll" event received while the component
 * is enabled.
 */
#include "src/publishing/RewardBtnDisplay.h"

#include "src/publishing/MyADManager.h"

void RewardBtnDisplay::Refresh() {
  MyADManager* m = MyADManager::Instance();
  // Without an ad manager, or in editions that don't hide rewards, the targets keep their present
  // state.
  if (!m || !MyADManager::IsHideReward()) return;
  for (auto& go : targetGO)
    if (go) go->SetActive(m->IsRewardStandBY);
}

void RewardBtnDisplay::OnEnabled() { EventBus::AddListener<RewardBtnEvent>(this); }
void RewardBtnDisplay::OnDisabled() { EventBus::RemoveListener<RewardBtnEvent>(this); }
void RewardBtnDisplay::OnFirstFrame() { Refresh(); }

void RewardBtnDisplay::OnEvent(const RewardBtnEvent& e) {
  if (e.EventName == "RefreshAll") Refresh();
}

void RewardBtnDisplay::Register() {
  TypeRegistry::Get()
      .ComponentType<RewardBtnDisplay>("RewardBtnDisplay")
      .Field("targetGO", &RewardBtnDisplay::targetGO)
      .Method("Refresh", &RewardBtnDisplay::Refresh);
}
