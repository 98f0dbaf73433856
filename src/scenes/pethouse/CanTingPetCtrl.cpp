/*
 * Shows the pet in one mood at a time, as an animated group or a still picture. Each mood method
 * first records the mood and its end through Begin, then switches the groups through ShowAnimated
 * or ShowStill. OnFrame compares the clock with that end and falls back to Idle, so callers start
 * a mood and never have to stop it.
 */
#include "src/scenes/pethouse/CanTingPetCtrl.h"

#include <limits>

#include "engine/fx/SkeletonPuppet.h"
#include "engine/time/Clock.h"
#include "src/core/MyPlaySound.h"

namespace {
void SetShown(SceneObject* o, bool shown) {
  if (o) o->SetActive(shown);
}
// Searches with true so that a puppet inside a hidden group should be found as well; a group that
// is not set gives null.
SkeletonPuppet* PuppetOf(SceneObject* group) { return group ? group->GetComponentInChildren<SkeletonPuppet>(true) : nullptr; }
}  // namespace

void CanTingPetCtrl::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.EnumType<CanTingPetAnimType>("CanTingPetAnimType",
                                 {{"idle", 0}, {"happy", 1}, {"unhappy", 2}, {"eat", 3}, {"jumpFail", 4}});
  r.ComponentType<CanTingPetCtrl>("CanTingPetCtrl")
      .Field("animPack", &CanTingPetCtrl::animPack)
      .Field("eatLiZi", &CanTingPetCtrl::eatLiZi)
      .Field("eatAnimParentTran", &CanTingPetCtrl::eatAnimParentTran)
      .Field("idleAnimParentTran", &CanTingPetCtrl::idleAnimParentTran)
      .Field("jumpAnimParentTran", &CanTingPetCtrl::jumpAnimParentTran)
      .Field("normalPack", &CanTingPetCtrl::normalPack)
      .Field("happyTran", &CanTingPetCtrl::happyTran)
      .Field("unhappyTran", &CanTingPetCtrl::unhappyTran)
      .Field("animEndTime", &CanTingPetCtrl::animEndTime)
      .Field("animType", &CanTingPetCtrl::animType)
      .Field("finEvent", &CanTingPetCtrl::finEvent)
      .Method("Idle", &CanTingPetCtrl::Idle)
      .Method("Happy", &CanTingPetCtrl::Happy)
      .Method("Unhappy", &CanTingPetCtrl::Unhappy)
      .Method("Eat", &CanTingPetCtrl::Eat)
      .Method("JumpFail", &CanTingPetCtrl::JumpFail)
      .Method("SetInstance", &CanTingPetCtrl::SetInstance)
      .Method("Play", &CanTingPetCtrl::Play)
      .Method("Finish", &CanTingPetCtrl::Finish);
}

// Overwrites the running mood and its end, so the latest call wins and times do not add up: Happy
// at 10 s ends at 11.5 s, but Eat called at 11 s moves the end to 13 s.
void CanTingPetCtrl::Begin(CanTingPetAnimType type, double seconds) {
  animType = type;
  animEndTime = Clock::Time() + seconds;
}

// Sets every group on each call, so nothing of the previous mood stays visible. Groups that are
// not set are skipped.
void CanTingPetCtrl::ShowAnimated(bool eat, bool idle, bool jump) {
  SetShown(animPack.Get(), true);
  SetShown(normalPack.Get(), false);
  SetShown(eatAnimParentTran.Get(), eat);
  SetShown(idleAnimParentTran.Get(), idle);
  SetShown(jumpAnimParentTran.Get(), jump);
}

void CanTingPetCtrl::ShowStill(bool happy) {
  SetShown(animPack.Get(), false);
  SetShown(normalPack.Get(), true);
  SetShown(happyTran.Get(), happy);
  SetShown(unhappyTran.Get(), !happy);
}

void CanTingPetCtrl::OnFrame() {
  if (animType != CanTingPetAnimType::idle && Clock::Time() > animEndTime) Idle();
}

void CanTingPetCtrl::Idle() {
  // Idle has no end. Adding the game time to the largest double leaves it unchanged, and OnFrame
  // does not time idle anyway.
  Begin(CanTingPetAnimType::idle, std::numeric_limits<double>::max());
  ShowAnimated(false, true, false);
  if (SkeletonPuppet* p = PuppetOf(idleAnimParentTran.Get())) p->Play();
}

void CanTingPetCtrl::Happy() {
  Begin(CanTingPetAnimType::happy, kHappyTime);
  ShowStill(true);
}

void CanTingPetCtrl::Unhappy() {
  Begin(CanTingPetAnimType::unhappy, kHappyTime);
  ShowStill(false);
}

void CanTingPetCtrl::Eat() {
  Begin(CanTingPetAnimType::eat, kEatTime);
  // The group is shown before its puppet is started, so the animation begins on an active object.
  ShowAnimated(true, false, false);
  if (SkeletonPuppet* p = PuppetOf(eatAnimParentTran.Get())) p->Play();
  if (ParticleSystem* ps = eatLiZi.Get()) {
    ps->GetObject()->SetActive(true);
    ps->Play();
  }
  for (float at : {0.0f, 0.5f, 1.0f}) MyPlaySound::Play("吃东西", at);
}

void CanTingPetCtrl::JumpFail() {
  Begin(CanTingPetAnimType::jumpFail, kJumpFailTime);
  ShowAnimated(false, false, true);
  // Plays a single time, unlike the idle and eating puppets; the mood's 1.5 s decide when the pet
  // idles again.
  if (SkeletonPuppet* p = PuppetOf(jumpAnimParentTran.Get())) p->PlayOnce();
}
