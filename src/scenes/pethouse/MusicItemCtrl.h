#pragma once
#include "src/core/EngineUse.h"

class MusicGame;

// One note of the music game: it glides from startPos to the centre mark and on to endPos; it takes
// touches from 2 reaction times before the centre (a press then is a miss), and a press in the last
// reaction time before the centre scores.
class MusicItemCtrl : public Component {
 public:
  Ref<Transform> moveItem;  // with a child "Display"
  Ref<Transform> DisplayPack;
  Ref<Transform> startPos;
  Ref<Transform> centerPos;
  Ref<Transform> endPos;
  float reactionTime = 0.5f;
  float moveSpeed = 2.5f;  // world units a second along x
  Ref<SceneObject> guideGO;
  bool isActive = false;   // the tap window is open
  bool isPlaying = false;  // on its way and not tapped yet
  CallbackList<> finEvent;

  void OnCreated() override;
  void Play();
  void Click();
  // Answers the seconds to the centre mark.
  float MoveIn();
  void MoveOut();
  void ShowGuide();
  void Reset();
  float GetTotalTime() const;
  void Finish();

  static void Register();

 private:
  void TakeTouches(bool on);
  void OpenWindow();
  void CloseWindow();
  Ref<MusicGame> game_;
};
