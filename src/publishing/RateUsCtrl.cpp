/*
 * Runs the rating prompt from a stored visit counter and a stored flag. On the first frame the
 * panel is hidden, the buttons are wired and the counter goes up by one. Confirming writes the
 * flag, and later set-ups then stop before wiring or counting. ClearSave removes just the flag, so
 * counting resumes from the stored number.
 */
#include "src/publishing/RateUsCtrl.h"

#include "engine/store/KeyValueStore.h"
#include "src/core/MyPlaySound.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/publishing/LikeBtn.h"

namespace {
constexpr const char* kRated = "RateUs1Time";
constexpr const char* kSetUps = "MapLoadTime";
}  // namespace

void RateUsCtrl::OnFirstFrame() {
  MyUGUI::FadeWithRay(GetTransform(), 0, 0);
  if (KeyValueStore::HasKey(kRated)) return;
  if (comitBtn)
    comitBtn->onClick.AddListener(
        [this] {
          MyPlaySound::Play("click_btn");
          CommitClick();
        },
        this);
  for (Button* cancel : {cancelBtn1.Get(), cancelBtn2.Get()})
    if (cancel)
      cancel->onClick.AddListener(
          [this] {
            MyPlaySound::Play("click_btn");
            Hide();
          },
          this);
  const int count = KeyValueStore::GetInt(kSetUps, 0) + 1;
  KeyValueStore::SetInt(kSetUps, count);
  // A stored 3 becomes 4 and opens the prompt; a stored 4 becomes 5 and leaves it hidden.
  if (count % 4 == 0) Show();
}

void RateUsCtrl::Show() { MyUGUI::FadeWithRay(GetTransform(), 1, 0.5f); }
void RateUsCtrl::Hide() { MyUGUI::FadeWithRay(GetTransform(), 0, 0.5f); }

void RateUsCtrl::CommitClick() {
  // Stored first, so the choice is kept whatever happens during the one-second wait before hiding.
  KeyValueStore::SetInt(kRated, 1);
  LikeBtn::Click2();
  MySuperInvoke::Run(this, 1, [this] { Hide(); });
}

void RateUsCtrl::ClearSave() { KeyValueStore::DeleteKey(kRated); }

void RateUsCtrl::Register() {
  using C = RateUsCtrl;
  TypeRegistry::Get()
      .ComponentType<C>("RateUsCtrl")
      .Field("comitBtn", &C::comitBtn)
      .Field("cancelBtn1", &C::cancelBtn1)
      .Field("cancelBtn2", &C::cancelBtn2)
      .Method("Show", &C::Show)
      .Method("Hide", &C::Hide)
      .Method("CommitClick", &C::CommitClick)
      .Method("ClearSave", &C::ClearSave);
}
