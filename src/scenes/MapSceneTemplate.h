#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "src/core/EngineUse.h"
#include "src/core/presentation/anim/ScaleController.h"
#include "src/core/presentation/display/ViewDisplay.h"
#include "src/core/presentation/display/ViewItemDisplay.h"

// The generic level map: level buttons opened by progress, the player's token on the last chosen
// level that walks the path to the chosen one, a zoom towards it, then the level scene.
class MapSceneTemplate : public Component {
 public:
  Ref<Transform> targetTran;  // the point the chosen level is brought to
  std::vector<Ref<Button>> buttons;
  std::vector<Ref<Transform>> marks;
  Ref<Transform> playerMark;
  std::vector<Ref<ViewDisplay>> viewDisplays;
  std::vector<Ref<ViewItemDisplay>> viewItemDisplays;
  Ref<SceneObject> EffectGO;
  Ref<ScrollRect> scrollRect;
  Ref<ScaleController> scaleController;
  float xMin = 0, xMax = 0, yMin = 0, yMax = 0;
  std::vector<std::string> sceneNames;
  std::shared_ptr<AudioClip> BGMusic;
  bool autoOpenAllLevel = true;
  bool LevelBtnIsClicked = false;
  std::string levelName;
  Ref<Transform> buttonPack;  // scene data; nothing reads it
  Ref<Transform> markPack;    // scene data; nothing reads it
  float scaleValue = 1.2f;    // scene data; nothing reads it

  void OnCreated() override;
  void OnFirstFrame() override;
  void LoadData();
  void LevelBtnClick(int levelIndex);
  void ToLevel();
  void AllLevelUnlock();
  void ClearPassedLevel();

  static void Register();

 private:
  // The stored last chosen level within the marks.
  int ClampedLastLevel() const;
  void Wire(SceneObject* o, int index);
  // Scrolls the road so the token's mark stands in the left part of the view, the next level
  // beside it.
  void ShowTokenStretch(const Transform& mark);
};
