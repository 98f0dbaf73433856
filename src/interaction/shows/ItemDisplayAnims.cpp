/*
 * Implements a family of items that wait at a set alpha and then appear with tweens, particles and
 * sound. The base's AnimPlay and PlayAnim land in the subclass's Show, while ItemDisplayAnim3 is
 * started through ShowItem instead. ItemDisplayAnim and ItemDisplayAnim3 end in EndShowLater,
 * which removes the Canvas that RaiseToTop adds; ItemDisplayAnim2 schedules its own ending. Tweens
 * and delays run on after the show method returns, so the later work sits in callbacks.
 */
#include "src/interaction/shows/ItemDisplayAnims.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "src/core/MyPlaySound.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/core/presentation/particles/ParticleManager.h"
#include "src/core/presentation/anim/UIMovePath.h"
#include "src/interaction/guides/Guide.h"

namespace {
// Works on the Canvas already there if the item has one, so a repeated raise leaves a single
// Canvas to remove.
void RaiseToTop(SceneObject* o) {
  auto* canvas = o->GetOrAddComponent<Canvas>();
  canvas->overrideSorting = true;
  canvas->sortingOrder = 88;
}

// After the show: the small success sound (or the given one) and the item back in its parent's
// drawing order.
void EndShowLater(Component* owner, float delay, bool sparkle, const std::string& sound) {
  // sound is captured by value: ShowItem passes a literal, so the string behind the reference
  // lives only for that call.
  MySuperInvoke::Run(owner, delay, [owner, sparkle, sound] {
    if (sparkle) ParticleManager::SmallSuccess(owner->GetTransform());
    MyPlaySound::Play(sound);
    // An ItemDisplayAnim without topLayerWhenAnim may have no Canvas here, hence the check.
    if (auto* canvas = owner->GetObject()->GetComponent<Canvas>()) DestroyNow(canvas);
  });
}
}  // namespace

void ItemDisplayAnimBase::ShowGuide() {
  Log::Info("ShowGuide");
  Guide* guide = Guide::Instance();
  if (!guide) {
    // Each item warns once, though every call still logs the Info line above.
    if (!warnedNoGuide_) Log::Warning("ItemDisplayAnim: no Guide in the scene, hint skipped on " + Name());
    warnedNoGuide_ = true;
    return;
  }
  guide->CreateArrowAt(GetTransform());
}

void ItemDisplayAnimBase::AnimPlay() {
  Show();
  Log::Info("AnimPlay 11");
}

void ItemDisplayAnimBase::PlayAnim() {
  Show();
  Log::Info("PlayAnim 11");
}

void ItemDisplayAnim::OnCreated() { MyUGUI::FadeWithRay(GetTransform(), defAlpha, 0); }

void ItemDisplayAnim::Show() {
  // Listeners run before this method changes the item, so they still see its alpha and scale from
  // before the show.
  showEvent.Invoke();
  SceneObject* o = GetObject();
  Transform* t = GetTransform();
  if (topLayerWhenAnim) RaiseToTop(o);
  // The fade takes a full second or none and does not follow time, unlike the spin and the scale.
  MyUGUI::FadeWithRay(t, 1, IsFade ? 1.0f : 0.0f);
  if (IsRotate) {
    // Each loop adds 90 degrees to where the last one ended, so a time of 2 gives four quarter
    // turns of 0.5 seconds and the item ends facing as it began.
    Tweens::LocalRotate(t, t->LocalEulerAngles() + Vec3{0, 0, 90}, time * 0.25f, RotateMode::Beyond360)
        .SetEase(Ease::Linear)
        .SetLoops(4, LoopType::Incremental);
  }
  if (IsScale) {
    t->SetLocalScale(Vec3{scaleStart, scaleStart, scaleStart});
    float half = time * 0.5f;
    Ref<Transform> self(t);
    // Each half gets time / 2. With a time of 2 and the default scales, it grows from 0.01 to 1.1
    // in the first second and settles to 1 in the next; it ends at 1 whatever its scale was
    // before.
    Tweens::Scale(t, scaleEnd, half).OnComplete(this, [self, half] {
      if (Transform* s = self.Get()) Tweens::Scale(s, 1.0f, half);
    });
  }
  if (AutoParticle) ParticleManager::SmallSuccess(t);
  MyPlaySound::Play(soundName);
  // Sparkle is false because AutoParticle has already decided on it above, at the start of the
  // show.
  EndShowLater(this, time, false, MyPlaySound::NameOf(SoundName::SmallSuccess));
}

void ItemDisplayAnimWithGuide::ShowGuide() {
  Log::Info("ShowGuide");
  if (xuXian) MyUGUI::Fade(xuXian.Get(), 1.0f, 0.25f);
}

void ItemDisplayAnimWithGuide::HideGuide() {
  Log::Info("HideGuide");
  if (xuXian) MyUGUI::Fade(xuXian.Get(), 0.0f, 0.25f);
}

void ItemDisplayAnim2::OnCreated() { MyUGUI::FadeWithRay(GetTransform(), 0, 0); }

void ItemDisplayAnim2::OnFirstFrame() {
  if (UIMovePath* path = movePath.Get())
    GetTransform()->SetPosition(path->GetFirstPos());
  else
    Log::Warning("ItemDisplayAnim2: no movePath on " + Name());
}

void ItemDisplayAnim2::Show() {
  MyUGUI::FadeWithRay(GetTransform(), 1, 0);
  if (UIMovePath* path = movePath.Get()) path->Move();
  // A fixed second, independent of how long the path's own movement takes.
  MySuperInvoke::Run(this, 1.0f, [this] {
    if (AutoParticle) ParticleManager::SmallSuccess(GetTransform());
    MyPlaySound::Play(soundName);
  });
}

void ItemDisplayAnim3::OnCreated() { MyUGUI::FadeWithRay(GetTransform(), 0, 0); }

void ItemDisplayAnim3::ShowItem() {
  RaiseToTop(GetObject());
  MyUGUI::FadeWithRay(GetTransform(), 1, 0);
  Tweens::Scale(GetTransform(), scaleEndValue, time);
  // The same time drives the scale tween and the ending, so sparkle and sound come as the final
  // size is reached.
  EndShowLater(this, time, AutoParticle, "huanyifu");
}

void ItemDisplayAnimBase::Register() {
  TypeRegistry::Get()
      .ComponentType<ItemDisplayAnimBase>("ItemDisplayAnimBase")
      .Field("finEvent", &ItemDisplayAnimBase::finEvent)
      .Method("Show", &ItemDisplayAnimBase::Show)
      .Method("ShowGuide", &ItemDisplayAnimBase::ShowGuide)
      .Method("HideGuide", &ItemDisplayAnimBase::HideGuide)
      .Method("AnimPlay", &ItemDisplayAnimBase::AnimPlay)
      .Method("PlayAnim", &ItemDisplayAnimBase::PlayAnim)
      .Method("Play", &ItemDisplayAnimBase::Play)
      .Method("Finish", &ItemDisplayAnimBase::Finish);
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

void ItemDisplayAnimWithGuide::Register() {
  TypeRegistry::Get()
      .ComponentType<ItemDisplayAnimWithGuide, ItemDisplayAnim>("ItemDisplayAnimWithGuide")
      .Field("xuXian", &ItemDisplayAnimWithGuide::xuXian);
}

void ItemDisplayAnim2::Register() {
  TypeRegistry::Get()
      .ComponentType<ItemDisplayAnim2, ItemDisplayAnimBase>("ItemDisplayAnim2")
      .Field("IsRotate", &ItemDisplayAnim2::IsRotate)
      .Field("IsScale", &ItemDisplayAnim2::IsScale)
      .Field("IsFade", &ItemDisplayAnim2::IsFade)
      .Field("time", &ItemDisplayAnim2::time)
      .Field("scaleValue", &ItemDisplayAnim2::scaleValue)
      .Field("AutoParticle", &ItemDisplayAnim2::AutoParticle)
      .Field("soundName", &ItemDisplayAnim2::soundName)
      .Field("movePath", &ItemDisplayAnim2::movePath);
}

// ShowItem goes under the name Show. finEvent and Finish are registered again because this class
// declares its own, which hide the base's list and method.
void ItemDisplayAnim3::Register() {
  TypeRegistry::Get()
      .ComponentType<ItemDisplayAnim3, ItemDisplayAnimBase>("ItemDisplayAnim3")
      .Field("time", &ItemDisplayAnim3::time)
      .Field("scaleEndValue", &ItemDisplayAnim3::scaleEndValue)
      .Field("AutoParticle", &ItemDisplayAnim3::AutoParticle)
      .Field("finEvent", &ItemDisplayAnim3::finEvent)
      .Method("Show", &ItemDisplayAnim3::ShowItem)
      .Method("Play", &ItemDisplayAnim3::Play)
      .Method("Finish", &ItemDisplayAnim3::Finish);
}
