#pragma once
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "src/core/EngineUse.h"

// The story map: on arrival it scrolls to the stretch of the level due next, then its level buttons
// answer; the first tap of the visit opens that level half a second later.
class DiTu : public Component {
 public:
  std::vector<Ref<Button>> buttons;
  Ref<SceneObject> guanqia;
  Ref<SceneObject> Scrollbar_Horizontal;
  std::string clickSoundName = "关卡";
  bool isClick = false;
  int lv_num = 0;
  CallbackList<> finEvent;

  // Scroll values of levels 2 to 8: where the stretch starts and where the map comes to rest.
  static float StartValue(int level);
  static float EndValue(int level);

  void OnCreated() override;
  void OnFirstFrame() override;
  void Cilck_(Button* button);
  void ToScence();
  void Play() {}
  void Finish() { finEvent.Invoke(); }

  static void Register();

 private:
  Routine ScrollToLevel(int level);
  void SetButtons(bool on);
};
