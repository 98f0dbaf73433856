/*
 * Carries one ghost through its life, which starts with Play and ends in one of two ways. If the
 * float to endPos completes, Attack scares the pet and lets the ghost drift off; if the hammer
 * lands first, AnimStop halts it and BeAttacked fades it and scores. isDead keeps a struck ghost
 * from attacking. Both endings destroy the object themselves, and until then it counts as a live
 * ghost for GhostGame.
 */
#include "src/scenes/pethouse/GhostItemCtrl.h"

#include "engine/tween/Tween.h"
#include "src/core/MethodExtensionForTransform.h"
#include "src/core/MyPlaySound.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/core/presentation/anim/UIMoveAnim.h"
#include "src/core/presentation/anim/UIMovePath.h"
#include "src/scenes/pethouse/GhostChuiZiAnim.h"
#include "src/scenes/pethouse/GhostGame.h"

void GhostItemCtrl::Register() {
  TypeRegistry::Get()
      .ComponentType<GhostItemCtrl>("GhostItemCtrl")
      .Field("moveItem", &GhostItemCtrl::moveItem)
      .Field("display", &GhostItemCtrl::display)
      .Field("before", &GhostItemCtrl::before)
      .Field("after", &GhostItemCtrl::after)
      .Field("startPos", &GhostItemCtrl::startPos)
      .Field("endPos", &GhostItemCtrl::endPos)
      .Field("moveTime", &GhostItemCtrl::moveTime)
      .Field("isActive", &GhostItemCtrl::isActive)
      .Field("isDead", &GhostItemCtrl::isDead)
      .Field("movePath", &GhostItemCtrl::movePath)
      .Field("finEvent", &GhostItemCtrl::finEvent)
      .Method("Play", &GhostItemCtrl::Play)
      .Method("Attack", &GhostItemCtrl::Attack)
      .Method("BeAttacked", &GhostItemCtrl::BeAttacked)
      .Method("AnimStop", &GhostItemCtrl::AnimStop)
      .Method("Finish", &GhostItemCtrl::Finish);
}

void GhostItemCtrl::OnCreated() {
  Transform* looks = before.Get();
  Transform* shown = MethodExtensionForTransform::GetRandomChild(looks);
  for (Transform* look : MethodExtensionForTransform::GetAllChild(looks)) look->GetObject()->SetActive(look == shown);
}

UIMoveAnim* GhostItemCtrl::Bobbing() const { return GetObject()->GetComponentInChildren<UIMoveAnim>(); }

// Exists is asked first, so a ghost that outlives its game gets null, and the callers then skip
// their report.
GhostGame* GhostItemCtrl::Game() const { return GhostGame::Exists() ? GhostGame::Instance() : nullptr; }

void GhostItemCtrl::Play() {
  Transform* item = moveItem.Get();
  if (!item || !startPos || !endPos) {
    Log::Warning("GhostItemCtrl: moveItem, startPos and endPos are needed on " + Name());
    return;
  }
  isActive = true;
  isDead = false;
  if (UIMoveAnim* bob = Bobbing()) bob->Play();
  MyUGUI::FadeImmediate(after.Get(), 1);
  item->SetPosition(startPos->Position());
  // The picture is drawn facing right. A ghost going from x = 300 to x = 0 is turned 180 degrees
  // about y, which mirrors it; one going the other way stays as it is.
  if (display) display->SetLocalEulerAngles(endPos->Position().x > startPos->Position().x ? Vec3() : Vec3(0, 180, 0));
  Tweens::Move(item, endPos->Position(), moveTime).SetEase(Ease::Linear).OnComplete(this, [this] {
    if (!isDead) Attack();
  });
}

void GhostItemCtrl::Attack() {
  // Reported while the launcher is still in the ghost's tree, since the game needs it to drop the
  // ghost from the hammer's targets.
  if (GhostGame* game = Game()) game->PetBeAttacked(GetObject()->GetComponentInChildren<GhostChuiZiAnim>());
  AnimStop();
  MyPlaySound::Play("5鬼魂");
  isActive = false;
  if (display) display->SetLocalEulerAngles(Vec3());
  if (movePath) movePath->Move();
  // The ghost drifts for 2 s, then starts a 1 s fade and is destroyed 0.6 s into it, so it holds
  // its place in the game for about 2.6 s after arriving.
  MySuperInvoke::Run(this, 2, [this] {
    MyUGUI::Fade(GetTransform(), 0.0f, 1);
    engine::Destroy(GetObject(), 0.6f);
  });
}

void GhostItemCtrl::BeAttacked() {
  isDead = true;
  // A struck ghost stays visible for 1 s, under the stars, then fades for 1 s. The point is
  // therefore counted 2 s after the hit and not at the hit itself.
  MySuperInvoke::Run(this, 1, [this] {
    MyUGUI::Fade(GetTransform(), 0.0f, 1);
    MyPlaySound::Play("打鬼");
    if (GhostGame* game = Game()) game->GhostBeAttackedEffect(moveItem.Get());
    MySuperInvoke::Run(this, 1, [this] {
      // The game is looked up before the ghost is destroyed, so that the last call no longer goes
      // through this component.
      GhostGame* game = Game();
      engine::Destroy(GetObject());
      if (game) game->AddScore();
    });
  });
}

void GhostItemCtrl::AnimStop() {
  if (UIMoveAnim* bob = Bobbing()) bob->Stop();
  if (moveItem) Tweens::Kill(moveItem.Get());
}
