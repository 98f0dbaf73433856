#pragma once
#include <vector>

#include "src/core/Singleton.h"
#include "src/core/TeachFreeze.h"

class BedRoomPetItemCtrl;
class DragItem;
class GhostChuiZiAnim;
class ScaleController;

// The bedroom's ghost game: ghosts float in towards the pet (one per 2 s, five at most) and the
// child knocks them out with the toy hammer; one reaching the pet scares it. The first game of a
// visit is taught: 5 s without a hit slows time almost to a stop and loops a drag hint. Won at scoreMax.
class GhostGame : public Singleton<GhostGame> {
 public:
  std::vector<Ref<Transform>> startPosArray;
  Ref<Transform> endPos;
  Ref<Transform> ghostParent;
  Ref<Transform> ghostPrefabsTran;  // its children are the ghost templates
  Ref<DragItem> dragItem;           // the hammer
  Ref<BedRoomPetItemCtrl> petItemCtrl;
  Ref<Transform> markEffectEndPos;
  Ref<ScaleController> scaleController;
  bool isPlaying = false;
  bool isTeaching = true;  // cleared by the first hit, for the component's life
  int score = 0;
  int scoreMax = 10;
  CallbackList<> finEvent;

  static constexpr int kMostGhosts = 5;

  void OnFrame() override;
  void Play();
  // A ghost reached the pet.
  void PetBeAttacked(GhostChuiZiAnim* ghost);
  void GhostBeAttackedEffect(Transform* ghost);
  void AddScore();
  void Finish();
  // Teaching over for this visit: the hint gone and time running again.
  void EndTeaching();
  void OnDestroyed() override;

  static void Register();

 private:
  void CreateGhost();
  void Teach();
  void HammerHomeInRealTime();
  bool spawnWarned_ = false;  // a scene without ghosts to copy is told once
  TeachFreeze freeze_{0.001f};  // time almost stopped while the hint loops
  bool hammerHoming_ = false;  // the hammer let go in the freeze is on its way home
};
