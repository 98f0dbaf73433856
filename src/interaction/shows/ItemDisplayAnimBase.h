#pragma once
#include <string>

#include "src/core/EngineUse.h"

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

 protected:
  // Drawn over the rest of its canvas while it shows.
  static void RaiseToTop(SceneObject* o);
  // After the show: the small success sound (or the given one) and the item back in its parent's
  // drawing order.
  void EndShowLater(float delay, bool sparkle, const std::string& sound);

 private:
  bool warnedNoGuide_ = false;
};
