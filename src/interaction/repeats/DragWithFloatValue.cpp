/*
 * Fades one picture in or out by a tenth at each contact. The first frame can set the starting
 * look; FloatValueAdd fades to the new value and calls Finish once the value reaches 1.
 */
#include "src/interaction/repeats/DragWithFloatValue.h"

#include "src/core/presentation/anim/MyUGUI.h"

void DragWithFloatValue::OnFirstFrame() {
  floatValue = 0;
  if (changeDisplayWhenStart && targetItem) MyUGUI::FadeWithRay(targetItem.Get(), isToDisplay ? 0.0f : 1.0f, 0);
}

void DragWithFloatValue::FloatValueAdd() {
  if (!AddContact("DragWithFloatValue")) return;
  // At a value of 0.3 a picture being revealed goes to 0.3 and one being removed to 0.7.
  if (targetItem) MyUGUI::Fade(targetItem.Get(), isToDisplay ? floatValue : 1 - floatValue, 0.1f);
  if (floatValue >= 1) Finish();
}

void DragWithFloatValue::Finish() { RunFinish(targetItem, BarHides::AtOnce); }

void DragWithFloatValue::Register() {
  using C = DragWithFloatValue;
  auto t = RegisterWithUI<C>("DragWithFloatValue")
                 .Field("targetItem", &C::targetItem)
                 .Field("isToDisplay", &C::isToDisplay)
                 .Field("changeDisplayWhenStart", &C::changeDisplayWhenStart);
  FinishFields(t).Method("FloatValueAdd", &C::FloatValueAdd).Method("Finish", &C::Finish);
}
