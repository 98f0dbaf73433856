/*
 * Blinks by filling and emptying an eyelid image in a chain of callbacks that ends by calling
 * Eyelid again. EditorInit prepares the image for this.
 */
#include "src/core/presentation/decor/EyeWinkAnim.h"

#include "engine/time/Scheduler.h"
#include "engine/tween/ui/UITweens.h"

void EyeWinkAnim::Eyelid() {
  Image* lid = eyelid.Get();
  if (!lid) return;
  // One round takes 0.25 s to close, 0.1 s shut, 0.25 s to open and a 5 s wait.
  Tweens::FillAmount(lid, 1, 0.25f).OnComplete(this, [this] {
    Image* l = eyelid.Get();
    if (!l) return;
    Tweens::FillAmount(l, 0, 0.25f).SetDelay(0.1f).OnComplete(this, [this] {
      Scheduler::Run(this, 5, [this] {
        Eyelid();
      });
    });
  });
}

void EyeWinkAnim::EditorInit() {
  if (!eyelid) eyelid.Reset(GetObject()->GetComponent<Image>());
  Image* lid = eyelid.Get();
  if (!lid) return;
  lid->type = ImageType::Filled;
  lid->fillMethod = FillMethod::Vertical;
  lid->fillOrigin = 1;
  // An empty fill leaves the eye open at the start.
  lid->SetFillAmount(0);
}

void EyeWinkAnim::Register() {
  using E = EyeWinkAnim;
  TypeRegistry::Get()
      .ComponentType<E>("EyeWinkAnim")
      .Field("eyelid", &E::eyelid)
      .Method("Eyelid", &E::Eyelid)
      .Method("EditorInit", &E::EditorInit)
      .Method("Play", &E::Play);
}
