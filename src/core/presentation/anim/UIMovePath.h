#pragma once
#include <vector>

#include "engine/tween/Tween.h"
#include "src/core/EngineUse.h"
#include "src/core/MyMessage.h"

// Moves an object from waypoint to waypoint in straight linear legs, with a time per leg from the
// scene or at an even speed, for a number of passes or for ever; then sends finMsg and finEvent.
class UIMovePath : public Component {
 public:
  bool autoStart = false;
  float autoStartDelayTime = 0;
  Ref<Transform> moveTran;  // its own transform when empty at creation
  Ref<Transform> posParent;  // scene data; nothing reads it
  std::vector<Ref<Transform>> posArray;
  std::vector<float> timeArray;
  bool changeTranParent = false;
  bool UniformSpeed = true;
  bool isMoveToStartPos = false;
  bool isEndWithStartPos = false;
  int loopRound = 0;  // passes after the first; below 0 endless
  MyMessage finMsg;
  CallbackList<> finEvent;
  bool changeLocalAngleWithParent = false;
  bool changeLookAt = false;
  bool isLookAtRight = true;
  bool isEndWithDefaultLookAt = true;
  Vec3 defaultLookAt;
  bool isDefaultLookAtRight = true;
  int index = 0;
  int roundIndex = 0;
  Tween rotateTweener;

  float TotalTime() const;

  void Move();
  void Move(int rounds);
  void LoopMoveTest();
  Vec3 GetFirstPos() const;
  void MoveNext();

  void OnCreated() override;
  void OnFirstFrame() override;

  static void Register();

 private:
  // Leg times in proportion to the leg lengths, keeping the total; from is the traveller's position
  // for a first leg of its own, else none (the first leg takes no time).
  void RebuildTimes(const Vec3* from);
  void End();
  Tween legTween_;
};
