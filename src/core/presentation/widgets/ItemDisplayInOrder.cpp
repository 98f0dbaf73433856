/*
 * Steps through a list of items by moving currentIndex and fading the old item out as the new one
 * comes in. Init fills the list and hides everything, Play restarts from the first item, and
 * ShowNext and ShowFinal move one step forward or back. The index may run past either end, because
 * SetDisplay ignores indexes outside the list.
 */
#include "src/core/presentation/widgets/ItemDisplayInOrder.h"

#include "src/core/presentation/anim/MyUGUI.h"

Transform* ItemDisplayInOrder::ItemAt(int index) {
  // There is no range check here; callers pass an index from 0 to count() - 1.
  Transform* item = displayArray[static_cast<size_t>(index)].Get();
  if (!item && !loggedMissing_) {
    loggedMissing_ = true;
    Log::Error(Cat("ItemDisplayInOrder: entry ", index, " of displayArray is missing; it is skipped"));
  }
  return item;
}

void ItemDisplayInOrder::ShowItem(Transform* item, bool isShow, float duration) {
  if (!IsAlive(item)) return;
  // A tween still running on the item would otherwise work against the new one.
  MyUGUI::KillTweens(item, false);
  switch (displayAnimType) {
    // Scale grows the item only when showing; hiding is a quick fade. The duration argument
    // matters to Fade alone.
    case DisplayAnimType::Scale:
      if (isShow)
        MyUGUI::ScaleAndFade(item, true, 0.5f, Ease::OutBack);
      else
        MyUGUI::Fade(item, 0.0f, 0.1f);
      break;
    case DisplayAnimType::FadeFast:
      MyUGUI::Fade(item, isShow, 0.1f);
      break;
    case DisplayAnimType::Fade:
      MyUGUI::Fade(item, isShow, duration);
      break;
    default:
      break;
  }
}

void ItemDisplayInOrder::HideAllImmediate() {
  for (int i = 0; i < count(); ++i)
    if (Transform* item = ItemAt(i)) {
      MyUGUI::KillTweens(item, false);
      MyUGUI::FadeImmediate(item, 0);
    }
}

void ItemDisplayInOrder::SetDisplay(int index, bool value) {
  if (index < 0 || index >= count()) return;
  if (Transform* item = ItemAt(index)) ShowItem(item, value, 0.5f);
}

void ItemDisplayInOrder::Init() {
  // Children are collected only into an empty list, so a second Init does not add them twice.
  if (displayArray.empty() && displayTranParent)
    for (int i = 0; i < displayTranParent->ChildCount(); ++i) displayArray.emplace_back(displayTranParent->GetChild(i));
  HideAllImmediate();
  currentIndex = -1;
  if (autoDisplayFirstItem) ShowNext();
}

void ItemDisplayInOrder::Play() {
  HideAllImmediate();
  // ShowNext steps before it shows, so -1 leads to item 0, and hiding the old index -1 does
  // nothing.
  currentIndex = -1;
  ShowNext();
}

bool ItemDisplayInOrder::ShowNext() {
  const int n = count();
  const int old = currentIndex;
  currentIndex = old + 1;
  // With three items and displayLastItem set, the third call shows index 2, returns false and
  // fires finishEvent. Without it the third call returns true, and a fourth hides the last item,
  // moves to index 3 and ends.
  if (!(displayLastItem && old == n - 1)) SetDisplay(old, false);
  SetDisplay(currentIndex, true);
  if (currentIndex < (displayLastItem ? n - 1 : n)) return true;
  finishEvent.Invoke();
  return false;
}

bool ItemDisplayInOrder::ShowFinal() {
  const int old = currentIndex;
  currentIndex = old - 1;
  SetDisplay(old, false);
  SetDisplay(currentIndex, true);
  // Going back from index 2 shows 1 and returns true; from 1 it shows 0, fires finishEvent and
  // returns false.
  if (currentIndex > 0) return true;
  finishEvent.Invoke();
  return false;
}

void ItemDisplayInOrder::Register() {
  using R = ItemDisplayInOrder;
  TypeRegistry::Get()
      .RecordType<R>("ItemDisplayInOrder")
      .Field("displayTranParent", &R::displayTranParent)
      .Field("displayArray", &R::displayArray)
      .Field("displayAnimType", &R::displayAnimType)
      .Field("currentIndex", &R::currentIndex)
      .Field("autoDisplayFirstItem", &R::autoDisplayFirstItem)
      .Field("displayLastItem", &R::displayLastItem)
      .Field("finishEvent", &R::finishEvent);
}
