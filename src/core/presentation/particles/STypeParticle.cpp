/*
 * Moves a particle slot down at constant speed while separate tweens swing its X out and back,
 * which bends the path into a wave. Play first calls Reset, which stores the start point and X
 * offset that Swing then reads, so that order matters. The particles are started through the
 * scheduler once the slot stands at its start, and are stopped one more sweep time after the
 * movement ends.
 */
#include "src/core/presentation/particles/STypeParticle.h"

#include "engine/fx/ParticleSystem.h"
#include "engine/time/Scheduler.h"
#include "engine/tween/Tween.h"

void STypeParticle::OnCreated() { PlayAll(false); }

void STypeParticle::PlayAll(bool play) {
  Transform* s = slot.Get();
  if (!s) return;
  for (ParticleSystem* ps : GetParticleSystems(s->GetObject(), true)) {
    if (play) {
      ps->GetObject()->SetActive(true);
      ps->Play(false);
    } else {
      ps->Stop();
    }
  }
}

void STypeParticle::Reset() {
  Transform* s = slot.Get();
  if (!s || !pos1 || !pos2) {
    Log::Warning("STypeParticle: slot, pos1 and pos2 are needed on " + Name());
    return;
  }
  posOld = pos1->Position();
  offsetX = pos2->Position().x - pos1->Position().x;
  s->SetPosition(posOld);
  Scheduler::Run(this, 0, [this] {
    PlayAll(true);
  });
}

// Both end points are fixed when this is called. The return leg starts when the outward one
// completes, so a swing lasts twice halfTime.
void STypeParticle::Swing(float direction, float delay, float halfTime) {
  Ref<Transform> s = slot;
  float out = posOld.x + offsetX * direction, back = posOld.x;
  Tweens::MoveX(s.Get(), out, halfTime).SetEase(Ease::OutQuad).SetDelay(delay).OnComplete(s.Get(), [s, back, halfTime] {
    Tweens::MoveX(s.Get(), back, halfTime).SetEase(Ease::InQuad);
  });
}

void STypeParticle::Play() {
  Reset();
  Transform* s = slot.Get();
  if (!s || !pos2) return;
  Tweens::MoveY(s, pos2->Position().y, time).SetEase(Ease::Linear);
  float t = time * 0.5f / static_cast<float>(waveCount);
  // With time 2 and waveCount 2, t is 0.5: swings start at 0, 0.5, 1 and 1.5 s on alternating
  // sides with legs of 0.25 s, so the last one ends with the descent at 2 s.
  for (int k = 0; k < waveCount; ++k) {
    Swing(1, 2.0f * static_cast<float>(k) * t, t / 2);
    Swing(-1, (2.0f * static_cast<float>(k) + 1) * t, t / 2);
  }
  Scheduler::Run(this, 2 * time, [this] {
    PlayAll(false);
  });
}

void STypeParticle::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<STypeParticle>("STypeParticle")
      .Field("slot", &STypeParticle::slot)
      .Field("pos1", &STypeParticle::pos1)
      .Field("pos2", &STypeParticle::pos2)
      .Field("offsetX", &STypeParticle::offsetX)
      .Field("time", &STypeParticle::time)
      .Field("posOld", &STypeParticle::posOld)
      .Field("waveCount", &STypeParticle::waveCount)
      .Method("Play", &STypeParticle::Play)
      .Method("Reset", &STypeParticle::Reset);
}
