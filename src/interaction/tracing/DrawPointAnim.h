#pragma once
#include "src/interaction/drags/DragItemAnimLauncher.h"

namespace engine {
class Text;
}

// A point of a traced stroke: reached by the pen, it tells the stroke above it and hands the pen back.
class DrawPointAnim : public DragItemAnimLauncher {
 public:
  Ref<SceneObject> frameGO;
  Ref<Text> numTxt;

  void AnimPlay(SceneObject* targetGO) override;
  void ShowGuide() override;
  void HideGuide();
  void SetNum(int value);
  void Show();
  void Hide();

  void OnFirstFrame() override;
  static void Register();
};
