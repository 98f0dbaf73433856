/*
 * Sets up a map of room buttons and pet displays from saved state, then reacts to presses and to a
 * new choice. OnCreated pairs buttons with scene names by position, hides the displays and, if a
 * pet is already stored, shows that one with its parent and the button for changing it. With
 * nothing stored, the parent and that button stay hidden until Play opens the panel and its change
 * event reaches ChangePet.
 */
#include "src/scenes/pethouse/MapManager2.h"

#include "engine/store/KeyValueStore.h"
#include "engine/time/Clock.h"
#include "src/core/LimitExec.h"
#include "src/core/PlayerSaveDataEx.h"
#include "src/scenes/MySceneLoader.h"
#include "src/scenes/pethouse/PetHouseTools.h"
#include "src/scenes/pethouse/PetSelectView.h"

void MapManager2::Register() {
  TypeRegistry::Get()
      .ComponentType<MapManager2>("MapManager2")
      .Field("btns", &MapManager2::btns)
      .Field("sceneNames", &MapManager2::sceneNames)
      .Field("petSelectView", &MapManager2::petSelectView)
      .Field("petArray", &MapManager2::petArray)
      .Field("petSelectViewShowBtn", &MapManager2::petSelectViewShowBtn)
      .Field("finEvent", &MapManager2::finEvent)
      .Method("Play", &MapManager2::Play)
      .Method("BtnClick", &MapManager2::BtnClick)
      .Method("ChangePet", &MapManager2::ChangePet)
      .Method("Finish", &MapManager2::Finish)
      .Method("ClearSave", &MapManager2::ClearSave);
}

void MapManager2::OnCreated() {
  Clock::SetTimeScale(1);
  for (size_t i = 0; i < btns.size(); ++i) {
    Button* b = btns[i].Get();
    if (!b) continue;
    if (i >= sceneNames.size()) {
      Log::Warning("MapManager2: room button " + b->Name() + " has no scene name; it loads nothing");
      continue;
    }
    const std::string name = sceneNames[i];
    b->onClick.AddListener([this, name] { BtnClick(name); }, this);
  }
  for (auto& pet : petArray)
    if (pet) pet->GetObject()->SetActive(false);
  if (PetSelectView* view = petSelectView.Get()) {
    view->petChangeEvent.AddListener([this](int index) { ChangePet(index); }, this);
    if (Button* b = petSelectViewShowBtn.Get()) {
      Ref<PetSelectView> target(view);
      // The listener is owned by the map, not by the panel, so it holds a Ref and tests it at
      // press time in case the panel has gone first.
      b->onClick.AddListener([target] {
        if (target) target->Show();
      }, this);
    }
  }
  const bool chosen = PlayerSaveDataEx::PetHasKey();
  SetPetParentActive(chosen);
  if (petSelectViewShowBtn) petSelectViewShowBtn->GetObject()->SetActive(chosen);
  if (chosen) ShowPet(PetHouseTools::PetSlot(petArray.size(), "MapManager2"));
}

void MapManager2::Play() {
  if (PlayerSaveDataEx::PetHasKey()) return;
  if (petSelectView) petSelectView->Show();
}

void MapManager2::BtnClick(const std::string& sceneName) {
  // One key serves the whole map, so after a press on one room a press on another is also ignored
  // for 10 s.
  if (!LimitExec::Instance()->IsUsable("Click", 10, this)) return;
  MySceneLoader::LoadScene(sceneName);
}

void MapManager2::ChangePet(int petIndex) {
  if (petIndex < 0 || static_cast<size_t>(petIndex) >= petArray.size()) {
    Log::Warning("MapManager2: no display for pet " + std::to_string(petIndex));
    // No position equals -1, so ShowPet turns the displays off rather than leaving the previous
    // pet on.
    petIndex = -1;
  }
  ShowPet(petIndex);
  if (petSelectViewShowBtn) petSelectViewShowBtn->GetObject()->SetActive(true);
  SetPetParentActive(true);
}

void MapManager2::ClearSave() { KeyValueStore::DeleteAll(); }

void MapManager2::ShowPet(int petIndex) {
  for (size_t i = 0; i < petArray.size(); ++i)
    if (petArray[i]) petArray[i]->GetObject()->SetActive(static_cast<int>(i) == petIndex);
}

void MapManager2::SetPetParentActive(bool active) {
  // The displays share one parent, so the first entry that has one settles it; empty entries
  // before it are passed over.
  for (auto& pet : petArray)
    if (pet && pet->Parent()) {
      pet->Parent()->GetObject()->SetActive(active);
      return;
    }
}
