#pragma once
#include "src/core/EngineUse.h"

// On a decoration: when the decoration is switched off, its adjustment frame goes at once and
// remembers the decoration's scale for its next show.
class TipEnable : public Component {
 public:
  Ref<SceneObject> go;
  CallbackList<> finEvent;

  void OnDisabled() override;
  void Play() {}
  void Finish() { finEvent.Invoke(); }

  // Shows the frame of the decoration on part; false when part has no usable frame (logged once).
  static bool OpenFrameOf(SceneObject* part);
  static void Register();

 private:
  void LogOnce(const std::string& what);
  bool logged_ = false;
};
