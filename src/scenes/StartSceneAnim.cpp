/*
 * Runs the start screen's opening as nested delayed calls: the two items show at 1 s, both puppets
 * play once at 1.8 s, and from 3.3 s each puppet has its own entry in the shared loop runner.
 * Nothing in this chain calls Finish, so finEvent waits for a call from elsewhere.
 */
#include "src/scenes/StartSceneAnim.h"

#include "engine/time/Random.h"
#include "src/core/LoopExec.h"
#include "src/core/MySuperInvoke.h"

// Adds a random wait of 0 to 2 s to each loop round, so the two puppets do not move in step.
void StartSceneAnim::PlayLater(const Ref<SkeletonPuppet>& anim) {
  SkeletonPuppet* a = anim.Get();
  MySuperInvoke::Run(a, Random::Range(0.0f, 2.0f), [a] { a->PlayOnce(); });
}

void StartSceneAnim::Play() {
  MySuperInvoke::Run(this, 1, [this] {
    if (ViewItemDisplay* i = item1.Get()) i->Show();
    if (ViewItemDisplay* i = item2.Get()) i->Show();
    MySuperInvoke::Run(this, 0.8f, [this] {
      if (SkeletonPuppet* a = anim1.Get()) a->PlayOnce();
      if (SkeletonPuppet* a = anim2.Get()) a->PlayOnce();
      MySuperInvoke::Run(this, 1.5f, [this] {
        Ref<SkeletonPuppet> a1 = anim1, a2 = anim2;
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
