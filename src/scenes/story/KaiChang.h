#pragma once
#include "src/core/EngineUse.h"

// The story game's opening: the title plays, and the start button leads to the story map.
class KaiChang : public Component {
 public:
  Ref<SceneObject> startTitle;
  Ref<SceneObject> kaishi;
  CallbackList<> finEvent;

  void OnFirstFrame() override;
  void Kaishi_();
  void ToScence();
  void Play() {}
  void Finish() { finEvent.Invoke(); }

  static void Register();
};
