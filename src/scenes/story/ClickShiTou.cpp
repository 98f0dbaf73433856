/*
 * Takes a tap on a marker, counts it in the level's shared counter, then fades the marker out and
 * moves its matching stone. Without a current LV5 the tap does nothing.
 */
#include "src/scenes/story/ClickShiTou.h"

#include "engine/tween/Tween.h"
#include "engine/tween/ui/UITweens.h"
#include "engine/ui/Image.h"
#include "src/core/MyPlaySound.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/scenes/story/DragImage_lv5.h"
#include "src/scenes/story/LV5.h"

void ClickShiTou::OnClick(PointerEventData&) {
  LV5* lv = LV5::instance.Get();
  if (!lv) return;
  MyPlaySound::Play(lv->dainjidiao);
  // The count lives in LV5, so all markers add to it; testing for exactly 8 runs this branch once
  // as the count climbs.
  if (++lv->shitou_num == 8) {
    if (auto* petals = lv->huaban_ui ? lv->huaban_ui->GetComponent<DragImage_lv5>() : nullptr) petals->SetEnabled(true);
    lv->ShowXiayiGuan();
  }
  MyUGUI::TakeNoTaps(GetTransform());
  if (auto* image = GetObject()->GetComponent<Image>()) Tweens::ColorTo(image, Color{1, 1, 1, 0}, 0.3f);
  // Marker and stone are paired by child order: the marker at sibling index 3 moves child 3 of
  // shitou.
  const int index = GetTransform()->SiblingIndex();
  Transform* stones = shitou ? shitou->GetTransform() : nullptr;
  if (stones && index < stones->ChildCount()) Tweens::MoveY(stones->GetChild(index), -8, 1);
}

void ClickShiTou::Register() {
  TypeRegistry::Get()
      .ComponentType<ClickShiTou>("ClickShiTou")
      .Field("shitou", &ClickShiTou::shitou)
      .Field("finEvent", &ClickShiTou::finEvent)
      .Method("Play", &ClickShiTou::Play)
      .Method("Finish", &ClickShiTou::Finish);
}
