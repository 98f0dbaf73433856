/*
 * Makes an item bounce twice, half a second apart, as a hint that repeats while isActive holds.
 */
#include "src/interaction/DragItemGuide.h"

#include "engine/input/Input.h"
#include "src/core/LimitExec.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/presentation/anim/MyUGUI.h"

void DragItemGuide::Play() {
  if (Input::GetMouseButton(0)) return;
  MyUGUI::Spring(GetTransform(), 0.2f);
  Transform* t = GetTransform();
  // The button is read again because a press may begin during the half second, and a late spring
  // would then move an item already held.
  MySuperInvoke::Run(t, 0.5f, [t] {
    if (!Input::GetMouseButton(0)) MyUGUI::Spring(t, 0.2f);
  });
}

void DragItemGuide::OnFrame() {
  if (isActive && LimitExec::Instance()->IsUsable("Guide", 3, this)) Play();
}

void DragItemGuide::Register() {
  TypeRegistry::Get()
      .ComponentType<DragItemGuide>("DragItemGuide")
      .Field("isActive", &DragItemGuide::isActive)
      .Field("finEvent", &DragItemGuide::finEvent)
      .Method("Play", &DragItemGuide::Play)
      .Method("Finish", &DragItemGuide::Finish);
}
