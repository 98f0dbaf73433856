/*
 * Registers the category list as a record with one field, dataList.
 */
#include "src/dressup/DressClass1Data.h"

void DressClass1Data::Register() {
  auto& r = TypeRegistry::Get();
  r.RecordType<DressClass1Data>("DressClass1Data").Field("dataList", &DressClass1Data::dataList);
}
