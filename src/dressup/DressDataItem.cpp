/*
 * Registers the item record, making its id, icon prefab and three further prefabs reachable by
 * field name.
 */
#include "src/dressup/DressDataItem.h"

void DressDataItem::Register() {
  auto& r = TypeRegistry::Get();
  r.RecordType<DressDataItem>("DressDataItem")
      .Field("id", &DressDataItem::id)
      .Field("iconPrefab", &DressDataItem::iconPrefab)
      .Field("prefab", &DressDataItem::prefab)
      .Field("prefab2", &DressDataItem::prefab2)
      .Field("prefab3", &DressDataItem::prefab3);
}
