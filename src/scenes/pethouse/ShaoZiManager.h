#pragma once
#include <vector>

#include "src/core/EngineUse.h"
#include "src/interaction/drags/DragItemAnimLauncher.h"

// The spoon (a DragItem): empty it aims at the bowl, full at the mouth, countMax times, then it
// has no target left and flies home.
class ShaoZiManager : public Component {
 public:
  Ref<Transform> ShaoZiFoodInAnim;   // the bowl
  Ref<Transform> ShaoZiFoodOutAnim;  // the mouth
  Ref<SceneObject> contentDisplay;   // the food on the spoon
  int countMax = 3;
  int count = 0;
  CallbackList<> finEvent;

  void OnCreated() override;
  void Init();
  void FoodIn();
  void FoodOut();
  void Play() {}
  void Finish() { finEvent.Invoke(); }

  static void Register();
};

// A row of pictures of which one shows; each visit of the spoon steps to the next.
class ShaoZiDisplaySteps : public DragItemAnimLauncher {
 public:
  std::vector<Ref<SceneObject>> displayArray;
  int index = 0;
  CallbackList<> finEvent;

  void OnCreated() override;
  void AddScore();
  void Play() {}
  void Finish() { finEvent.Invoke(); }
};

// The bowl: a dropped empty spoon takes a spoonful.
class ShaoZiFoodInAnim : public ShaoZiDisplaySteps {
 public:
  void AnimPlay(SceneObject* targetGO) override;
  static void Register();
};

// The mouth: a dropped full spoon sits in the slot while the pet eats.
class ShaoZiFoodOutAnim : public ShaoZiDisplaySteps {
 public:
  Ref<Transform> slot;
  CallbackList<> animPlayEvent;

  void AnimPlay(SceneObject* targetGO) override;
  static void Register();
};
