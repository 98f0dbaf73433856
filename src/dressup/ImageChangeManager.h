#pragma once
#include "src/core/EngineUse.h"

// Ties one colour card's finish to the step sequencers of the scene.
class ImageChangeManager : public Component {
 public:
  Ref<Transform> imageTran;
  Ref<Transform> startUI;
  Ref<Transform> dragTool;
  CallbackList<> finEvent;

  void OnFirstFrame() override;
  void Play();
  void Finish();
  static void Register();
};
