#pragma once
#include "engine/tween/Tween.h"
#include "src/core/EngineUse.h"

// An insect that wanders to and fro along one or both axes, turning to face where it goes; it
// screams when picked up, walks again when put down and can be killed.
class ChongMove : public Component {
 public:
  float OffsetY = 25;
  float startY = 0;
  float endY = 0;
  float OffsetX = 0;
  float startX = 0;
  float endX = 0;
  float timeMin = 3;
  float timeMax = 5;
  bool StartTop = true;
  bool StartLeft = true;
  bool ChangeLookAtLeft = true;
  bool ChangeLookAtTop = true;
  Ref<SceneObject> shadow;
  Tween tweener1;  // vertical
  Tween tweener2;  // horizontal
  Vec3 rotateTop;
  Vec3 rotateDown;
  Vec3 rotateLeft;
  Vec3 rotateRight;
  bool isDead = false;

  void OnCreated() override { Play(); }
  void Play();
  void StartMove();
  void FlowTop();
  void FlowDown();
  void FlowLeft();
  void FlowRight();
  void Stop();
  void PickUp();
  void PickDown();
  void BeKilled();

  static void Register();

 private:
  void FlowY(float to, Vec3 facing, bool towardsTop);
  void FlowX(float to, Vec3 facing, bool towardsLeft);
};
