/*
 * Plays the powder pour that the enclosing ItemFlyInOut starts by calling Play by name. Creation
 * sets the idle look and hands over the duration; Play swaps the inside pictures, then announces
 * the start and changes the result items. Play does not call Finish, which is registered for calls
 * by name.
 */
#include "src/interaction/tools/DaoLiZi.h"

#include "engine/fx/ParticleSystem.h"
#include "src/core/MyPlaySound.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/core/presentation/particles/ParticleManager.h"
#include "src/interaction/tools/ItemFlyInOut.h"

void DaoLiZi::OnCreated() {
  if (ParticleSystem* p = OutsideParticle.Get()) p->GetObject()->SetActive(false);
  // The flyer counts this time from its call to Play before it flies out, so a value set on the
  // flyer itself is overwritten here.
  if (ItemFlyInOut* flyer = FlyerOf(this, true)) flyer->PlayingTime = pourTotalTime;
  Transform* idle = InsideIdleImage.Get();
  Transform* pouring = InsidePouringImage.Get();
  if (idle) MyUGUI::FadeImmediate(idle, 1);
  // When both references name one picture, hiding it would undo the line above.
  if (pouring && pouring != idle) MyUGUI::FadeImmediate(pouring, 0);
}

void DaoLiZi::Play() {
  MyPlaySound::Play(soundName);
  if (ParticleSystem* p = OutsideParticle.Get()) {
    p->GetObject()->SetActive(true);
    p->Play();
  }
  MyUGUI::Fade(InsideIdleImage.Get(), 0.0f, 0.5f);
  MyUGUI::Fade(InsidePouringImage.Get(), 1.0f, 0.5f);
  MySuperInvoke::Run(this, 0.5f, [this] {
    // AlphaChange is the share of opacity lost: 1 fades to 0, 0.25 stops at 0.75.
    MyUGUI::Fade(InsidePouringImage.Get(), 1 - AlphaChange, pourTotalTime);
    startMsg.SendMessage();
    startEvent.Invoke();
    if (Transform* t = showItem.Get()) ParticleManager::SmallSuccess(t, true, true);
    if (Transform* t = hideItem.Get()) MyUGUI::Fade(t, 0.0f, 0.5f);
  });
}

void DaoLiZi::Finish() {
  finMsg.SendMessage();
  finEvent.Invoke();
}

void DaoLiZi::Register() {
  TypeRegistry::Get()
      .ComponentType<DaoLiZi>("DaoLiZi")
      .Field("InsideIdleImage", &DaoLiZi::InsideIdleImage)
      .Field("InsidePouringImage", &DaoLiZi::InsidePouringImage)
      .Field("AlphaChange", &DaoLiZi::AlphaChange)
      .Field("OutsideParticle", &DaoLiZi::OutsideParticle)
      .Field("pourTotalTime", &DaoLiZi::pourTotalTime)
      .Field("soundName", &DaoLiZi::soundName)
      .Field("showItem", &DaoLiZi::showItem)
      .Field("hideItem", &DaoLiZi::hideItem)
      .Field("startMsg", &DaoLiZi::startMsg)
      .Field("finMsg", &DaoLiZi::finMsg)
      .Field("startEvent", &DaoLiZi::startEvent)
      .Field("finEvent", &DaoLiZi::finEvent)
      .Method("Play", &DaoLiZi::Play)
      .Method("Finish", &DaoLiZi::Finish);
}
