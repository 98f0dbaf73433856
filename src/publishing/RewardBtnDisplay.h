#pragma once
#include <vector>

#include "engine/object/EventBus.h"
#include "src/core/EngineUse.h"
#include "src/publishing/RewardBtnEvent.h"

// Objects shown only while a rewarded video is ready, in the editions that hide reward locks
// without one.
class RewardBtnDisplay : public Component, public EventListener<RewardBtnEvent> {
 public:
  std::vector<Ref<SceneObject>> targetGO;

  void Refresh();
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFirstFrame() override;
  void OnEvent(const RewardBtnEvent& e) override;
  static void Register();
};
