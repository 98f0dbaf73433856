#pragma once
#include "src/core/EngineUse.h"
#include "src/core/presentation/buttons/MyButtonClickAnim.h"

// The click reaction of ad buttons: the lock, a sound, a pop outwards of its own object (to 1.3 and
// back to 1) and an optional effect; no click action of its own.
class MyButtonClickAnimAD : public ClickReaction {
 public:
  MyButtonClickAnimAD() : ClickReaction("", 0.5f) {}

  void OnFirstFrame() override;
  void Play() {}

  static void Register();

 protected:
  void PlayScale() override;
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
