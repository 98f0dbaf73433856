/*
 * Gives a pulled-out copy its ScrollViewDragItem, reusing one the copy already has, and starts its
 * drag at once.
 */
#include "src/interaction/lists/ScrollViewDragItemCreater.h"

#include "src/interaction/lists/ScrollViewDragItem.h"

void ScrollViewDragItemCreater::StartCopy(SceneObject* copy) {
  copy->GetOrAddComponent<ScrollViewDragItem>()->SetActive();
}

void ScrollViewDragItemCreater::Register() {
  using C = ScrollViewDragItemCreater;
  TypeRegistry::Get()
      .ComponentType<C>("ScrollViewDragItemCreater")
      .Field("prafeb", &C::prafeb)
      .Field("isVerticalListener", &C::isVerticalListener)
      .Field("isHorizontalListener", &C::isHorizontalListener)
      .Method("EditorInit", &C::EditorInit);
}
