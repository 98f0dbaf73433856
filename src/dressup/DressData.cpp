/*
 * Finds an item by garment kind and id, and registers the item table.
 */
#include "src/dressup/DressData.h"

#include "src/dressup/DressDataItem.h"

const DressDataItem* DressData::GetItemWithId(DressType type, int id) const {
  // A list without the id does not end the search, so one kind may span several lists. The result
  // points into dataList and holds only until that changes.
  for (const auto& list : dataList) {
    if (list.type != type) continue;
    for (const auto& item : list.dressItems)
      if (item.id == id) return &item;
  }
  Log::Info("dressItem is not exist");
  return nullptr;
}

void DressData::Register() {
  auto& r = TypeRegistry::Get();
  r.RecordType<DressData>("DressData").Field("dataList", &DressData::dataList);
}
