#pragma once
#include <vector>

#include "src/core/EngineUse.h"

// The stage's loudspeakers, pulsing twice a second.
class LianGeBG : public Component {
 public:
  std::vector<Ref<SceneObject>> yinXiangArray;
  CallbackList<> finEvent;

  void OnFrame() override;
  void Play();
  void Finish() { finEvent.Invoke(); }

  static void Register();
};
