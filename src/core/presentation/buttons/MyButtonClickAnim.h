#pragma once
#include <limits>
#include <string>
#include <utility>

#include "src/core/EngineUse.h"

// What the click reactions share: a short lock against repeated clicks, a sound, a scale and an
// effect, hooked on the object's button, else on a press adapter (which sounds "click_btn" itself).
class ClickReaction : public Component {
 public:
  bool useScale = true;
  std::string clickSoundName = "ok";
  std::string particleName;
  // How long the button takes no clicks after each click; 0 or less for never.
  float disableTime;
  float lastClickTime = std::numeric_limits<float>::lowest();

  static constexpr float kRepeatGuard = 0.5f;

  void Init();
  void BtnClick();

 protected:
  ClickReaction(std::string particle, float disable) : particleName(std::move(particle)), disableTime(disable) {}
  // A click the guard let through, before its sound.
  virtual void Accepted() {}
  virtual void PlayScale() = 0;
};

// The standard click reaction: the lock, the scene's click action, a sound, a press-in scale and an
// effect. Its hook is added 0.1 s after it starts.
class MyButtonClickAnim : public ClickReaction {
 public:
  float scaleValue1 = 0.7f;
  float scaleValue2 = 1;
  Ref<Transform> scaleTran;
  CallbackList<> onClick;

  MyButtonClickAnim() : ClickReaction("SmallSuccess", 0.2f) {}

  void OnFirstFrame() override;

  static void Register();

 protected:
  void Accepted() override { onClick.Invoke(); }
  void PlayScale() override;
};
