#pragma once
#include "src/core/EngineUse.h"

// A closed-eye overlay shown for 0.1 s every `time` seconds.
class ZhaYan : public Component {
 public:
  Ref<Transform> m_trans;
  float time = 2;
  CallbackList<> finEvent;

  void OnFirstFrame() override { ZhaYan_(1, 1); }
  void ZhaYan_(float from, float to);
  void Play() {}
  void Finish() { finEvent.Invoke(); }

  static void Register();
};
