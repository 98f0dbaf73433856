/*
 * Items glide to their places one after another, and finEvent follows at a fixed time after Play.
 */
#include "src/scenes/stepgames/Lv2QiaoKeLiFangRuAnim.h"

#include <algorithm>

#include "engine/tween/Tween.h"
#include "src/core/MySuperInvoke.h"

void Lv2QiaoKeLiFangRuAnim::Register() {
  using C = Lv2QiaoKeLiFangRuAnim;
  TypeRegistry::Get()
      .ComponentType<C>("Lv2QiaoKeLiFangRuAnim")
      .Field("items", &C::items)
      .Field("posArray", &C::posArray)
      .Field("finEvent", &C::finEvent)
      .Method("Play", &C::Play)
      .Method("Finish", &C::Finish);
}

void Lv2QiaoKeLiFangRuAnim::Play() {
  // Items without a matching place, or places without an item, are left out.
  const size_t n = std::min(items.size(), posArray.size());
  for (size_t i = 0; i < n; ++i) {
    Transform* item = items[i].Get();
    Ref<Transform> place = posArray[i];
    MySuperInvoke::Run(item, 0.5f * static_cast<float>(i), [item, place] {
      if (place) Tweens::Move(item, place->Position(), 1);
    });
  }
  // The 2.5 s do not depend on the number of items: the fourth starts at 1.5 s and its 1 s move
  // ends just then.
  MySuperInvoke::Run(this, 2.5f, [this] {
    finEvent.Invoke();
  });
}
