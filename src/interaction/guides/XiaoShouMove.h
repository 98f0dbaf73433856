#pragma once
#include "src/core/EngineUse.h"

// A hand sliding to a point over and over (towards where the point was at start).
class XiaoShouMove : public Component {
 public:
  Ref<SceneObject> xiaoshou;
  Ref<SceneObject> point;
  float m_time = 0;
  Vec3 startvector3;
  CallbackList<> finEvent;

  void Play() {}
  void Finish() { finEvent.Invoke(); }
  void OnFirstFrame() override;
  static void Register();

 private:
  void Slide();
  Vec3 end_;
};
