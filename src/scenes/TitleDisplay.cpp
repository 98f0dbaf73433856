/*
 * Animates the title: OnCreated empties the image, then Play fills it over 2 s after a 0.3 s delay
 * while two effects slide to the x of movePos. When effect1 arrives, effect is switched off and
 * effects 3 to 5 are switched on.
 */
#include "src/scenes/TitleDisplay.h"

#include "engine/tween/ui/UITweens.h"
#include "src/core/MyPlaySound.h"

void TitleDisplay::OnCreated() {
  if (Image* image = title.Get()) image->SetFillAmount(0);
}

void TitleDisplay::Play() {
  if (Image* image = title.Get()) {
    image->SetFillAmount(0);
    Tweens::FillAmount(image, 1, 2).SetDelay(0.3f);
  }
  // Without movePos the sweep still runs, but towards x = 0.
  const float x = movePos ? movePos->Position().x : 0;
  if (!movePos) Log::Warning("TitleDisplay: no movePos on " + Name());
  if (SceneObject* e = effect.Get()) Tweens::MoveX(e->GetTransform(), x, 2);
  if (SceneObject* e1 = effect1.Get()) {
    // The swap hangs on effect1's tween, so without effect1 the other objects keep their active
    // state.
    Tweens::MoveX(e1->GetTransform(), x, 2).OnComplete(this, [this] {
      if (SceneObject* e = effect.Get()) e->SetActive(false);
      for (Ref<SceneObject>* o : {&effect3, &effect4, &effect5})
        if (SceneObject* s = o->Get()) s->SetActive(true);
    });
  }
  MyPlaySound::Play("光魔法");
}

void TitleDisplay::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<TitleDisplay>("TitleDisplay")
      .Field("title", &TitleDisplay::title)
      .Field("effect", &TitleDisplay::effect)
      .Field("effect1", &TitleDisplay::effect1)
      .Field("effect3", &TitleDisplay::effect3)
      .Field("effect4", &TitleDisplay::effect4)
      .Field("effect5", &TitleDisplay::effect5)
      .Field("movePos", &TitleDisplay::movePos)
      .Method("Play", &TitleDisplay::Play);
}
