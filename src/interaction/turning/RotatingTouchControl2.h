#pragma once
#include "src/core/EngineUse.h"
#include "src/core/MyMessage.h"
#include "src/interaction/InteractionEvents.h"
#include "src/interaction/PointerWorld.h"

namespace engine {
class ParticleSystem;
}

// A stirring area: pressed, the pivot follows the finger that pressed it around; every turn of more
// than 30 degrees (at most ten a second) is one step. Other fingers neither stir nor end the stir.
class RotatingTouchControl2 : public Component {
 public:
  FloatEvent ValueChangeEvent;
  MyMessage finMsg;
  float durationTime = 1;
  float completion = 0;
  bool isFinish = false;
  bool startCheck = false;
  float lastCheckTime = 0;
  Vec3 lastTouchAngle;
  Ref<ParticleSystem> particle;
  Ref<Transform> rotateItem;
  float ItemRotateAngle = -10;
  Ref<Transform> touchArea;
  Ref<Transform> touchRotate;
  Ref<Transform> guideArrow;
  float lastSoundTime = 0;

  void Play();
  void Finish();

  void OnFirstFrame() override;
  void OnFrame() override;
  static void Register();

 private:
  void Step();
  HeldPointer stirrer_;  // the finger that pressed the area
};
