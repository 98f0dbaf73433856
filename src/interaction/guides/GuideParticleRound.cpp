/*
 * Copies a ring from the prefab at each interval, lets it grow and fade, then destroys it.
 */
#include "src/interaction/guides/GuideParticleRound.h"

#include "engine/time/Clock.h"
#include "engine/tween/Tween.h"
#include "src/core/GameObjectTools.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/presentation/anim/MyUGUI.h"

void GuideParticleRound::OnFrame() {
  float now = static_cast<float>(Clock::Time());
  // lastTime starts at the lowest float, so the first frame already passes this test and emits a
  // ring.
  if (now <= lastTime + interval) return;
  lastTime = now;
  SceneObject* ring = GameObjectTools::CreateEntity(prefab.Get(), GetTransform());
  if (!ring) return;
  // The template may be kept hidden in the scene.
  ring->SetActive(true);
  ring->GetTransform()->SetLocalScale(Vec3(0.2f, 0.2f, 0.2f));
  Tweens::Scale(ring->GetTransform(), 2.0f, 2);
  // The fade starts at 1.5 s and takes 0.5 s, ending together with the 2 s growth and before the
  // ring is destroyed at 3 s.
  MySuperInvoke::Run(ring, 1.5f, [ring] { MyUGUI::Fade(ring, 0.0f, 0.5f); });
  Destroy(ring, 3);
}

void GuideParticleRound::Register() {
  TypeRegistry::Get()
      .ComponentType<GuideParticleRound>("GuideParticleRound")
      .Field("prefab", &GuideParticleRound::prefab)
      .Field("interval", &GuideParticleRound::interval)
      .Method("Play", &GuideParticleRound::Play);
}
