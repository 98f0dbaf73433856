#pragma once
#include <vector>

#include "src/core/EngineUse.h"

class UILoopRotateAnim;

// The bedroom's pet: how sleepy it is (level 0 awake to 3 fast asleep: closed eyes, the sleep bubble,
// ever slower rocking) and its upset look for 1.5 s when disturbed. The mini-games drive it.
class BedRoomPetItemCtrl : public Component {
 public:
  Ref<Transform> happy;
  Ref<Transform> unhappy;
  Ref<Transform> biYanPack;
  std::vector<Ref<Transform>> biYanImgArray;  // the closed eyes of levels 1, 2 and 3
  Ref<SceneObject> star;
  Ref<SceneObject> biPao;
  int sleepLv = 0;
  std::vector<Ref<UILoopRotateAnim>> rotateAnimArray;
  CallbackList<> finEvent;

  // Seconds per rocking leg at a sleep level.
  static float RockTime(int level);

  void OnCreated() override;
  void ShowNormal();
  void SetSleepLv(int value);
  void SetSleep0() { SetSleepLv(0); }
  void SetSleep2() { SetSleepLv(2); }
  // A game's progress (0 to 1) as a sleep level; 0.3 or less keeps the level.
  void UpdatePetDisplay(float value);
  void BeAttacked();
  void Play() {}
  void Finish() { finEvent.Invoke(); }

  static void Register();

 private:
  void Rock(float seconds);
  bool eyesWarned_ = false;  // a short eye list is told once, not at every redraw
};
