#pragma once
#include "engine/fx/SkeletonPuppet.h"
#include "src/core/EngineUse.h"
#include "src/core/presentation/display/ViewItemDisplay.h"

// Two idle characters on the start screen: they pop in, play once, then now and then again.
class StartSceneAnim : public Component {
 public:
  Ref<ViewItemDisplay> item1;
  Ref<ViewItemDisplay> item2;
  Ref<SkeletonPuppet> anim1;
  Ref<SkeletonPuppet> anim2;
  CallbackList<> finEvent;

  void OnFirstFrame() override { Play(); }
  void Play();
  void Finish() { finEvent.Invoke(); }

  static void Register();

 private:
  static void PlayLater(const Ref<SkeletonPuppet>& anim);
};
