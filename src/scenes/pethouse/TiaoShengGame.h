#pragma once
#include <vector>

#include "src/core/EngineUse.h"
#include "src/core/TeachFreeze.h"
#include "src/interaction/PointerWorld.h"

class CanTingPetSelectCtrl;
class CountDown;
class UIJumpAnim;

// Skipping rope: the rope turns a picture every `time` seconds; when it passes under the pet (picture
// 4) the last jump is judged. Ten good jumps win; a trip holds the rope for 2 s.
class TiaoShengGame : public Component {
 public:
  std::vector<Ref<Transform>> imgs;  // the rope pictures in turning order
  float time = 0.2f;
  int index = 0;
  float fadeTime = 0.1f;
  double lastPlayTime = 0;
  Ref<UIJumpAnim> jumpAnim;
  Ref<Transform> successPos;
  Ref<Transform> failPos1;
  Ref<CountDown> countDown;
  Ref<CanTingPetSelectCtrl> canTingPetSelectCtrl;
  double jumpTime = -10;  // below 0: the pet has never jumped
  bool jumpSuccess = false;
  bool isPlaying = false;
  int score = 0;
  CallbackList<> finEvent;

  static constexpr int kUnderPet = 4;
  static constexpr int kScoreMax = 10;
  static constexpr float kJumpEvery = 1.001f;
  static constexpr float kTeachScale = 0.0001f;

  void OnFrame() override;
  void OnDestroyed() override;
  void Init();
  void Play();
  void ShowNext();
  void ReStart();
  void AddScore();
  void Finish();
  void Stop() { isPlaying = false; }

  static void Register();

 private:
  void ShowOnly(int shown);
  void Judge(double now);
  TeachFreeze freeze_{kTeachScale};
  // A finger that went down during the game, while it stays down: a palm resting on the screen since
  // before does not jump.
  HeldPointer jumper_;
};
