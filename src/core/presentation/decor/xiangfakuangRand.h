#pragma once
#include "src/core/EngineUse.h"

// A thought bubble (child 0) showing a random item of item groups 1 to index, a new draw every
// `time` seconds, cross-faded when it changes.
class xiangfakuangRand : public Component {
 public:
  int index = 0;
  int time = 0;
  Ref<SceneObject> oldgo;
  Ref<SceneObject> newgo;
  CallbackList<> finEvent;

  void OnFirstFrame() override { MyRand(); }
  void MyRand();
  void Play() {}
  void Finish() { finEvent.Invoke(); }

  static void Register();

 private:
  // Groups 1 to index all exist and hold an item; logged once when they do not.
  bool GroupsUsable();
  bool logged_ = false;
};
