/*
 * Turns a sideways pull on this page's content into a page turn of the table above it. Each scroll
 * change reaches DragCheck through SaveValue, which compares the content's offset with the
 * threshold and calls MoveRight or MoveLeft. Those pass the turn to the table and lock this page
 * until MoveEnd.
 */
#include "src/core/presentation/widgets/ScrollRectTableItem.h"

#include "engine/render/Screen.h"
#include "src/core/presentation/widgets/ScrollRectTable.h"

void ScrollRectTableItem::OnFirstFrame() {
  scrollRectTable.Reset(GetObject()->GetComponentInParent<ScrollRectTable>(true));
  onValueChanged.AddListener([this](Vec2 v) { SaveValue(v); }, this);
}

void ScrollRectTableItem::SaveValue(Vec2 value) {
  lastValue = value;
  DragCheck();
}

// Integer division drops the fraction: a screen 1920 wide gives 76.
int ScrollRectTableItem::Threshold() { return Screen::Width() / 25; }

void ScrollRectTableItem::DragCheck() {
  ScrollRectTable* table = scrollRectTable.Get();
  if (!table || !table->canDragMove) return;
  UIRect* c = content.Get();
  if (!c) return;
  auto t = static_cast<float>(Threshold());
  Vec2 o = c->OffsetMin();
  // Vertical pulls are only logged; the table turns sideways.
  if (o.y > t)
    Log::Info("Up");
  else if (o.y < -t)
    Log::Info("Down");
  if (o.x > t)
    MoveRight();
  else if (o.x < -t)
    MoveLeft();
}

void ScrollRectTableItem::MoveRight() {
  // Scroll changes keep coming while the content is pulled, so without this lock one drag would
  // turn several pages.
  if (isMoving) return;
  Log::Info("Right");
  if (ScrollRectTable* table = scrollRectTable.Get()) table->MoveRight();
  MoveStart();
}

void ScrollRectTableItem::MoveLeft() {
  if (isMoving) return;
  Log::Info("Left");
  if (ScrollRectTable* table = scrollRectTable.Get()) table->MoveLeft();
  MoveStart();
}

void ScrollRectTableItem::MoveStart() {
  isMoving = true;
  // MoveEnd is called by its name, so renaming the method means changing this string too.
  CallLater("MoveEnd", 1);
}

void ScrollRectTableItem::MoveEnd() { isMoving = false; }

void ScrollRectTableItem::Register() {
  using C = ScrollRectTableItem;
  TypeRegistry::Get()
      .ComponentType<C, ScrollRect>("ScrollRectTableItem")
      .Field("scrollRectTable", &C::scrollRectTable)
      .Field("isMoving", &C::isMoving)
      .Field("lastValue", &C::lastValue)
      .Method("DragCheck", &C::DragCheck)
      .Method("MoveLeft", &C::MoveLeft)
      .Method("MoveRight", &C::MoveRight)
      .Method("MoveStart", &C::MoveStart)
      .Method("MoveEnd", &C::MoveEnd);
}
