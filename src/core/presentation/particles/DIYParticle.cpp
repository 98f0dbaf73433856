/*
 * Registers the effect base; its own Play does nothing until overridden.
 */
#include "src/core/presentation/particles/DIYParticle.h"

void DIYParticle::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<DIYParticle>("DIYParticle").Method("Play", &DIYParticle::Play);
}
