/*
 * Makes an object jump and land where it stood. Play settles the old jump, plays the sound and
 * starts a Hop, and the landing calls Play again while isLoop is set; PlayOneTime attaches no
 * completion, so its hop ends by itself.
 */
#include "src/core/presentation/anim/UIJumpAnim.h"

#include "engine/fx/ParticleSystem.h"
#include "engine/time/Random.h"
#include "src/core/GameObjectTools.h"
#include "src/core/MyPlaySound.h"
#include "src/core/presentation/anim/TweenLegs.h"

void UIJumpAnim::OnFirstFrame() {
  if (autoStart) Play();
}

Tween UIJumpAnim::Hop() {
  float duration = Random::Range(durationMin, durationMax);
  Transform* t = GetTransform();
  // The landing point is the current local position, with one jump in between.
  return Tweens::LocalJump(t, t->LocalPosition(), jumpPower, 1, duration);
}

void UIJumpAnim::ShowParticle() {
  if (!startLiZiPrefab) return;
  Transform* parent = GetTransform()->Parent();
  // Placed beside the parent, or at no parent when there is none, so the particle does not travel
  // with the hop.
  SceneObject* fx = GameObjectTools::CreateEntity(startLiZiPrefab.Get(), parent ? parent->Parent() : nullptr);
  if (!fx) return;
  if (liZiExportPos) fx->GetTransform()->SetPosition(liZiExportPos->Position());
  if (ParticleSystem* ps = fx->GetComponent<ParticleSystem>()) ps->Play();
}

void UIJumpAnim::Play() {
  // Must come before Hop, which reads the current position as the landing; a jump cut in mid-air
  // would raise the ground.
  SettleLeg(tweener);
  if (!jumpSoundName.empty()) MyPlaySound::Play(jumpSoundName, 0);
  tweener = Hop();
  tweener.OnComplete(this, [this] {
    // Cleared so that the Play below does not settle the jump that is just completing.
    tweener = {};
    if (isLoop) Play();
    ShowParticle();
  });
}

void UIJumpAnim::PlayOneTime() {
  KillLeg(tweener);
  tweener = Hop();
  ShowParticle();
}

void UIJumpAnim::Stop() { SettleLeg(tweener); }

void UIJumpAnim::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<UIJumpAnim>("UIJumpAnim")
      .Field("durationMin", &UIJumpAnim::durationMin)
      .Field("durationMax", &UIJumpAnim::durationMax)
      .Field("jumpPower", &UIJumpAnim::jumpPower)
      .Field("autoStart", &UIJumpAnim::autoStart)
      .Field("isLoop", &UIJumpAnim::isLoop)
      .Field("startLiZiPrefab", &UIJumpAnim::startLiZiPrefab)
      .Field("liZiExportPos", &UIJumpAnim::liZiExportPos)
      .Field("jumpSoundName", &UIJumpAnim::jumpSoundName)
      .Method("Play", &UIJumpAnim::Play)
      .Method("PlayOneTime", &UIJumpAnim::PlayOneTime)
      .Method("Stop", &UIJumpAnim::Stop);
}
