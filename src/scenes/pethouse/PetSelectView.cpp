/*
 * Wires the panel's buttons and carries a choice through: a pet button leads to ChangePet, which
 * after its wait hides the panel, stores the index and tells the listeners. Show switches the pet
 * buttons back on, so it has to run before they can be pressed again.
 */
#include "src/scenes/pethouse/PetSelectView.h"

#include "src/core/LimitExec.h"
#include "src/core/MyPlaySound.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/PlayerSaveDataEx.h"
#include "src/core/presentation/display/ViewItemDisplay.h"

void PetSelectView::Register() {
  TypeRegistry::Get()
      .ComponentType<PetSelectView>("PetSelectView")
      .Field("selectBtns", &PetSelectView::selectBtns)
      .Field("closeBtn", &PetSelectView::closeBtn)
      .Field("petChangeEvent", &PetSelectView::petChangeEvent)
      .Field("finEvent", &PetSelectView::finEvent)
      .Method("Show", &PetSelectView::Show)
      .Method("Hide", &PetSelectView::Hide)
      .Method("ChangePet", &PetSelectView::ChangePet)
      .Method("Play", &PetSelectView::Play)
      .Method("Finish", &PetSelectView::Finish);
}

void PetSelectView::OnCreated() {
  for (size_t i = 0; i < selectBtns.size(); ++i)
    if (Button* b = selectBtns[i].Get()) b->onClick.AddListener([this, i] { ChangePet(static_cast<int>(i)); }, this);
  if (Button* b = closeBtn.Get()) b->onClick.AddListener([this] { Hide(); }, this);
}

void PetSelectView::Show() {
  for (auto& b : selectBtns)
    if (b) b->GetObject()->SetActive(true);
  if (auto* display = GetObject()->GetComponent<ViewItemDisplay>()) display->Show();
  if (closeBtn) closeBtn->GetObject()->SetActive(PlayerSaveDataEx::PetHasKey());
}

void PetSelectView::Hide() {
  // A hide that LimitExec turns down leaves the panel as it is. ChangePet comes through here too,
  // but its storing and its event don't depend on the answer.
  if (!LimitExec::Instance()->IsUsable("Hide", 2, this)) return;
  if (auto* display = GetObject()->GetComponent<ViewItemDisplay>()) display->Hide(true);
}

void PetSelectView::ChangePet(int petIndex) {
  // The buttons go off at once, so a second press can't start another choice during the wait.
  for (auto& b : selectBtns)
    if (b) b->GetObject()->SetActive(false);
  MyPlaySound::Play(PlayerSaveDataEx::IsDog(petIndex) ? "3小狗叫" : "4按钮猫");
  MySuperInvoke::Run(this, 1.5f, [this, petIndex] {
    Hide();
    // Stored before the event, so a listener that reads the save already finds the new pet.
    PlayerSaveDataEx::SetPetIndex(petIndex);
    petChangeEvent.Invoke(petIndex);
  });
}
