#pragma once
#include <string>

#include "src/core/EngineUse.h"

class UIMovePath;

// Base of the items that come into view with a flourish when the scene's flow says so.
class ItemDisplayAnimBase : public Component {
 public:
  CallbackList<> finEvent;

  virtual void Show() {}
  // Points the scene guide's arrow at the item.
  virtual void ShowGuide();
  virtual void HideGuide() {}
  void AnimPlay();
  void PlayAnim();
  void Play() {}
  void Finish() { finEvent.Invoke(); }
  static void Register();

 private:
  bool warnedNoGuide_ = false;
};

// Pops in from tiny to a little over size and back, with an optional spin, fade, sparkle and sound.
class ItemDisplayAnim : public ItemDisplayAnimBase {
 public:
  bool IsRotate = false;
  bool topLayerWhenAnim = false;
  std::string soundName = "huanyifu";
  bool IsScale = true;
  float scaleStart = 0.01f;
  float scaleEnd = 1.1f;
  float defAlpha = 0;
  bool IsFade = false;
  float time = 1;
  CallbackList<> showEvent;
  bool AutoParticle = true;

  void Show() override;
  void OnCreated() override;
  static void Register();
};

// The same, hinted by a dashed outline instead of the arrow.
class ItemDisplayAnimWithGuide : public ItemDisplayAnim {
 public:
  Ref<Transform> xuXian;
  void ShowGuide() override;
  void HideGuide() override;
  static void Register();
};

// Becomes visible and travels along a path.
class ItemDisplayAnim2 : public ItemDisplayAnimBase {
 public:
  bool IsRotate = false;
  bool IsScale = true;
  bool IsFade = false;
  float time = 1;
  float scaleValue = 1.1f;
  bool AutoParticle = true;
  std::string soundName = "huanyifu";
  Ref<UIMovePath> movePath;

  void Show() override;
  void OnFirstFrame() override;
  void OnCreated() override;
  static void Register();
};

// Becomes visible and scales to a set size. Its own show (named "Show" for scene wiring) and Finish are
// reached only when called on it as such; through the base ("AnimPlay"), Show does nothing.
class ItemDisplayAnim3 : public ItemDisplayAnimBase {
 public:
  float time = 1;
  float scaleEndValue = 1;
  bool AutoParticle = true;
  CallbackList<> finEvent;

  void ShowItem();
  void Play() {}
  void Finish() { finEvent.Invoke(); }
  void OnCreated() override;
  static void Register();
};
