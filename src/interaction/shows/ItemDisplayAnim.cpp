/*
 * Shows an item by running its optional effects side by side: spin and scale both fit into time,
 * while sparkle and soundName start at once. A closing callback after time plays the small success
 * sound and drops the Canvas that topLayerWhenAnim may have added.
 */
#include "src/interaction/shows/ItemDisplayAnim.h"

#include "engine/tween/Tween.h"
#include "src/core/MyPlaySound.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/core/presentation/particles/ParticleManager.h"

void ItemDisplayAnim::OnCreated() { MyUGUI::FadeWithRay(GetTransform(), defAlpha, 0); }

void ItemDisplayAnim::Show() {
  showEvent.Invoke();
  SceneObject* o = GetObject();
  Transform* t = GetTransform();
  if (topLayerWhenAnim) RaiseToTop(o);
  MyUGUI::FadeWithRay(t, 1, IsFade ? 1.0f : 0.0f);
  if (IsRotate) {
    // Four linear quarter turns of time / 4 each add up to 360 degrees; with time at 1, each takes
    // 0.25 seconds.
    Tweens::LocalRotate(t, t->LocalEulerAngles() + Vec3{0, 0, 90}, time * 0.25f, RotateMode::Beyond360)
        .SetEase(Ease::Linear)
        .SetLoops(4, LoopType::Incremental);
  }
  if (IsScale) {
    t->SetLocalScale(Vec3{scaleStart, scaleStart, scaleStart});
    float half = time * 0.5f;
    Ref<Transform> self(t);
    // With the defaults the scale goes from 0.01 to 1.1 in 0.5 seconds, then to 1 in another 0.5.
    // The Ref is checked at the hand-over because the transform may be gone by then.
    Tweens::Scale(t, scaleEnd, half).OnComplete(this, [self, half] {
      if (Transform* s = self.Get()) Tweens::Scale(s, 1.0f, half);
    });
  }
  if (AutoParticle) ParticleManager::SmallSuccess(t);
  MyPlaySound::Play(soundName);
  EndShowLater(time, false, MyPlaySound::NameOf(SoundName::SmallSuccess));
}

void ItemDisplayAnim::Register() {
  TypeRegistry::Get()
      .ComponentType<ItemDisplayAnim, ItemDisplayAnimBase>("ItemDisplayAnim")
      .Field("IsRotate", &ItemDisplayAnim::IsRotate)
      .Field("topLayerWhenAnim", &ItemDisplayAnim::topLayerWhenAnim)
      .Field("soundName", &ItemDisplayAnim::soundName)
      .Field("IsScale", &ItemDisplayAnim::IsScale)
      .Field("scaleStart", &ItemDisplayAnim::scaleStart)
      .Field("scaleEnd", &ItemDisplayAnim::scaleEnd)
      .Field("defAlpha", &ItemDisplayAnim::defAlpha)
      .Field("IsFade", &ItemDisplayAnim::IsFade)
      .Field("time", &ItemDisplayAnim::time)
      .Field("showEvent", &ItemDisplayAnim::showEvent)
      .Field("AutoParticle", &ItemDisplayAnim::AutoParticle);
}
