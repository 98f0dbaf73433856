/*
 * Holds separate hint components that share no state with each other. In those that watch for
 * presses, a listener sets a flag or a time stamp, which OnFrame reads to fill a value, ask the
 * Guide for a tap hint or wobble the object. The ripple and the sliding hand need no input: one
 * runs on an interval, the other restarts itself from its tween's completion.
 */
#include "src/interaction/guides/HintComponents.h"

#include "engine/time/Clock.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "src/core/GameObjectTools.h"
#include "src/core/MethodExtensionForTransform.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/PointerDown.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/interaction/guides/Guide.h"

void TouchBtn::OnFirstFrame() {
  if (auto* down = MethodExtensionForEngine::GetOrAddComponent<PointerDown>(GetObject()))
    down->trigger.AddListener([this] {
      isPlaying = true;
      finger_.Take();
    }, this);
}

void TouchBtn::TapHint() {
  Guide* guide = Guide::Instance();
  if (!guide) {
    // Logged once per component, so that repeated short presses don't fill the log.
    if (!warnedNoGuide_) Log::Warning("TouchBtn: no Guide in the scene, hint skipped on " + Name());
    warnedNoGuide_ = true;
    return;
  }
  guide->CreateAt(GetTransform());
}

void TouchBtn::Play() { TapHint(); }

void TouchBtn::OnFrame() {
  // Once the value is full it no longer grows, and letting go shows no hint.
  if (value >= 1 || !isPlaying) return;
  if (!finger_.Held()) {
    // The value is kept on release, so a later press goes on from it: two holds of 1.5 s fill the
    // default touchTime of 3 s.
    isPlaying = false;
    TapHint();
    return;
  }
  // A frame of 0.03 s with a touchTime of 3 adds 0.01. The last step is not clamped, so listeners
  // can receive slightly more than 1.
  value += Clock::DeltaTime() / touchTime;
  valueChangeEvent.Invoke(value);
}

void TouchBtn::Register() {
  TypeRegistry::Get()
      .ComponentType<TouchBtn>("TouchBtn")
      .Field("touchTime", &TouchBtn::touchTime)
      .Field("valueChangeEvent", &TouchBtn::valueChangeEvent)
      .Field("finEvent", &TouchBtn::finEvent)
      .Method("Play", &TouchBtn::Play)
      .Method("Finish", &TouchBtn::Finish);
}

// Runs 0.1 s after the first frame, by which time a PointerDown added in another component's
// OnFirstFrame, as TouchBtn does, can be found. This looks up existing components and adds none.
void UILongTimeReminder::InitInvoke() {
  SceneObject* o = GetObject();
  if (auto* button = o->GetComponent<Button>())
    button->onClick.AddListener([this] { lastReminderTime = static_cast<float>(Clock::Time()); }, this);
  if (auto* down = o->GetComponent<PointerDown>())
    down->trigger.AddListener([this] { lastReminderTime = static_cast<float>(Clock::Time()); }, this);
}

void UILongTimeReminder::OnFrame() {
  float now = static_cast<float>(Clock::Time());
  if (now <= lastReminderTime + 5) return;
  MyUGUI::PunchRotation(GetTransform());
  // The wobble restarts the wait as a press does, so an untouched object wobbles again after
  // another 5 s.
  lastReminderTime = now;
}

void UILongTimeReminder::Register() {
  TypeRegistry::Get()
      .ComponentType<UILongTimeReminder>("UILongTimeReminder")
      .Method("InitInvoke", &UILongTimeReminder::InitInvoke);
}

void GuideParticleRound::OnFrame() {
  float now = static_cast<float>(Clock::Time());
  if (now <= lastTime + interval) return;
  // Stamped before the copy is made, so when no ring results the next try comes after interval,
  // not on the next frame.
  lastTime = now;
  SceneObject* ring = GameObjectTools::CreateEntity(prefab.Get(), GetTransform());
  if (!ring) return;
  // The template may be kept hidden in the scene.
  ring->SetActive(true);
  ring->GetTransform()->SetLocalScale(Vec3(0.2f, 0.2f, 0.2f));
  Tweens::Scale(ring->GetTransform(), 2.0f, 2);
  MySuperInvoke::Run(ring, 1.5f, [ring] { MyUGUI::Fade(ring, 0.0f, 0.5f); });
  Destroy(ring, 3);
}

void GuideParticleRound::Register() {
  TypeRegistry::Get()
      .ComponentType<GuideParticleRound>("GuideParticleRound")
      .Field("prefab", &GuideParticleRound::prefab)
      .Field("interval", &GuideParticleRound::interval)
      .Method("Play", &GuideParticleRound::Play);
}

void XiaoShouMove::OnFirstFrame() {
  if (!xiaoshou || !point) {
    Log::Warning("XiaoShouMove: hand or point missing on " + Name());
    return;
  }
  // Both ends are read once, and a startvector3 set through the registered field is overwritten
  // here.
  startvector3 = xiaoshou->GetTransform()->Position();
  end_ = point->GetTransform()->Position();
  Slide();
}

// One pass takes m_time; its completion puts the hand back at the start and calls Slide again. The
// chain ends when xiaoshou is gone.
void XiaoShouMove::Slide() {
  SceneObject* hand = xiaoshou.Get();
  if (!hand) return;
  Tweens::Move(hand->GetTransform(), end_, m_time).OnComplete(this, [this] {
    if (SceneObject* h = xiaoshou.Get()) h->GetTransform()->SetPosition(startvector3);
    Slide();
  });
}

void XiaoShouMove::Register() {
  TypeRegistry::Get()
      .ComponentType<XiaoShouMove>("XiaoShouMove")
      .Field("xiaoshou", &XiaoShouMove::xiaoshou)
      .Field("point", &XiaoShouMove::point)
      .Field("m_time", &XiaoShouMove::m_time)
      .Field("startvector3", &XiaoShouMove::startvector3)
      .Field("finEvent", &XiaoShouMove::finEvent)
      .Method("Play", &XiaoShouMove::Play)
      .Method("Finish", &XiaoShouMove::Finish);
}

void GuideClickPos::OnPointerEnter(PointerEventData&) { Log::Info("Pointer enter"); }

void GuideClickPos::Register() { TypeRegistry::Get().ComponentType<GuideClickPos>("GuideClickPos"); }
