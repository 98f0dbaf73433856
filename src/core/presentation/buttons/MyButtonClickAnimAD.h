#pragma once
#include <limits>
#include <string>

#include "src/core/EngineUse.h"

// The click reaction of ad buttons: the lock, a sound, a pop outwards of its own object (to 1.3 and
// back to 1) and an optional effect; no click action of its own.
class MyButtonClickAnimAD : public Component {
 public:
  bool useScale = true;
  std::string clickSoundName = "ok";
  std::string particleName;
  float disableTime = 0.5f;
  float lastClickTime = std::numeric_limits<float>::lowest();

  void OnFirstFrame() override;
  void Init();
  void BtnClick();
  void Play() {}

  static void Register();

 protected:
  // The pop's peak and rest scales.
  virtual Vec3 RestScale() const { return Vec3(1, 1, 1); }
};

// Pops to 1.3 times the scale it had at creation and back to it.
class MyButtonClickAnim_AD : public MyButtonClickAnimAD {
 public:
  Vec3 defScale;

  void OnCreated() override;

  static void Register();

 protected:
  Vec3 RestScale() const override { return defScale; }
};
