#include "src/scenes/pethouse/PetHouseTools.h"

#include <string>

#include "src/core/MySuperInvoke.h"
#include "src/core/PlayerSaveDataEx.h"
#include "src/core/presentation/widgets/ProgressBar.h"

int PetHouseTools::PetSlot(size_t count, std::string_view who) {
  int index = PlayerSaveDataEx::GetPetIndex();
  if (static_cast<size_t>(index) < count) return index;
  Log::Warning(std::string(who) + ": no pet " + std::to_string(index) + " among " + std::to_string(count) +
               "; no pet shown");
  return -1;
}

int PetHouseTools::LiveChildCount(Transform* parent) {
  if (!IsAlive(parent)) return 0;
  int n = 0;
  for (int i = 0; i < parent->ChildCount(); ++i)
    if (IsAlive(parent->GetChild(i)->GetObject())) ++n;
  return n;
}

void PetHouseTools::DestroyChildren(Transform* parent) {
  if (!IsAlive(parent)) return;
  for (int i = parent->ChildCount() - 1; i >= 0; --i) engine::Destroy(parent->GetChild(i)->GetObject());
}

void PetHouseTools::ShowFor(SceneObject* hint, float seconds) {
  if (!hint) return;
  hint->SetActive(true);
  MySuperInvoke::Run(hint, seconds, [hint] { hint->SetActive(false); });
}

void PetHouseTools::BarShowWithZero() {
  if (ProgressBar* bar = ProgressBar::Instance()) bar->ShowWithZero();
}

void PetHouseTools::BarMove(float value, float duration) {
  if (ProgressBar* bar = ProgressBar::Instance()) bar->UpdateValue(value, duration);
}

void PetHouseTools::BarHide(float delay) {
  MySuperInvoke::Run(delay, [] {
    if (ProgressBar* bar = ProgressBar::Instance()) bar->Hide(false);
  });
}
