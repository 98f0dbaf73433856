#pragma once
#include <vector>

#include "src/core/EngineUse.h"
#include "src/publishing/ADType.h"

// Objects switched on and off for exactly one edition.
struct ADTypeDisplayGO {
  ADType aDType = ADType::Google;
  std::vector<Ref<SceneObject>> enableGOList;
  std::vector<Ref<SceneObject>> disableGOList;
};

class EnableWithADTypeManager : public Component {
 public:
  std::vector<ADTypeDisplayGO> displayGOs;
  CallbackList<> finEvent;
  void Play() {}
  void Finish() { finEvent.Invoke(); }
  void OnFirstFrame() override;
  static void Register();
};

// Apply one entry: its objects on, then its other objects off.
void ApplyDisplayGOs(const std::vector<Ref<SceneObject>>& enable, const std::vector<Ref<SceneObject>>& disable);
