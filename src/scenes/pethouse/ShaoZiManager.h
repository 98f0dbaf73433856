#pragma once
#include "src/core/EngineUse.h"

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
