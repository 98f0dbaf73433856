/*
 * Turns a pulled-out copy into a running DragBtn, reusing the component if the copy already has
 * one, and starts it following the finger.
 */
#include "src/interaction/lists/DragBtnCreater.h"

#include "src/interaction/lists/DragBtn.h"

void DragBtnCreater::StartCopy(SceneObject* copy) { copy->GetOrAddComponent<DragBtn>()->SetActive(); }

void DragBtnCreater::Register() {
  using C = DragBtnCreater;
  TypeRegistry::Get()
      .ComponentType<C>("DragBtnCreater")
      .Field("prafeb", &C::prafeb)
      .Field("isVerticalListener", &C::isVerticalListener)
      .Field("isHorizontalListener", &C::isHorizontalListener)
      .Method("EditorInit", &C::EditorInit);
}
