/*
 * Sends its item's id when clicked and sizes itself around its icon. SetData measures the icon
 * that is already there, so SetIcon has to run first; after a later icon change UpdateBtnSize must
 * be called again.
 */
#include "src/dressup/Class2Btn.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "src/dressup/DressUpEvent.h"

void Class2Btn::OnFirstFrame() {
  if (auto* b = GetObject()->GetComponent<Button>()) b->onClick.AddListener([this] { BtnClick(); }, this);
}

void Class2Btn::SetIcon(std::shared_ptr<Sprite> sprite) {
  Image* img = iconImg.Get();
  if (!img) return;
  img->SetSprite(std::move(sprite));
  img->SetNativeSize();
}

void Class2Btn::UpdateBtnSize() {
  Image* img = iconImg.Get();
  UIRect* icon = img ? img->GetObject()->EnsureRect() : nullptr;
  // A missing icon counts as 0 by 0, which leaves the minimum size. With both minimums at 50, an
  // icon of 80 by 30 gives a button of 80 by 50.
  float w = icon ? icon->Width() : 0.0f;
  float h = icon ? icon->Height() : 0.0f;
  GetObject()->EnsureRect()->SetSizeDelta({std::max(minWidth, w), std::max(minHeight, h)});
}

void Class2Btn::SetData(const DressDataItem& item) {
  itemId = item.id;
  UpdateBtnSize();
}

void Class2Btn::BtnClick() { DressUpEvent::ChangeItem(itemId); }

void Class2Btn::Register() {
  TypeRegistry::Get()
      .ComponentType<Class2Btn>("Class2Btn")
      .Field("iconImg", &Class2Btn::iconImg)
      .Field("itemId", &Class2Btn::itemId)
      .Field("minHeight", &Class2Btn::minHeight)
      .Field("minWidth", &Class2Btn::minWidth)
      .Method("UpdateBtnSize", &Class2Btn::UpdateBtnSize)
      .Method("BtnClick", &Class2Btn::BtnClick);
}
