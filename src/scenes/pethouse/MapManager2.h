#pragma once
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "src/core/EngineUse.h"

class PetSelectView;

// The pet-house map: shows the chosen pet, opens the pet choice on the first visit and loads a room
// when one of its room buttons is pressed (once per 10 s).
class MapManager2 : public Component {
 public:
  std::vector<Ref<Button>> btns;
  std::vector<std::string> sceneNames;  // the scene of each room button, in the same order
  Ref<PetSelectView> petSelectView;
  std::vector<Ref<Transform>> petArray;  // one display per pet index, under one parent
  Ref<Button> petSelectViewShowBtn;
  CallbackList<> finEvent;

  void OnCreated() override;
  // The choice panel on the first visit; nothing afterwards.
  void Play();
  void BtnClick(const std::string& sceneName);
  void ChangePet(int petIndex);
  void Finish() { finEvent.Invoke(); }
  // Every stored key: progress, the pet, the language and the shell's settings (consent included).
  void ClearSave();

  static void Register();

 private:
  // Exactly that display on (none for an index past the list), with its parent.
  void ShowPet(int petIndex);
  void SetPetParentActive(bool active);
};
