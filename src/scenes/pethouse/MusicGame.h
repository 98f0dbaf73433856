#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "src/core/EngineUse.h"
#include "src/core/TeachFreeze.h"

class BedRoomPetItemCtrl;
class ScaleController;

// The bedroom's music game: notes glide towards a centre mark and are tapped in the short window
// before it. Hits raise the bar and the pet's sleep; 5 s without one disturbs the pet and costs a
// point. The first note of a game is taught with time frozen at its window. Won at scoreMax.
class MusicGame : public Component {
 public:
  Ref<Transform> shanYangPack;  // a live note under it ends the teaching at a point
  Ref<SceneObject> prefab;      // the note template
  Ref<Transform> entityParent;
  Ref<BedRoomPetItemCtrl> petItemCtrl;
  std::shared_ptr<AudioClip> gameBGSound;
  std::shared_ptr<AudioClip> bgSoundOld;
  Ref<ScaleController> scaleController;
  double nextCreateTime = 0;
  bool isPlaying = false;
  bool isTeaching = false;
  int score = 0;
  int scoreMax = 25;
  double lastTime = 0;  // game time of the last point or disturbance
  float waitTime = 5;
  bool isGameOver = false;
  CallbackList<> finEvent;

  void OnFrame() override;
  void OnDestroyed() override;
  void Play();
  void AddScore();
  void BeAttacked();
  void Finish();
  // For the scene: time almost stopped while nothing is scored yet.
  void Pause();
  // Teaching over: time running again and no later note frozen.
  void EndTeaching();

  static void Register();

  static constexpr float kFrozen = 0.00001f;
  // Held by the first note in its window while nothing is scored yet.
  TeachFreeze freeze{kFrozen};

 private:
  void ShowProgress();
  bool spawnWarned_ = false;  // a scene without notes to copy is told once
};
