/*
 * Turns one number, sleepLv, into the pet's whole look. SetSleepLv and UpdatePetDisplay change the
 * level and then call ShowNormal, which redraws the bubble, the closed eyes and the rocking speed
 * from it. BeAttacked covers that look with an upset one for a while without touching the level,
 * so ShowNormal can bring the right state back afterwards.
 */
#include "src/scenes/pethouse/BedRoomPetItemCtrl.h"

#include "src/core/LimitExec.h"
#include "src/core/MyPlaySound.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/PlayerSaveDataEx.h"
#include "src/core/presentation/anim/UILoopRotateAnim.h"

namespace {
void SetShown(Transform* t, bool shown) {
  if (t) t->GetObject()->SetActive(shown);
}
void SetShown(SceneObject* o, bool shown) {
  if (o) o->SetActive(shown);
}
}  // namespace

void BedRoomPetItemCtrl::Register() {
  TypeRegistry::Get()
      .ComponentType<BedRoomPetItemCtrl>("BedRoomPetItemCtrl")
      .Field("happy", &BedRoomPetItemCtrl::happy)
      .Field("unhappy", &BedRoomPetItemCtrl::unhappy)
      .Field("biYanPack", &BedRoomPetItemCtrl::biYanPack)
      .Field("biYanImgArray", &BedRoomPetItemCtrl::biYanImgArray)
      .Field("star", &BedRoomPetItemCtrl::star)
      .Field("biPao", &BedRoomPetItemCtrl::biPao)
      .Field("sleepLv", &BedRoomPetItemCtrl::sleepLv)
      .Field("rotateAnimArray", &BedRoomPetItemCtrl::rotateAnimArray)
      .Field("finEvent", &BedRoomPetItemCtrl::finEvent)
      .Method("ShowNormal", &BedRoomPetItemCtrl::ShowNormal)
      .Method("SetSleepLv", &BedRoomPetItemCtrl::SetSleepLv)
      .Method("SetSleep0", &BedRoomPetItemCtrl::SetSleep0)
      .Method("SetSleep2", &BedRoomPetItemCtrl::SetSleep2)
      .Method("UpdatePetDisplay", &BedRoomPetItemCtrl::UpdatePetDisplay)
      .Method("BeAttacked", &BedRoomPetItemCtrl::BeAttacked)
      .Method("Play", &BedRoomPetItemCtrl::Play)
      .Method("Finish", &BedRoomPetItemCtrl::Finish);
}

float BedRoomPetItemCtrl::RockTime(int level) {
  switch (level) {
    case 0: return 0.5f;
    case 1: return 1.0f;
    case 2: return 1.5f;
    case 3: return 15.0f;
    // Any other level rocks fastest, at 0.25 s against 0.5 s when awake; BeAttacked passes -1 to
    // get this.
    default: return 0.25f;
  }
}

void BedRoomPetItemCtrl::OnCreated() {
  SetShown(star.Get(), false);
  SetShown(biPao.Get(), false);
  // The field is registered, but a level set in the scene is overwritten here, so the pet starts
  // awake.
  sleepLv = 0;
  ShowNormal();
}

void BedRoomPetItemCtrl::ShowNormal() {
  const bool asleep = sleepLv >= 1;
  SetShown(biPao.Get(), asleep);
  SetShown(biYanPack.Get(), asleep);
  if (asleep) {
    // Level 0 has no closed eyes, so level 1 uses entry 0 and level 3 uses entry 2. If the list is
    // too short, the eye images stay as they were.
    const size_t shown = static_cast<size_t>(sleepLv - 1);
    if (shown >= biYanImgArray.size()) {
      if (!eyesWarned_)
        Log::Warning("BedRoomPetItemCtrl on " + Name() + ": no closed eyes for sleep level " + std::to_string(sleepLv));
      eyesWarned_ = true;
    } else {
      for (size_t i = 0; i < biYanImgArray.size(); ++i) SetShown(biYanImgArray[i].Get(), i == shown);
    }
  }
  Rock(RockTime(sleepLv));
}

void BedRoomPetItemCtrl::Rock(float seconds) {
  for (auto& anim : rotateAnimArray) {
    if (!anim) continue;
    // Minimum and maximum are set equal to give a fixed pace, and Play is called after the change
    // on each animation.
    anim->durationMin = seconds;
    anim->durationMax = seconds;
    anim->Play();
  }
}

void BedRoomPetItemCtrl::SetSleepLv(int value) {
  sleepLv = value;
  ShowNormal();
}

// The comparisons are strict and run from the top down: 0.8 gives level 2, exactly 0.7 gives level
// 1, and 0.4 gives level 0. At 0.3 or below no branch is taken, but the pet is still redrawn.
void BedRoomPetItemCtrl::UpdatePetDisplay(float value) {
  if (value > 0.9f)
    sleepLv = 3;
  else if (value > 0.7f)
    sleepLv = 2;
  else if (value > 0.5f)
    sleepLv = 1;
  else if (value > 0.3f)
    sleepLv = 0;
  ShowNormal();
}

void BedRoomPetItemCtrl::BeAttacked() {
  // The limit covers only the sound; the upset look is applied on each call, even when the sound
  // is held back.
  if (LimitExec::Instance()->IsUsable("Sound", 2, this))
    MyPlaySound::Play(PlayerSaveDataEx::IsDog() ? "4小狗害怕" : "猫不高兴");
  SetShown(happy.Get(), false);
  SetShown(unhappy.Get(), true);
  SetShown(biYanPack.Get(), false);
  SetShown(star.Get(), true);
  SetShown(biPao.Get(), false);
  Rock(RockTime(-1));
  MySuperInvoke::Run(this, 1.5f, [this] {
    SetShown(happy.Get(), true);
    SetShown(unhappy.Get(), false);
    SetShown(star.Get(), false);
    // Redraws from sleepLv as it is now, so a level changed during the upset look is the one
    // shown.
    ShowNormal();
  });
}
