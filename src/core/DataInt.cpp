/*
 * Lists the four integers with the type registry, each under the name of its member.
 */
#include "src/core/DataInt.h"

void DataInt::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<DataInt>("DataInt")
      .Field("TypeId", &DataInt::TypeId)
      .Field("Index", &DataInt::Index)
      .Field("intValue1", &DataInt::intValue1)
      .Field("intValue2", &DataInt::intValue2);
}
