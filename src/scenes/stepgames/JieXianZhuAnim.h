#pragma once
#include "src/core/EngineUse.h"
#include "src/interaction/drags/DragItemAnimLauncher.h"

class DrawLineManager;

// A socket: the plug of its name connects, any other flies home.
class JieXianZhuAnim : public DragItemAnimLauncher {
 public:
  Ref<DrawLineManager> dragLine;
  Ref<Transform> xian;
  bool isFinish = true;

  void OnCreated() override;
  void SetWire(Transform* wire);
  void AnimPlay(SceneObject* targetGO) override;
  bool Accepts(const SceneObject* item) const override;
  void Play() {}

  static void Register();
};
