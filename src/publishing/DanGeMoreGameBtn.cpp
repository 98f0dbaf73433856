/*
 * Keeps one app tile moving in the HonorHaiWai edition: two rate limits, polled on every frame,
 * decide when the slot wobbles and when another random app goes into the tile. In any other
 * edition, or with no ad manager, the object switches itself off on its first frame.
 */
#include "src/publishing/DanGeMoreGameBtn.h"

#include "engine/tween/Tween.h"
#include "src/core/LimitExec.h"
#include "src/publishing/Canvas_Start_Honor_overseas.h"
#include "src/publishing/MyADManager.h"

void DanGeMoreGameBtn::OnFirstFrame() {
  MyADManager* m = MyADManager::Instance();
  if (!m || m->aDType != ADType::HonorHaiWai) GetObject()->SetActive(false);
}

void DanGeMoreGameBtn::OnFrame() {
  if (rotateSlot && LimitExec::Instance()->IsUsable("Rotate", 2, this)) {
    // The previous tween on the slot is killed first, so that two punches do not turn it at once.
    Tweens::Kill(rotateSlot.Get());
    Tweens::PunchRotation(rotateSlot.Get(), {0, 0, 20}, 1, 4, 5).SetEase(Ease::Linear);
  }
  if (LimitExec::Instance()->IsUsable("ChangeImage", 5, this)) ChangeImage();
}

void DanGeMoreGameBtn::ChangeImage() {
  Canvas_Start_Honor_overseas* c = Canvas_Start_Honor_overseas::Instance();
  if (!c || !item) return;
  // With no record to draw, the tile keeps the app it has.
  if (auto record = c->GetRandomAppData()) {
    item->SetData(&*record);
    item->ShowImageWithAnim({});
  }
}

void DanGeMoreGameBtn::Register() {
  using C = DanGeMoreGameBtn;
  TypeRegistry::Get()
      .ComponentType<C>("DanGeMoreGameBtn")
      .Field("rotateSlot", &C::rotateSlot)
      .Field("item", &C::item)
      .Method("ChangeImage", &C::ChangeImage);
}
