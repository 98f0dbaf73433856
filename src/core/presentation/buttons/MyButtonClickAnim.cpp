/*
 * Turns a click into a chain of reactions. Init hooks BtnClick to the object's button or to a
 * press adapter. BtnClick locks the button, drops clicks that come too early, and for the rest
 * runs Accepted, the sound, PlayScale and the particle effect in that order. Derived classes
 * supply the scale and choose when Init runs.
 */
#include "src/core/presentation/buttons/MyButtonClickAnim.h"

#include "engine/time/Clock.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "src/core/MyPlaySound.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/PointerDown.h"
#include "src/core/presentation/particles/ParticleManager.h"

void ClickReaction::Init() {
  SceneObject* go = GetObject();
  if (Button* btn = go->GetComponent<Button>()) {
    btn->onClick.AddListener([this] { BtnClick(); }, this);
    return;
  }
  PointerDown* down = go->GetComponent<PointerDown>();
  // An adapter already on the object is reused; one is added only when there is none.
  if (!down) down = go->AddComponent<PointerDown>();
  down->trigger.AddListener([this] { BtnClick(); }, this);
}

void ClickReaction::BtnClick() {
  // Every click locks the button, also one the guard drops.
  if (Button* btn = GetObject()->GetComponent<Button>(); btn && disableTime > 0) {
    btn->SetEnabled(false);
    // The delayed call is tied to the button, the object the lambda touches, and not to this
    // component.
    MySuperInvoke::Run(btn, disableTime, [btn] { btn->SetEnabled(true); });
  }
  const auto now = static_cast<float>(Clock::Time());
  // After a click accepted at 10.0, one at 10.3 is dropped and one at 10.5 passes. A dropped click
  // leaves lastClickTime alone, so it does not prolong the guard.
  if (now < lastClickTime + kRepeatGuard) return;
  lastClickTime = now;
  Accepted();
  MyPlaySound::Play(clickSoundName, 0);
  if (useScale) PlayScale();
  if (particleName.empty()) return;
  const Vec3 at = GetTransform()->Position();
  if (particleName == "SmallSuccess")
    ParticleManager::SmallSuccess(at);
  else
    ParticleManager::Instance()->Show(at, particleName);
}

void MyButtonClickAnim::OnFirstFrame() {
  // A target set in the scene is kept; otherwise the object scales itself.
  if (!scaleTran) scaleTran.Reset(GetTransform());
  MySuperInvoke::Run(this, 0.1f, [this] { Init(); });
}

void MyButtonClickAnim::PlayScale() {
  if (Transform* t = scaleTran.Get()) {
    Sequence s = Tweens::NewSequence();
    // The steps run one after the other: with the defaults, 0.2 s down to 0.7 and then 0.1 s back
    // to 1.
    s.Append(Tweens::Scale(t, scaleValue1, 0.2f)).Append(Tweens::Scale(t, scaleValue2, 0.1f));
  }
}

void MyButtonClickAnim::Register() {
  using B = MyButtonClickAnim;
  TypeRegistry::Get()
      .ComponentType<B>("MyButtonClickAnim")
      .Field("useScale", &B::useScale)
      .Field("scaleValue1", &B::scaleValue1)
      .Field("scaleValue2", &B::scaleValue2)
      .Field("scaleTran", &B::scaleTran)
      .Field("clickSoundName", &B::clickSoundName)
      .Field("particleName", &B::particleName)
      .Field("disableTime", &B::disableTime)
      .Field("onClick", &B::onClick)
      .Field("lastClickTime", &B::lastClickTime)
      .Method("Init", &B::Init)
      .Method("BtnClick", &B::BtnClick);
}
