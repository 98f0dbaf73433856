#pragma once
#include "src/core/EngineUse.h"

// On a draggable item: turns its action trigger's reach into the reached target's drop animation.
class DragItemAnimReceiver : public Component {
 public:
  void OnFirstFrame() override;
  void OnTrigger(SceneObject* target);

  static void Register();
};
