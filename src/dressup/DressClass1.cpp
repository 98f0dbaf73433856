/*
 * Registers the category record, so its kind and icon prefab are reachable by field name.
 */
#include "src/dressup/DressClass1.h"

void DressClass1::Register() {
  auto& r = TypeRegistry::Get();
  r.RecordType<DressClass1>("DressClass1")
      .Field("type", &DressClass1::type)
      .Field("iconPrefab", &DressClass1::iconPrefab);
}
