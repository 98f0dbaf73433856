/*
 * Plays one of two timed openings, depending on whether a first-level manager exists: a sweep of
 * the categories followed by a default choice, or a press of class1Btn. Before a default is
 * chosen, KindChosen asks the second-level manager whether the child was quicker, so a real choice
 * is not overwritten. OnFirstFrame finds the managers among the children and lets a press on the
 * background hide the second list.
 */
#include "src/dressup/DressUpGameController.h"

#include "engine/ui/Button.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/dressup/Class1Btn.h"
#include "src/dressup/DressClass1Manager.h"
#include "src/dressup/DressClass2Manager.h"
#include "src/dressup/ModelScaleController.h"

namespace {
template <class T>
void FillFromChildren(SceneObject* o, Ref<T>& field) {
  // A reference already set is kept; the search, which takes in inactive children, fills only
  // empty ones.
  if (!field) field.Reset(o->GetComponentInChildren<T>(true));
}
}  // namespace

void DressUpGameController::OnFirstFrame() {
  SceneObject* o = GetObject();
  FillFromChildren(o, dressClass1Manager);
  FillFromChildren(o, class1Btn);
  FillFromChildren(o, dressClass2Manager);
  FillFromChildren(o, modelScaleController);
  if (Button* bg = BGSpaceBtn.Get())
    bg->onClick.AddListener(
        [this] {
          if (DressClass2Manager* m = dressClass2Manager.Get()) m->Hide();
        },
        this);
}

// With no second-level manager this reports false, so the default is still tried.
bool DressUpGameController::KindChosen() const {
  DressClass2Manager* m = dressClass2Manager.Get();
  return m && m->dressType != DressType::Error;
}

void DressUpGameController::Play() {
  CallLater(dressClass1Manager ? "ShowAllClass1" : "ShowDefaultClass2_2", kPlayDelay);
}

void DressUpGameController::ShowAllClass1() {
  if (KindChosen()) return;
  if (DressClass1Manager* m = dressClass1Manager.Get()) m->ShowAllItem();
  // The default comes kPlayDelay + kDefaultDelay = 1 + 2 = 3 seconds after Play.
  CallLater("ShowDefaultClass2", kDefaultDelay);
}

void DressUpGameController::ShowDefaultClass2() {
  if (!KindChosen())
    if (DressClass1Manager* m = dressClass1Manager.Get()) m->SelectDefaultType();
  // Shown whether or not the default was needed.
  if (ViewItemDisplay* next = nextStepBtn.Get()) next->Show();
}

void DressUpGameController::ShowDefaultClass2_2() {
  if (!KindChosen())
    if (Class1Btn* b = class1Btn.Get()) b->BtnClick();
  if (ViewItemDisplay* next = nextStepBtn.Get()) next->Show();
}

void DressUpGameController::Register() {
  using C = DressUpGameController;
  TypeRegistry::Get()
      .ComponentType<C>("DressUpGameController")
      .Field("dressClass1Manager", &C::dressClass1Manager)
      .Field("class1Btn", &C::class1Btn)
      .Field("dressClass2Manager", &C::dressClass2Manager)
      .Field("modelScaleController", &C::modelScaleController)
      .Field("BGSpaceBtn", &C::BGSpaceBtn)
      .Field("nextStepBtn", &C::nextStepBtn)
      .Method("Play", &C::Play)
      .Method("ShowAllClass1", &C::ShowAllClass1)
      .Method("ShowDefaultClass2", &C::ShowDefaultClass2)
      .Method("ShowDefaultClass2_2", &C::ShowDefaultClass2_2);
}
