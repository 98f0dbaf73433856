#pragma once
#include "engine/ui/Button.h"
#include "src/core/EngineUse.h"

// The language panel: opened and closed by its buttons; five seconds of touching while it is up
// brings the studio's interstitial in the Honor editions.
class MyLanguageSelectPack : public Component {
 public:
  Ref<SceneObject> view;
  Ref<UIRect> blackBG;
  Ref<Button> showBtn;
  Ref<Button> closeBtn;
  bool isShowing = false;
  double touchTime = 0;

  void ShowView();
  void HideView();
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  static void Register();
};
