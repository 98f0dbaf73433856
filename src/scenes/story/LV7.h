#pragma once
#include "engine/ui/CanvasGroup.h"
#include "src/core/EngineUse.h"

// Story level 7, so far only what the zoom of the dress-up levels reads: the level's static instance
// (set when it is created, never cleared; it reads absent once the level is gone) and its
// thought-bubble panel, whose canvas group the zoom fades.
class LV7 : public Component {
 public:
  static inline Ref<LV7> instance;
  Ref<SceneObject> xiangfakuang;

  void OnCreated() override;
};
