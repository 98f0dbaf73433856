/*
 * Wires the button on this object to the ad manager's FCM on the first frame; a tap without a
 * manager does nothing.
 */
#include "src/publishing/FCMBtn.h"

#include "engine/ui/Button.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/publishing/MyADManager.h"

void FCMBtn::Cilck() {
  if (MyADManager* m = MyADManager::Instance()) m->FCM();
}

void FCMBtn::OnFirstFrame() {
  MyUGUI::FadeWithRay(GetTransform(), 1, 0);
  // An object without a Button is accepted and simply gets no listener.
  if (auto* b = GetObject()->GetComponent<Button>()) b->onClick.AddListener([this] { Cilck(); }, this);
}

void FCMBtn::Register() {
  using C = FCMBtn;
  TypeRegistry::Get()
      .ComponentType<C>("FCMBtn")
      .Field("finEvent", &C::finEvent)
      .Method("Cilck", &C::Cilck)
      .Method("Play", &C::Play)
      .Method("Finish", &C::Finish);
}
