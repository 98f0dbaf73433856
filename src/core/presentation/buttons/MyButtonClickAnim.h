#pragma once
#include <limits>
#include <string>

#include "engine/ui/Button.h"
#include "src/core/EngineUse.h"

// The standard click reaction: a short lock against repeated clicks, the scene's click action, a
// sound, a press-in scale and an effect. Its hook is added 0.1 s after it starts.
class MyButtonClickAnim : public Component {
 public:
  bool useScale = true;
  float scaleValue1 = 0.7f;
  float scaleValue2 = 1;
  Ref<Transform> scaleTran;
  std::string clickSoundName = "ok";
  std::string particleName = "SmallSuccess";
  // How long the button takes no clicks after each click; 0 or less for never.
  float disableTime = 0.2f;
  CallbackList<> onClick;
  float lastClickTime = std::numeric_limits<float>::lowest();

  static constexpr float kRepeatGuard = 0.5f;

  void OnFirstFrame() override;
  // Listens on the object's button, else on a press adapter (which sounds "click_btn" itself).
  void Init();
  void BtnClick();

  static void Register();
};

// Switches the object's button off now and on again after disableTime (when above 0).
void LockButtonFor(Component* owner, float disableTime);
// Whether a click at now passes the half-second guard; records it when it does.
bool PassRepeatGuard(float& lastClickTime);
// Hooks click onto the object's button, else onto a press adapter added when missing.
void HookClick(Component* owner, std::function<void()> click);
