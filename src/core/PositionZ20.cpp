/*
 * Walks the transform tree from the component's own object downwards, setting local z to 0 and
 * keeping x and y.
 */
#include "src/core/PositionZ20.h"

namespace {
void Flatten(Transform* t) {
  Vec3 p = t->LocalPosition();
  p.z = 0;
  t->SetLocalPosition(p);
  for (int i = 0; i < t->ChildCount(); ++i) Flatten(t->GetChild(i));
}
}  // namespace

void PositionZ20::Run() { Flatten(GetTransform()); }

void PositionZ20::Register() { TypeRegistry::Get().ComponentType<PositionZ20>("PositionZ20").Method("Run", &PositionZ20::Run); }
