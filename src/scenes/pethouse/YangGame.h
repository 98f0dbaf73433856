#pragma once
#include "src/core/EngineUse.h"

class BedRoomPetItemCtrl;
class ScaleController;

// The bedroom's sheep game: a sheep hops in every 3.5 s to wait before the trampoline; tapped while
// it waits it leaps clear and counts, otherwise it falls onto the pet. Won at scoreMax counted sheep.
class YangGame : public Component {
 public:
  Ref<SceneObject> guideGO;  // the tap hint while a sheep waits
  Ref<SceneObject> prefab;   // the sheep template
  Ref<Transform> entityParent;
  Ref<BedRoomPetItemCtrl> petItemCtrl;
  Ref<ScaleController> scaleController;
  double nextCreateTime = 0;
  bool isPlaying = false;
  int score = 0;
  int scoreMax = 10;
  bool isGameOver = false;
  CallbackList<> finEvent;

  static constexpr float kSheepEvery = 3.5f;

  void OnCreated() override;
  void OnFrame() override;
  void Play();
  void ShowGuide();
  void AddScore();
  void BeAttacked();
  void Finish();

  static void Register();

 private:
  bool spawnWarned_ = false;  // a scene without sheep to copy is told once
};
