/*
 * Play activates the object before starting its particle systems, and Stop deactivates the whole
 * object rather than stopping them one by one.
 */
#include "src/core/presentation/particles/ParticleGuide.h"

#include "engine/fx/ParticleSystem.h"

void ParticleGuide::Play() {
  SceneObject* o = liZi.Get();
  if (!o) return;
  o->SetActive(true);
  // Each system in the list gets its own call.
  for (ParticleSystem* ps : GetParticleSystems(o)) ps->Play(false);
}

void ParticleGuide::Stop() {
  if (SceneObject* o = liZi.Get()) o->SetActive(false);
}

void ParticleGuide::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<ParticleGuide>("ParticleGuide")
      .Field("liZi", &ParticleGuide::liZi)
      .Method("Play", &ParticleGuide::Play)
      .Method("Stop", &ParticleGuide::Stop)
      .Method("AnimPlay", &ParticleGuide::AnimPlay);
}
