/*
 * Raises the rewarded-unlock events from one shared record in PublishingState. Callers fill in the
 * record's fields, then Trigger sets the name and broadcasts a copy to the listeners.
 */
#include "src/publishing/RewardBtnEvent.h"

#include "engine/object/EventBus.h"
#include "src/publishing/PublishingState.h"

// "RefreshAll" goes out with the key and object of the previous event left in place.
void RewardBtnEvent::Trigger(const std::string& name) {
  RewardBtnEvent& last = PublishingState::Get().lastRewardBtnEvent;
  last.EventName = name;
  // Listeners get a copy, so one that raises another event while handling this one rewrites the
  // shared record but not the event still being delivered.
  const RewardBtnEvent e = last;
  EventBus::Broadcast(e);
}

void RewardBtnEvent::RefreshAll() { Trigger("RefreshAll"); }

void RewardBtnEvent::FinishReward(const std::string& rewardKey, SceneObject* clickGO) {
  RewardBtnEvent& last = PublishingState::Get().lastRewardBtnEvent;
  // The key and object must be stored before Trigger, which copies the record as it stands.
  last.rewardKey = rewardKey;
  last.clickGO.Reset(clickGO);
  Trigger("FinishReward");
}

void RewardBtnEvent::Register() {
  TypeRegistry::Get()
      .RecordType<RewardBtnEvent>("RewardBtnEvent")
      .Field("EventName", &RewardBtnEvent::EventName)
      .Field("rewardKey", &RewardBtnEvent::rewardKey)
      .Field("clickGO", &RewardBtnEvent::clickGO);
}
