#pragma once
#include <functional>
#include <string>

#include "src/core/EngineUse.h"

// Story level 6, the princess's dress-up: she greets the child, a fade through black opens the
// dress-up, the foundation brushes her face, the clear button puts her default outfit back on, and
// the finish button ends the level with level 7 due. The level keeps no static instance.
class LV6 : public Component {
 public:
  std::string tongguan = "ok";
  std::string clickSoundName = "click_btn";
  Ref<SceneObject> ren;
  Ref<SceneObject> duihuakuang;
  Ref<SceneObject> blackView_1;
  Ref<SceneObject> _GameObject;
  Ref<SceneObject> qingchutubiao;
  Ref<SceneObject> FinishBtn;
  CallbackList<> finEvent;

  void OnFirstFrame() override;
  void StartDressUp();
  void Clear();
  void NextLevel();
  void ToMap();
  void Play() {}
  void Finish() { finEvent.Invoke(); }

  static void Register();

 private:
  Routine Introduction();
  void Next();
  void Wire(SceneObject* o, std::function<void()> action);
};
