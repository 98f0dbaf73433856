#pragma once
#include "src/core/EngineUse.h"

// A probe: drags displayBtn under the finger held down that went down last, kept inside the box of two
// corner objects.
class TestTouchBtn : public Component {
 public:
  Ref<Transform> displayBtn;
  Ref<Transform> topLeft;
  Ref<Transform> bottomRight;
  Vec3 lastLocalPos;
  float value = 0;  // not read
  CallbackList<> finEvent;

  void OnFirstFrame() override;
  void OnFrame() override;
  void Play() {}
  void Finish() { finEvent.Invoke(); }

  static void Register();
};
