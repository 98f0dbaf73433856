/*
 * Adds a button's fades to three steps of the drag item, each after the base class has done its
 * part: hidden at once at the start, faded in at lift-up, faded out on the way home.
 */
#include "src/interaction/drags/DragItemWithArrowBtn.h"

#include "src/core/presentation/anim/MyUGUI.h"
#include "src/interaction/tracing/ArrowOrbitBtn.h"

void DragItemWithArrowBtn::StartSetting() {
  DragItem::StartSetting();
  if (ArrowOrbitBtn* b = btn.Get()) MyUGUI::FadeWithRay(b, 0.0f, 0);
}

void DragItemWithArrowBtn::DragStart() {
  DragItem::DragStart();
  if (ArrowOrbitBtn* b = btn.Get()) MyUGUI::FadeWithRay(b, 1.0f, 0.2f);
}

void DragItemWithArrowBtn::BackHomeSetting(float duration) {
  DragItem::BackHomeSetting(duration);
  // The fade takes 0.2 s whatever the duration, so also for BackHomeImmediate, which passes 0.
  if (ArrowOrbitBtn* b = btn.Get()) MyUGUI::FadeWithRay(b, 0.0f, 0.2f);
}

void DragItemWithArrowBtn::ChangeArrowBtn(ArrowOrbitBtn* btnNew) {
  btn.Reset(btnNew);
  // Without this, a button swapped in while the item is active would stay as it is until the next
  // DragStart.
  if (isActive && btnNew) MyUGUI::FadeWithRay(btnNew, 1.0f, 0.2f);
}

void DragItemWithArrowBtn::Register() {
  TypeRegistry::Get()
      .ComponentType<DragItemWithArrowBtn, DragItem>("DragItemWithArrowBtn")
      .Field("btn", &DragItemWithArrowBtn::btn);
}
