#pragma once
#include "src/core/EngineUse.h"
#include "src/interaction/drags/DragItemAnimLauncher.h"

class DragLine;

// A post of the generic levels' wiring: the wire end of its name connects, any other flies home.
class Lv2JieXianZhuAnim : public DragItemAnimLauncher {
 public:
  Ref<Transform> xian;
  Ref<DragLine> dragLine;

  void OnFirstFrame() override;
  void AnimPlay(SceneObject* targetGO) override;
  bool Accepts(const SceneObject* item) const override;
  void ShowGuide() override {}
  void Play() {}
  void HideGuide() {}

  static void Register();
};
