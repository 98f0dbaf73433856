#pragma once
#include <vector>

#include "engine/ui/Button.h"
#include "src/core/MyMessage.h"
#include "src/core/Singleton.h"
#include "src/scenes/ButtonItem.h"

// The story levels' settings menu: the settings button fans its buttons out (among them the ways to
// the opening and to the map) in front of an invisible full-screen mask; the cancel button, a tap on
// the mask or CloseMask_ fold them back. Closing from the photo panel also closes photo mode.
class ButtonPackage : public Singleton<ButtonPackage> {
 public:
  static constexpr const char* kPhotoPanel = "Canvas_public_相机/View/ScreenShotPackage横屏";
  static constexpr const char* kMaskName = "blackMask";

  std::vector<Ref<ButtonItem>> items;
  bool isOpen = false;
  float space = 200;
  Ref<Button> cancelBtn;
  Ref<Button> startBtn;
  Ref<Button> settingBtn;
  Ref<Button> mapBtn;
  MyMessage finMsg;
  CallbackList<> finEvent;
  Ref<SceneObject> mask;

  void OnCreated() override;

  // A negative time means 0.3 s.
  void ChangeDisplay(bool value, float time);
  void ChangeDisplay(float time);
  void DisplayType1();
  void DisplayType2();
  void CloseMask();
  void CloseMask_();
  void Finish();
  void Show();
  void Hide();

  static void Register();

 private:
  void Lay(ButtonItem* item, float duration);
  void MakeMask();
  void SetMaskRays(bool on);
};
