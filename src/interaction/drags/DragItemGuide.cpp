/*
 * Asks LimitExec on each frame whether the item may spring again, and if so plays two springs half
 * a second apart, each only while no pointer is at work.
 */
#include "src/interaction/drags/DragItemGuide.h"

#include "src/core/LimitExec.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/interaction/PointerWorld.h"

void DragItemGuide::Play() {
  if (AnyPointerAtWork()) return;
  MyUGUI::Spring(GetTransform(), 0.2f);
  Transform* t = GetTransform();
  MySuperInvoke::Run(t, 0.5f, [t] {
    // Checked a second time because a finger may have come down during the half second.
    if (!AnyPointerAtWork()) MyUGUI::Spring(t, 0.2f);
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
