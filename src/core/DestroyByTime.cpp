/*
 * The method's registered name matches the string that OnFirstFrame passes to CallLater.
 */
#include "src/core/DestroyByTime.h"

void DestroyByTime::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<DestroyByTime>("DestroyByTime").Field("time", &DestroyByTime::time).Method("DestorySelf", &DestroyByTime::DestorySelf);
}
