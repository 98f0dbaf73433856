#pragma once
#include <string>
#include <vector>

#include "src/core/EngineUse.h"
#include "src/core/MyMessage.h"

namespace engine {
class ScrollRect;
}
class OperatingArmCtrl;
class PuzzleItem;
class PuzzleStartArea;

// The building puzzle of story level 3: pieces come out of the palette, are edited one at a time on
// the operating arm and stay only where they touch something; enough of them bring out the next
// button, which saves the building under "Puzzle".
class PuzzleCtrl : public Component {
 public:
  static inline Ref<PuzzleCtrl> Instance;
  static constexpr const char* kStoreKey = "Puzzle";

  Ref<PuzzleStartArea> puzzleStartArea;
  Ref<OperatingArmCtrl> operatingArmCtrl;
  Ref<Transform> factoryArea;
  Ref<SceneObject> nextBtn;
  Ref<SceneObject> classBtn;
  bool nextBtnIsShow = false;
  MyMessage finishMessage;
  bool AutoLoad = true;
  bool PuzzleItemEditor = true;
  int enoughtCount = 5;
  Ref<SceneObject> pickUpGO;
  std::string saveKey = kStoreKey;
  // The palette list a swipe switched off; on again when the piece is put down.
  Ref<ScrollRect> pausedScroll;

  void Play();
  void OperateStart(SceneObject* item);
  void OperateEnd();
  void Save();
  bool Load();
  void NextBtnClick();
  void FinishEvent();
  void FinishCheck();
  void DestoryItem();
  void DestoryPickUpItem();
  void CheckAllItem();
  void ResumePalette();
  // The pieces of the building: active, not being removed, under the controller, the ground and the
  // factory area (three lists joined, in that order).
  std::vector<PuzzleItem*> Gather() const;
  static std::vector<SceneObject*> GetSameItems(const std::vector<SceneObject*>& list1,
                                                const std::vector<SceneObject*>& list2);

  void OnCreated() override;
  void OnFirstFrame() override;

  static void Register();
};
