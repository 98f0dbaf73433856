#include "src/scenes/StartSceneAnim.h"

#include "engine/time/Random.h"
#include "src/core/LoopExec.h"
#include "src/core/MySuperInvoke.h"

void StartSceneAnim::PlayLater(const Ref<SkeletonPuppet>& anim) {
  MySuperInvoke::Run(Random::Range(0.0f, 2.0f), [anim] {
    if (SkeletonPuppet* a = anim.Get()) a->PlayOnce();
  });
}

void StartSceneAnim::Play() {
  Ref<StartSceneAnim> self(this);
  MySuperInvoke::Run(1, [self] {
    StartSceneAnim* s = self.Get();
    if (!s) return;
    if (ViewItemDisplay* i = s->item1.Get()) i->Show();
    if (ViewItemDisplay* i = s->item2.Get()) i->Show();
    MySuperInvoke::Run(0.8f, [self] {
      StartSceneAnim* s2 = self.Get();
      if (!s2) return;
      if (SkeletonPuppet* a = s2->anim1.Get()) a->PlayOnce();
      if (SkeletonPuppet* a = s2->anim2.Get()) a->PlayOnce();
      MySuperInvoke::Run(1.5f, [self] {
        StartSceneAnim* s3 = self.Get();
        if (!s3) return;
        Ref<SkeletonPuppet> a1 = s3->anim1, a2 = s3->anim2;
        LoopExec::Instance()->Add(LoopAction([a1] { PlayLater(a1); }), 4, "Anim1");
        LoopExec::Instance()->Add(LoopAction([a2] { PlayLater(a2); }), 4, "Anim2");
      });
    });
  });
}

void StartSceneAnim::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<StartSceneAnim>("StartSceneAnim")
      .Field("item1", &StartSceneAnim::item1)
      .Field("item2", &StartSceneAnim::item2)
      .Field("anim1", &StartSceneAnim::anim1)
      .Field("anim2", &StartSceneAnim::anim2)
      .Field("finEvent", &StartSceneAnim::finEvent)
      .Method("Play", &StartSceneAnim::Play)
      .Method("Finish", &StartSceneAnim::Finish);
}
