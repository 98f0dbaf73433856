#pragma once
#include "src/interaction/shows/ItemDisplayAnimBase.h"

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
