#pragma once
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "src/core/EngineUse.h"

// The success panel of a generic level: shown with the victory sound and its effects; its button
// leads to the next scene (the map), or it opens photo mode instead.
class VictoryView : public Component {
 public:
  static inline Ref<VictoryView> Instance;
  Ref<SceneObject> particlePack;  // scene data; nothing reads it
  std::vector<Ref<SceneObject>> particles;
  std::string nextSceneName = "Map";
  Ref<Button> nextBtn;

  void OnCreated() override { Instance.Reset(this); }
  void OnFirstFrame() override;
  void Victory();
  void VictoryWithSrceenShotModel();
  void Stop();
  void ToMap();
  void PlaySound();

  static void Register();

 private:
  void FollowPhotoMode();
};
