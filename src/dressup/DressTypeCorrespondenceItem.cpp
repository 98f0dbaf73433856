/*
 * Registers the entry that holds one garment kind and its custom names, the element type of
 * DressTypeCorrespondence's table.
 */
#include "src/dressup/DressTypeCorrespondenceItem.h"

void DressTypeCorrespondenceItem::Register() {
  auto& r = TypeRegistry::Get();
  r.RecordType<DressTypeCorrespondenceItem>("DressTypeCorrespondenceItem")
      .Field("dressType", &DressTypeCorrespondenceItem::dressType)
      .Field("customNameList", &DressTypeCorrespondenceItem::customNameList);
}
