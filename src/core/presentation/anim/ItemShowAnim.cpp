/*
 * Plays a reveal of about two seconds: fade in, spin, and a hop of the image, ended by a sound.
 */
#include "src/core/presentation/anim/ItemShowAnim.h"

#include "engine/tween/Tween.h"
#include "src/core/MyPlaySound.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/core/presentation/anim/UIRotate.h"

void ItemShowAnim::Show() {
  MyUGUI::Fade(GetTransform(), 1.0f, 0.2f);
  UIRotate* spin = GetObject()->GetComponent<UIRotate>();
  if (spin)
    spin->PlayAnim();
  else
    Log::Warning("ItemShowAnim: no UIRotate on " + Name());
  if (Transform* img = image.Get()) {
    Ref<Transform> keep(img);
    // Up to y = 150 in 0.5, then back to zero in 1.5: together 2, the delay after which the spin
    // stops below.
    Tweens::LocalMove(img, {0, 150, 0}, 0.5f).OnComplete(img, [keep] { Tweens::LocalMove(keep.Get(), {0, 0, 0}, 1.5f); });
  }
  // The callback runs later, so it holds a Ref and checks it again; the sound plays even when
  // there is no spin to stop.
  Ref<UIRotate> keepSpin(spin);
  MySuperInvoke::Run(2, [keepSpin] {
    if (UIRotate* s = keepSpin.Get()) s->Stop();
    MyPlaySound::Play("小升级", 0);
  });
}

void ItemShowAnim::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<ItemShowAnim>("ItemShowAnim").Field("image", &ItemShowAnim::image).Method("Show", &ItemShowAnim::Show);
}
