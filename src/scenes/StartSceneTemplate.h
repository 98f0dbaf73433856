#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "src/core/EngineUse.h"
#include "src/core/presentation/display/ViewDisplay.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/scenes/TitleDisplay.h"

// The generic start scene: a pulsing start button, the title, background music, the detail views
// shown a moment later, and the next scene (the map) 1.5 s after the start button is pressed.
class StartSceneTemplate : public Component {
 public:
  Ref<::TitleDisplay> title;
  Ref<ViewDisplay> detailView;
  Ref<ViewDisplay> detailView2;
  Ref<Transform> startBtn;
  Ref<Transform> musicBtn;  // scene data; nothing reads it
  Ref<Transform> moreBtn;   // scene data; nothing reads it
  std::string StartBtnClickSound = "琴";
  std::shared_ptr<AudioClip> BGMusic;
  Ref<SceneObject> EffectPrefab;
  Ref<ViewItemDisplay> EffectAfterShow;
  std::string NextSceneName = "Map";

  void OnFirstFrame() override;
  void DetailDisplay();
  void TitleDisplay();
  void StartBtnClick();
  void ToMap();

  static void Register();
};
