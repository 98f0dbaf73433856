#pragma once
#include <vector>

#include "src/core/EngineUse.h"

// In every scene that shows the pet: the stored pet's object on, the others off, before any first frame.
class PetTotalCtrl : public Component {
 public:
  std::vector<Ref<SceneObject>> petArray;  // one per pet index
  bool showZhuangBan = false;
  Ref<SceneObject> zhuangBanGO;  // a decoration, shown exactly when showZhuangBan
  CallbackList<> finEvent;

  void OnCreated() override;
  void Play() {}
  void Finish() { finEvent.Invoke(); }

  static void Register();
};
