#pragma once
#include "src/core/EngineUse.h"
#include "src/core/MyMessage.h"
#include "src/interaction/repeats/UniversalGame.h"

class StepFinish;

// A game part in which the child drags items again and again onto targets until every target has
// changed. The items are the holder's direct children; the StepFinish beside it counts the targets.
class RepeatedlyDragItemToChange : public UniversalGame {
 public:
  Ref<Transform> DragItemParent;
  Ref<Transform> TargetParent;
  Ref<SceneObject> particlePrefab;
  bool closeWhenFinish = true;
  bool unRayWhenFinish = false;
  bool disableDrag = false;
  bool disableTarget = false;
  bool useAnim = false;
  bool GuideWhen = false;
  bool isAnimPlaying = false;

  CallbackList<>* GetFinEvent() override;
  void SetFinEvent(const CallbackList<>& value) override;
  void Play() override;
  MyMessage* finMsg();
  void SetFinMsg(const MyMessage& value);

  void AnimPlay();
  void AnimStop();
  void ItemAnimPlay(Transform* item);
  void ItemAnimStop(Transform* item);
  void HideSelf();
  void UnRaySelf();
  void ShowGuide();

  void OnCreated() override;

  static void Register();

 private:
  StepFinish* Steps();
  void Finish();
  // The sequencer's object of the child, else its drag item's object, else none.
  static SceneObject* AnimReceiver(Transform* item);
};
