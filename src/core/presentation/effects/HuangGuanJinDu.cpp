/*
 * Hands the star flight to MarkDisplayEffect, which calls back 2.5 s later; only then is the bar
 * raised by num, and the caller's action runs once the fill tween completes. Finish raises
 * finEvent separately from this chain.
 */
#include "src/core/presentation/effects/HuangGuanJinDu.h"

#include <algorithm>

#include "engine/tween/ui/UITweens.h"
#include "engine/ui/Image.h"
#include "src/core/presentation/effects/MarkDisplayEffect.h"

void HuangGuanJinDu::OnCreated() { instance_.Reset(this); }
HuangGuanJinDu* HuangGuanJinDu::instance() { return instance_.Get(); }
void HuangGuanJinDu::Finish() { finEvent.Invoke(); }

void HuangGuanJinDu::ShowJinDuTiao(std::function<void()> action) {
  // The component may be destroyed while the stars fly, so the delayed callback holds a Ref and
  // looks it up again.
  Ref<HuangGuanJinDu> self(this);
  MarkDisplayEffect::Instance()->Create([self, action = std::move(action)] {
    HuangGuanJinDu* crown = self.Get();
    if (!crown) return;
    Transform* bar = crown->GetTransform()->Find("2/24");
    Image* image = bar ? bar->GetObject()->GetComponent<Image>() : nullptr;
    if (!image) {
      // The level waits on the action: without a bar to fill it still goes on.
      Log::Warning("HuangGuanJinDu: no image at 2/24 on " + crown->Name());
      if (action) action();
      return;
    }
    // The fill is capped at full: with num at 0.5, a bar at 0.75 goes to 1.0 rather than 1.25.
    float to = std::min(1.0f, image->FillAmount() + crown->num);
    Tweens::FillAmount(image, to, 0.5f).OnComplete([action] {
      if (action) action();
    });
  });
}

void HuangGuanJinDu::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<HuangGuanJinDu>("HuangGuanJinDu")
      .Field("parent", &HuangGuanJinDu::parent)
      .Field("num", &HuangGuanJinDu::num)
      .Field("finEvent", &HuangGuanJinDu::finEvent)
      .Method("Play", &HuangGuanJinDu::Play)
      .Method("Finish", &HuangGuanJinDu::Finish);
}
