/*
 * Plays a sound and a scale sequence of three steps, 0.9 s in all, on the button of its own
 * object.
 */
#include "src/core/presentation/decor/Click_Animi.h"

#include "engine/tween/Tween.h"
#include "src/core/MyPlaySound.h"

void Click_Animi::OnFirstFrame() {
  Button* btn = GetObject()->GetComponent<Button>();
  if (!btn) return;
  // The listener holds a reference that reads as null once the button is gone.
  Ref<Button> ref(btn);
  btn->onClick.AddListener([this, ref] { ClickBtn(ref.Get()); }, this);
}

void Click_Animi::ClickBtn(Button* btn) {
  // The sound comes before the null check, so it plays even without a button.
  MyPlaySound::Play("ok", 0);
  if (!btn) return;
  Transform* t = btn->GetTransform();
  Sequence s = Tweens::NewSequence();
  s.Append(Tweens::Scale(t, Vec3(1.1f, 0.9f, 1.1f), 0.3f))
      .Append(Tweens::Scale(t, Vec3(0.9f, 1.1f, 0), 0.3f))
      .Append(Tweens::Scale(t, Vec3(1, 1, 1), 0.3f));
}

void Click_Animi::Register() {
  using C = Click_Animi;
  TypeRegistry::Get()
      .ComponentType<C>("Click_Animi")
      .Field("finEvent", &C::finEvent)
      .Method("ClickBtn", &C::ClickBtn)
      .Method("Play", &C::Play)
      .Method("Finish", &C::Finish);
}
