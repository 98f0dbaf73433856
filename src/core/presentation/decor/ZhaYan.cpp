/*
 * Blinks m_trans without end: each round shows it, hides it after 0.1 s and starts the next round
 * after time seconds.
 */
#include "src/core/presentation/decor/ZhaYan.h"

#include "engine/tween/Tween.h"

void ZhaYan::ZhaYan_(float from, float to) {
  Transform* t = m_trans.Get();
  if (!t) return;
  t->GetObject()->SetActive(true);
  Ref<SceneObject> overlay(t->GetObject());
  // OnFirstFrame passes 1 for both ends, so on an object at scale 1 the tweens only serve as
  // timers.
  Tweens::Scale(t, to, 0.1f).OnComplete(this, [overlay] {
    if (SceneObject* o = overlay.Get()) o->SetActive(false);
  });
  Tweens::Scale(t, to, time).OnComplete(this, [this, from, to] { ZhaYan_(to, from); });
}

void ZhaYan::Register() {
  TypeRegistry::Get()
      .ComponentType<ZhaYan>("ZhaYan")
      .Field("m_trans", &ZhaYan::m_trans)
      .Field("time", &ZhaYan::time)
      .Field("finEvent", &ZhaYan::finEvent)
      .Method("Play", &ZhaYan::Play)
      .Method("Finish", &ZhaYan::Finish);
}
