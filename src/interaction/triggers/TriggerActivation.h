#pragma once
#include "src/core/EngineUse.h"
#include "src/core/TypedEvents.h"

// A trigger area on a target: carriers find it under their point and activate it.
class TriggerActivation : public Component {
 public:
  bool oneTime = false;
  // Contact position, touching object.
  TriggerEvent OnTrigger;

  void Activation(SceneObject* go) { Activation(Vec3{}, go); }
  // With oneTime the area is spent: disabled, its collider gone, so no carrier finds it again.
  void Activation(Vec3 pos, SceneObject* go);
  // Scene set-up aid: a box collider sized to the image's texture (100 x 100 without one).
  void EditorInit();

  static void Register();
};
