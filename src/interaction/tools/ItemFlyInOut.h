#pragma once
#include "src/core/EngineUse.h"
#include "src/core/MyMessage.h"

// A tool-use step: the tool flies in, the child drags it to its stand-by place, it moves to where it
// is used, is told "Play", and after its playing time flies out and reports the step finished.
class ItemFlyInOut : public Component {
 public:
  Ref<SceneObject> startPos;
  Ref<SceneObject> inPos;
  Ref<SceneObject> standByPos;
  Ref<SceneObject> usePos;
  Ref<SceneObject> outPos;
  Ref<SceneObject> mainItem;
  Ref<SceneObject> mainItemSlot;
  bool ItemAutoPlay = true;
  float PlayingTime = 5;
  MyMessage finishMessage;
  CallbackList<> finEvent;

  void Play();
  void StandBy();
  void Click();
  void MainItemPlay();
  void MoveOutScreen();
  void Finish();
  void GuideShow();

  void OnCreated() override;

  static void Register();

 private:
  Transform* Slot() const;
};

// The flyer a pour tool reports its duration to; none, with a line naming the tool, without one.
ItemFlyInOut* FlyerOf(Component* tool, bool required);
