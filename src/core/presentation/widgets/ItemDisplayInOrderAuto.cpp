/*
 * Makes the ordered display advance by itself: each ShowNext schedules the following one until the
 * last item is shown. The delayed steps are scheduled under run_, which Init, Play and assignment
 * replace so that steps of an earlier run do not carry into the new one.
 */
#include "src/core/presentation/widgets/ItemDisplayInOrderAuto.h"

#include "src/core/MySuperInvoke.h"
#include "src/core/presentation/anim/MyUGUI.h"

// run_ is left out of the copy, since the pending steps capture the source's this and belong to
// the source.
ItemDisplayInOrderAuto::ItemDisplayInOrderAuto(const ItemDisplayInOrderAuto& other)
    : ItemDisplayInOrder(other), AutoShowFirstItem(other.AutoShowFirstItem), duration(other.duration) {}

ItemDisplayInOrderAuto& ItemDisplayInOrderAuto::operator=(const ItemDisplayInOrderAuto& other) {
  ItemDisplayInOrder::operator=(other);
  AutoShowFirstItem = other.AutoShowFirstItem;
  duration = other.duration;
  run_ = std::make_shared<Object>();
  return *this;
}

void ItemDisplayInOrderAuto::Init() {
  // Must come before the base Init, which may call the overridden ShowNext and schedule a step
  // under run_.
  run_ = std::make_shared<Object>();
  ItemDisplayInOrder::Init();
  if (AutoShowFirstItem && count() > 0)
    if (Transform* first = ItemAt(0)) MyUGUI::FadeImmediate(first, 1);
}

void ItemDisplayInOrderAuto::Play() {
  run_ = std::make_shared<Object>();
  // Starting at 0 treats the first item as already shown, so ShowNext moves straight on to the
  // second.
  currentIndex = AutoShowFirstItem ? 0 : -1;
  ShowNext();
}

bool ItemDisplayInOrderAuto::ShowNext() {
  const bool more = ItemDisplayInOrder::ShowNext();
  if (currentIndex < count() - 1) {
    // A duration of 3 over three items gives steps of 1 s. After Play the index is at least 0, so
    // an empty list fails the test and is never divided by.
    MySuperInvoke::Run(run_.get(), duration / static_cast<float>(count()), [this] { ShowNext(); });
  }
  return more;
}

void ItemDisplayInOrderAuto::Register() {
  using R = ItemDisplayInOrderAuto;
  TypeRegistry& r = TypeRegistry::Get();
  auto type = r.RecordType<R>("ItemDisplayInOrderAuto")
                  .Field("AutoShowFirstItem", &R::AutoShowFirstItem)
                  .Field("duration", &R::duration);
  // The base's fields read through the base part, which leads the record.
  r.LinkBase(type.Info(), typeid(ItemDisplayInOrder));
}
