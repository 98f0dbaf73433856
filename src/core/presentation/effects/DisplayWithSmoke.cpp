/*
 * Hides a change of visibility behind particles: the puff and its sound start at once, the target
 * fades one second later, and finMsg goes out at two seconds. Showing and hiding share this
 * timeline and differ only in the alpha they fade to.
 */
#include "src/core/presentation/effects/DisplayWithSmoke.h"

#include "engine/time/Scheduler.h"
#include "src/core/MyPlaySound.h"
#include "src/core/presentation/anim/MyUGUI.h"

void DisplayWithSmoke::ShowSmokeParticle() {
  MyPlaySound::Play("光魔法", 0);
  ParticleSystem* ps = smokeParticle.Get();
  // The sound has already played by now, and a missing particle system does not hold back the fade
  // or the message in Smoke.
  if (!ps) return;
  // Off and on again, so the puff starts afresh.
  ps->GetObject()->SetActive(false);
  ps->GetObject()->SetActive(true);
  ps->Play();
}

void DisplayWithSmoke::Smoke(float alpha) {
  ShowSmokeParticle();
  Scheduler::Run(this, 1, [this, alpha] {
    MyUGUI::Fade(targetTran.Get(), alpha, 0.2f);
  });
  // Both delays count from the call, so the fade begun at 1 s has run its 0.2 s before this.
  Scheduler::Run(this, 2, [this] {
    finMsg.SendMessage();
  });
}

void DisplayWithSmoke::SmokeShow() { Smoke(1); }
void DisplayWithSmoke::SmokeHide() { Smoke(0); }

void DisplayWithSmoke::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<DisplayWithSmoke>("DisplayWithSmoke")
      .Field("targetTran", &DisplayWithSmoke::targetTran)
      .Field("finMsg", &DisplayWithSmoke::finMsg)
      .Field("smokeParticle", &DisplayWithSmoke::smokeParticle)
      .Method("SmokeShow", &DisplayWithSmoke::SmokeShow)
      .Method("SmokeHide", &DisplayWithSmoke::SmokeHide)
      .Method("ShowSmokeParticle", &DisplayWithSmoke::ShowSmokeParticle);
}
