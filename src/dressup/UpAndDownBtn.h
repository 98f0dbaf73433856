#pragma once
#include "src/core/EngineUse.h"

// One of two buttons that take each other's place: a press slides it to the target place, shows or
// hides the category list, and 0.3 s later the other button stands there.
class UpAndDownBtn : public Component {
 public:
  Vec3 vector;
  Ref<SceneObject> Target;
  Ref<Transform> Targetpos;
  bool isShow = false;
  Ref<SceneObject> Class1View;
  CallbackList<> finEvent;

  static constexpr float kMoveTime = 0.3f;

  void OnFirstFrame() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void Click_();
  void Play() {}
  void Finish() { finEvent.Invoke(); }
  static void Register();
};
