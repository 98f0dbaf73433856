#pragma once
#include <vector>

#include "src/core/EngineUse.h"

class CanTingPetCtrl;

// Among one puppet per pet, shows the stored pet's and makes it the current puppet.
class CanTingPetSelectCtrl : public Component {
 public:
  std::vector<Ref<CanTingPetCtrl>> canTingPetCtrls;  // one per pet index
  CallbackList<> finEvent;

  void OnCreated() override { Reset(); }
  // With no puppet for the stored pet, none shows and the current puppet stays.
  void Reset();
  void Play() {}
  void Finish() { finEvent.Invoke(); }

  static void Register();
};
