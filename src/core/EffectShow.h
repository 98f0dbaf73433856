#pragma once
#include "src/core/EngineUse.h"

// A placeholder of the scene builders: it carries its template so the files that hold it load, and
// does nothing.
class EffectShow : public Component {
 public:
  Ref<SceneObject> prefab;
  void Show() {}

  static void Register();
};
