#pragma once
#include <vector>

#include "engine/ui/Button.h"
#include "src/core/EngineUse.h"
#include "src/core/TypedEvents.h"

// The pet-choice panel of the house map: one button per pet (the button's index is the pet index);
// a choice is stored 1.5 s after its sound and told through petChangeEvent.
class PetSelectView : public Component {
 public:
  std::vector<Ref<Button>> selectBtns;
  Ref<Button> closeBtn;
  IntEvent petChangeEvent;
  CallbackList<> finEvent;

  void OnCreated() override;
  // The close button only once a pet was ever chosen: the first visit ends by choosing.
  void Show();
  void Hide();
  void ChangePet(int petIndex);
  void Play() {}
  void Finish() { finEvent.Invoke(); }

  static void Register();
};
