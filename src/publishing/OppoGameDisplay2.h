#pragma once
#include "src/core/EngineUse.h"

// The Oppo game-centre edition's own objects on, others off.
class OppoGameDisplay2 : public Component {
 public:
  Ref<SceneObject> oppoGO;
  Ref<SceneObject> hideGO;
  void OnFirstFrame() override;
  static void Register();
};
