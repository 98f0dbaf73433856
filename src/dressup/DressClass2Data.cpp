/*
 * Registers the collection of id lists as a record with one field.
 */
#include "src/dressup/DressClass2Data.h"

void DressClass2Data::Register() {
  auto& r = TypeRegistry::Get();
  r.RecordType<DressClass2Data>("DressClass2Data").Field("dataList", &DressClass2Data::dataList);
}
