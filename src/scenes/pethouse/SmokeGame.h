#pragma once
#include "src/core/EngineUse.h"

class BedRoomPetItemCtrl;
class DragItem;
class ScaleController;
class ViewItemDisplay;

// The bedroom's smoke game: a wind blows left or right and turns every 3.5 s; the hair dryer held on
// the side the wind comes from blows the smoke off with it and fills the bar (correctTime seconds in
// all); anywhere else the smoke drifts onto the pet. The dryer's loop sounds while a game runs.
class SmokeGame : public Component {
 public:
  Ref<Transform> leftArea;
  Ref<Transform> rightArea;
  bool inLeftArea = false;
  bool inRightArea = false;
  bool isNativeWindLeft = false;
  bool isNativeWindRight = false;
  bool isPlaying = false;
  Ref<DragItem> dragItem;  // the dryer
  float value = 0;
  int correctTime = 15;
  Ref<BedRoomPetItemCtrl> petItemCtrl;
  Ref<SceneObject> smokePrefab;
  Ref<Transform> smokeParent;
  Ref<Transform> flyPosLeft;
  Ref<Transform> flyPosRight;
  Ref<Transform> flyPosCenter;
  Ref<ViewItemDisplay> teachView;  // a press on it starts the game
  Ref<ScaleController> scaleController;
  Ref<Transform> wind;  // the wind's picture, drawn blowing to the right; shown while a game runs
  int sameWindCount = 0;  // repeats of the wind over the component's life
  int lastWindDir = 0;    // 0 to the left, 1 to the right
  CallbackList<> finEvent;

  static constexpr const char* kDryerSound = "吹风机Loop";

  void OnCreated() override;
  void OnFrame() override;
  void OnDisabled() override;
  void OnDestroyed() override;
  void Play();
  void TeachViewEnd();
  // 0 off to the left, 1 off to the right, 2 onto the pet; one puff per 0.7 s.
  void ShowSmoke(int direction);
  void Finish();

  static void Register();

 private:
  void ChangeWind();
  // The wind's picture turned the way it blows, and the dryer's nozzle towards the pet.
  void ShowWindAndDryer();
  // One win per game, so a second game won soon after the first still ends.
  bool winTold_ = false;
};
