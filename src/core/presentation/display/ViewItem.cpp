/*
 * Turns a group's item objects into the list of infos that the displays animate, and later removes
 * entries whose object is gone, leaving itemGameObjects as it was.
 */
#include "src/core/presentation/display/ViewItem.h"

#include <algorithm>

void ViewItem::CaptureInfos() {
  itemInfos.clear();
  for (auto& go : itemGameObjects)
    if (go) itemInfos.emplace_back(go.Get());
}

void ViewItem::DropDestroyed() {
  std::erase_if(itemInfos, [](const ItemInfo& i) { return !i.go; });
}

void ViewItem::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.RecordType<ViewItem>("ViewItem")
      .Field("itemGameObjects", &ViewItem::itemGameObjects)
      .Field("itemInfos", &ViewItem::itemInfos)
      .Field("inAnim", &ViewItem::inAnim)
      .Field("outAnim", &ViewItem::outAnim);
}
