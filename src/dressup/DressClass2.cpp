/*
 * Registers the record that ties a garment kind to its item ids.
 */
#include "src/dressup/DressClass2.h"

void DressClass2::Register() {
  auto& r = TypeRegistry::Get();
  r.RecordType<DressClass2>("DressClass2")
      .Field("type", &DressClass2::type)
      .Field("dressItems", &DressClass2::dressItems);
}
