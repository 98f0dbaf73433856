#pragma once
#include <vector>

#include "engine/ui/Button.h"
#include "src/core/EngineUse.h"

// The stage a dressed character is shown on: a cheering crowd, a light button stepping through
// the seven combinations of three spotlights and an effect button stepping through the effects.
class Lv5BiaoYanCtrl : public Component {
 public:
  std::vector<Ref<SceneObject>> guangGOArray;  // the spotlights; three are used
  std::vector<Ref<SceneObject>> liZiArray;     // the stage effects, each with a particle system
  Ref<Button> guangBtn;
  Ref<Button> liZiBtn;
  int lightIndex = 0;
  int particleIndex = 0;
  CallbackList<> finEvent;

  static constexpr int kSpotlights = 3;

  void OnFirstFrame() override;
  void Play();
  void Stop();
  void Cheer();
  void ChangeLight();
  void ChangeParticle();
  void Finish() { finEvent.Invoke(); }

  static void Register();
};

// A camera flash that pops up at a random slot every 3 to 7 s for as long as it lives.
class Lv5FlashCtrl : public Component {
 public:
  Ref<Transform> flashImage;
  std::vector<Ref<Transform>> slots;
  CallbackList<> finEvent;

  void OnFirstFrame() override;
  void Play();
  void Finish() { finEvent.Invoke(); }

  static void Register();

 private:
  void PlayLater(float delay);
};
