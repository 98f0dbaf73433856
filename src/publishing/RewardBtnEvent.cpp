#include "src/publishing/RewardBtnEvent.h"

#include "engine/tween/EventBus.h"

RewardBtnEvent RewardBtnEvent::last_;

void RewardBtnEvent::Trigger(const std::string& name) {
  last_.EventName = name;
  const RewardBtnEvent e = last_;
  EventBus::Broadcast(e);
}

void RewardBtnEvent::RefreshAll() { Trigger("RefreshAll"); }

void RewardBtnEvent::FinishReward(const std::string& rewardKey, SceneObject* clickGO) {
  last_.rewardKey = rewardKey;
  last_.clickGO.Reset(clickGO);
  Trigger("FinishReward");
}

void RewardBtnEvent::Register() {
  TypeRegistry::Get()
      .RecordType<RewardBtnEvent>("RewardBtnEvent")
      .Field("EventName", &RewardBtnEvent::EventName)
      .Field("rewardKey", &RewardBtnEvent::rewardKey)
      .Field("clickGO", &RewardBtnEvent::clickGO);
}
