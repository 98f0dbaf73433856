/*
 * Places four markers around a target's rectangle and starts a list of particle sweeps. The
 * markers move before the sweeps start, because a sweep reads its marker positions as it starts
 * and does not follow them afterwards.
 */
#include "src/core/presentation/particles/STypeParticleArray.h"

#include "src/core/CoordinateConversion.h"

void STypeParticleArray::Play() {
  for (auto& p : particleArray)
    if (p) p->Play();
  // A sweep with the default time of 2 s stops its particles at 4 s, before the object goes.
  Destroy(GetObject(), 5);
}

void STypeParticleArray::Play(Transform* target) {
  if (!IsAlive(target)) return;
  Vec3 c = target->Position();
  // A target without a rectangle counts as size zero, which puts all four markers on its position.
  Vec2 size = target->AsRect() ? target->AsRect()->SizeDelta() : Vec2{};
  const float k = CoordinateConversion::UIDistance2World;
  // The target's position is taken as the rectangle's centre. If k were 0.01, a 200 by 100 target
  // would put the top markers 0.5 above it and the others 1 to each side and 0.5 below.
  Vec3 topCentre{c.x, c.y + k * size.y / 2, c.z};
  if (pos1_1) pos1_1->SetPosition(topCentre);
  if (pos1_2) pos1_2->SetPosition(topCentre);
  if (pos2_1) pos2_1->SetPosition({c.x - k * size.x / 2, c.y - k * size.y / 2, c.z});
  if (pos2_2) pos2_2->SetPosition({c.x + k * size.x / 2, c.y - k * size.y / 2, c.z});
  Play();
}

void STypeParticleArray::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  using SPA = STypeParticleArray;
  r.ComponentType<SPA, DIYParticle>("STypeParticleArray")
      .Field("pos1_1", &SPA::pos1_1)
      .Field("pos1_2", &SPA::pos1_2)
      .Field("pos2_1", &SPA::pos2_1)
      .Field("pos2_2", &SPA::pos2_2)
      .Field("particleArray", &SPA::particleArray)
      .Method("Play", static_cast<void (SPA::*)()>(&SPA::Play))
      .Method("Play", static_cast<void (SPA::*)(Transform*)>(&SPA::Play));
}
