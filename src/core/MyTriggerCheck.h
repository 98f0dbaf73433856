#pragma once
#include <vector>

#include "src/core/EngineUse.h"
#include "src/core/TypedEvents.h"

// Held by value in a carrying component: tests, as the holder moves, whether its check point lies on
// one of the targets (or, with none given, on any trigger area) and raises "in" and "out" events.
struct MyTriggerCheck {
  bool isInTrigger = true;  // so the first test that finds nothing raises the "out" event
  std::vector<Ref<SceneObject>> targetTriggers;
  unsigned castLayerMask = 0;  // applies only without targets; none: the default layers
  Ref<Transform> checkPoint;
  TriggerEvent InTriggerEvent;  // check-point position, object touched
  CallbackList<> OutTriggerEvent;
  Vec3 lastPos;
  float DetectionErrorValue = 0.2f;  // world units the point must move between tests

  // Once before testing: the check point defaults to the holder, and each target gets a trigger
  // area and a box collider the size of its picture (100 x 100 without one).
  void InitWithGO(SceneObject* parent);
  // Once per frame while the holder moves.
  void Check();
  void OutTriggerActionInvoke();

  static void Register();

 private:
  void InTriggerActionInvoke(Vec3 position, SceneObject* collisionGO);
};
