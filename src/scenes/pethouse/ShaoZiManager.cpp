/*
 * Switches the spoon between bowl and mouth by changing its DragItem's target. Init has to be
 * called to aim it at the bowl first; after that the bowl calls FoodIn and the mouth FoodOut, each
 * just before the drag resumes.
 */
#include "src/scenes/pethouse/ShaoZiManager.h"

#include "src/core/presentation/anim/MyUGUI.h"
#include "src/interaction/drags/DragItem.h"

void ShaoZiManager::Register() {
  using S = ShaoZiManager;
  TypeRegistry::Get()
      .ComponentType<S>("ShaoZiManager")
      .Field("ShaoZiFoodInAnim", &S::ShaoZiFoodInAnim)
      .Field("ShaoZiFoodOutAnim", &S::ShaoZiFoodOutAnim)
      .Field("contentDisplay", &S::contentDisplay)
      .Field("countMax", &S::countMax)
      .Field("count", &S::count)
      .Field("finEvent", &S::finEvent)
      .Method("Init", &S::Init)
      .Method("FoodIn", &S::FoodIn)
      .Method("FoodOut", &S::FoodOut)
      .Method("Play", &S::Play)
      .Method("Finish", &S::Finish);
}

void ShaoZiManager::OnCreated() {
  // The spoon starts empty, without a visible fade.
  if (contentDisplay) MyUGUI::FadeImmediate(contentDisplay.Get(), 0);
}

void ShaoZiManager::Init() {
  if (auto* drag = GetObject()->GetComponent<DragItem>()) drag->ChangeTarget(ShaoZiFoodInAnim.Get());
}

void ShaoZiManager::FoodIn() {
  if (contentDisplay) MyUGUI::Fade(contentDisplay.Get(), 1.0f, 0.2f);
  if (auto* drag = GetObject()->GetComponent<DragItem>()) drag->ChangeTarget(ShaoZiFoodOutAnim.Get());
}

void ShaoZiManager::FoodOut() {
  if (contentDisplay) MyUGUI::Fade(contentDisplay.Get(), 0.0f, 0.2f);
  ++count;
  // With countMax 3, the third FoodOut raises count to 3, fires finEvent and returns before the
  // bowl is set as target again, so no fourth round is offered.
  if (count >= countMax) {
    finEvent.Invoke();
    return;
  }
  if (auto* drag = GetObject()->GetComponent<DragItem>()) drag->ChangeTarget(ShaoZiFoodInAnim.Get());
}
