#pragma once
#include <vector>

#include "engine/input/PointerEvents.h"
#include "src/core/EngineUse.h"
#include "src/core/MyMessage.h"
#include "src/interaction/InteractionEvents.h"

namespace engine {
class ParticleSystem;
}

// A rub area: each small movement of the pointer over it (at most ten a second) is one turn of a
// screw or crank; ten turns per unit of durationTime finish it. Of several fingers over it the first
// turns it; another one takes over only when that one has left.
class RotatingTouchControl : public Component, public PointerEnterHandler, public PointerExitHandler {
 public:
  FloatEvent ValueChangeEvent;
  MyMessage finMsg;
  CallbackList<> finEvent;
  float durationTime = 1;
  float completion = 0;
  bool isFinish = false;
  bool startCheck = false;
  float lastCheckTime = 0;
  Vec3 lastTouchPos;
  Ref<ParticleSystem> particle;
  Ref<Transform> rotateItem;
  float ItemRotateAngle = -10;
  bool ShowProgressBar = true;

  void Play();
  void Finish();

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnPointerEnter(PointerEventData& data) override;
  void OnPointerExit(PointerEventData& data) override;
  static void Register();

 private:
  void Turn();
  // Where the turning finger is now; false when it is no longer tracked.
  bool TurningPointer(Vec3& screen);
  bool loggedNoBar_ = false;
  std::vector<int> over_;  // the pointers over the area, in the order they came
};
