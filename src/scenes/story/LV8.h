#pragma once
#include <functional>
#include <string>

#include "engine/tween/Tween.h"
#include "src/core/EngineUse.h"

// Story level 8, the tea party: the child decorates the table until the crown is full, which the
// level celebrates once; the finish button swaps the decoration panel for a camera, an effects
// button and the next-level button. The camera opens photo mode with a zoom slider over the tea
// scene and closes it again with the back button. The next-level button goes straight back to the
// story map and leaves the level due unchanged. The static instance reads absent once the level is
// gone.
class LV8 : public Component {
 public:
  static inline Ref<LV8> instance;
  Ref<SceneObject> fanhuiBtn;
  Ref<SceneObject> FinishBtn;
  Ref<SceneObject> ScreenShotBtn;
  Ref<SceneObject> liziBtn;
  Ref<SceneObject> lizi;
  Ref<SceneObject> m_Scrollbar;
  Ref<SceneObject> xiawucha;
  Ref<SceneObject> zhaoxiangji;
  Ref<SceneObject> zhaoxiangji_jingtou;
  Ref<SceneObject> xiayiguan;
  Ref<SceneObject> wangzi_lian;
  Ref<SceneObject> gongzhu_lian;
  Ref<SceneObject> Class1View;
  Ref<SceneObject> huanguan;
  std::string tongguan = "ok";
  bool isplay = false;
  int index = 0;
  bool isSound = false;
  float time = 0;
  CallbackList<> finEvent;

  // The crown's fill that counts as full.
  static constexpr float kFull = 0.98f;

  void OnCreated() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  void Zoom(float value);
  void FinishDecorating();
  void OpenCamera();
  void CloseCamera();
  void NextEffect();
  void NextLevel();
  void ToMap() {}
  void Play() {}
  void Finish() { finEvent.Invoke(); }

  static void Register();

 private:
  void Celebrate();
  void ScaleTea(float scale);
  void Wire(SceneObject* o, std::function<void()> action);
  Tween zoom_;
};
