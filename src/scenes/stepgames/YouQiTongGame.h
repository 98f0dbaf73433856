#pragma once
#include <vector>

#include "src/core/EngineUse.h"
#include "src/interaction/PointerWorld.h"

namespace engine {
class Button;
}

// A colourable part: one ready-made picture per colour.
class YouQiItem : public Component {
 public:
  std::vector<Ref<Transform>> colorTrans;
  CallbackList<> finEvent;

  void OnCreated() override;
  void ChangeColor(int colorIndex);
  void Play() {}
  void Finish() { finEvent.Invoke(); }

  static void Register();

 private:
  bool loggedMismatch_ = false;
};

// The paint bucket: a colour chosen, every part under the finger takes it (the finger that went down
// once the colour was chosen, until it lifts).
class YouQiTongGame : public Component {
 public:
  int colorIndex = -1;
  std::vector<Ref<SceneObject>> ColorSelectBtns;
  Ref<SceneObject> dragItem;  // the cursor
  Ref<engine::Button> finBtn;
  // The run's (ScenesState).
  static int& changeColorCount();
  static CallbackList<>& changeColorEvent();
  Ref<Transform> tiShiPos1, tiShiPos2;
  bool GuideIsOver = false;
  bool colorSelected = false;
  bool isPlaying = false;
  CallbackList<> finEvent;

  void OnCreated() override;
  void OnDestroyed() override;
  void OnFrame() override;
  void Play();
  void SelectColor(int index);
  void Finish();
  void ff();
  static void ChangeColor();

  static void Register();

 private:
  HeldPointer brush_;
};

void RegisterPaintBucketTypes();
