/*
 * Registers the record that groups items under a garment kind.
 */
#include "src/dressup/DressDataList.h"

void DressDataList::Register() {
  auto& r = TypeRegistry::Get();
  r.RecordType<DressDataList>("DressDataList")
      .Field("type", &DressDataList::type)
      .Field("dressItems", &DressDataList::dressItems);
}
