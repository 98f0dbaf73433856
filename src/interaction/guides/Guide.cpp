/*
 * Shows hints by placing scene objects at world positions, activating them and running tweens or
 * delayed calls on them. A shown hint also sets a point or line flag and moves ClickPosition;
 * while a flag is set, OnFrame ends the hint as soon as a held pointer lies in that area. The
 * CreateAtLoop overloads put a repeating action into LoopExec that calls CreateAt again. End stops
 * the hint on show but not such repeats, which need Cancel with their key.
 */
#include "src/interaction/guides/Guide.h"

#include "engine/input/Input.h"
#include "engine/time/Clock.h"
#include "engine/tween/Tween.h"
#include "engine/tween/ui/UITweens.h"
#include "engine/ui/CanvasGroup.h"
#include "src/core/CoordinateConversion.h"
#include "src/core/LoopExec.h"
#include "src/core/MySuperInvoke.h"
#include "src/interaction/PointerWorld.h"

namespace {
constexpr const char* kArrowFadeTag = "CreateArrowAt_Fade";

CanvasGroup* GroupOf(Transform* t) { return IsAlive(t) ? t->GetObject()->GetOrAddComponent<CanvasGroup>() : nullptr; }

// Fades run on the CanvasGroup and moves on the Transform, so both have to be killed as tween
// targets.
void KillTweens(Transform* t) {
  if (!IsAlive(t)) return;
  Tweens::Kill(t);
  if (auto* g = t->GetObject()->GetComponent<CanvasGroup>()) Tweens::Kill(g);
}
}  // namespace

void Guide::OnCreated() {
  instance.Reset(this);
  Hide(hand);
  Hide(circle);
  Hide(arrow);
}

// Cancels out the game's time scale: at 0.5 it returns 2, and 0.5 * 2 keeps a tween at real speed.
// A scale of 0 or less gives 1, which avoids the division.
float Guide::tweenTimeScale() const {
  float s = Clock::TimeScale();
  return s <= 0 ? 1.0f : 1.0f / s;
}

void Guide::Show(Transform* t, Vec3 pos) {
  if (!IsAlive(t)) return;
  t->SetPosition(pos);
  t->GetObject()->SetActive(true);
}

void Guide::Hide(Transform* t) {
  if (IsAlive(t)) t->GetObject()->SetActive(false);
}

void Guide::MoveClickPosition(Vec3 pos) {
  if (IsAlive(ClickPosition.Get())) ClickPosition->SetPosition(pos);
}

void Guide::CreateAt(Vec3 startPos) {
  isPointGuide = true;
  Show(hand, startPos);
  Show(circle, startPos);
  // A slide left over from a drag hint would carry the hand away from startPos.
  if (hand) Tweens::Kill(hand.Get());
  // One rocking finger: a new tap restarts it.
  if (finger) Tweens::Kill(finger.Get());
  Swing(true);
  MoveClickPosition(startPos);
}

void Guide::CreateAt(Transform* start) {
  if (IsAlive(start)) CreateAt(start->Position());
}

// Each finished swing starts the opposite one, so the finger rocks until its tweens are killed, as
// End does. The time scale is read anew for each swing, so a change takes hold with the next one.
void Guide::Swing(bool toStart) {
  Transform* f = finger.Get();
  if (!f) return;
  Tweens::LocalRotate(f, toStart ? startRotate : endRotate, clickTime)
      .SetTimeScale(tweenTimeScale())
      .OnComplete(this, [this, toStart] { Swing(!toStart); });
}

void Guide::CreateAt(Vec3 startPos, Vec3 endPos) {
  isLineGuide = true;
  Show(hand, startPos);
  if (Transform* h = hand.Get()) {
    Tweens::Kill(h);
    Tweens::Move(h, endPos, 0.5f).SetEase(Ease::Linear).SetTimeScale(tweenTimeScale()).OnComplete(this, [this] { End(); });
  }
  // For a drag hint the press area lies at the end point, so holding a pointer at the start does
  // not end it.
  MoveClickPosition(endPos);
}

void Guide::CreateAt(Transform* start, Transform* end) {
  if (IsAlive(start) && IsAlive(end)) CreateAt(start->Position(), end->Position());
}

void Guide::Loop(float intervalTime, const std::string& key, std::function<void(Guide&)> show) {
  Ref<Guide> self(this);
  LoopExec::Instance()->Add(LoopAction([self, show = std::move(show)] {
                              // The action may outlive this guide, so the Ref is tested before
                              // use. A pointer at work skips this turn only; the repeat stays
                              // registered.
                              if (!self || AnyPointerAtWork()) return;
                              show(*self);
                            }),
                            intervalTime, key);
}

void Guide::CreateAtLoop(Vec3 startPos, Vec3 endPos, const std::string& key) {
  // The interval counts in game time, so it is scaled to last 2 real seconds: at a time scale of
  // 0.5 it is 1 game second. The scale is read once, when the repeat is registered.
  Loop(2 * Clock::TimeScale(), key, [startPos, endPos](Guide& g) { g.CreateAt(startPos, endPos); });
}

void Guide::CreateAtLoop(Transform* start, Transform* end, const std::string& key) {
  // Held as Refs because the objects may go while the repeat runs; CreateAt then does nothing for
  // that turn.
  Ref<Transform> s(start), e(end);
  Loop(2 * Clock::TimeScale(), key, [s, e](Guide& g) { g.CreateAt(s.Get(), e.Get()); });
}

void Guide::CreateAtLoop(Vec3 startPos, const std::string& key) {
  Loop(2, key, [startPos](Guide& g) { g.CreateAt(startPos); });
}

void Guide::CreateAtLoop(Transform* start, const std::string& key) {
  Ref<Transform> s(start);
  Loop(2, key, [s](Guide& g) { g.CreateAt(s.Get()); });
}

void Guide::Cancel(const std::string& key) {
  if (LoopExec::Exists()) LoopExec::Instance()->Remove(key);
}

void Guide::CreateArrowAt(Vec3 startPos) {
  isPointGuide = true;
  Show(arrow, startPos);
  // A fade-out still waiting from an earlier arrow would otherwise cut this one short.
  MySuperInvoke::Kill(kArrowFadeTag);
  if (CanvasGroup* g = GroupOf(arrow)) Tweens::Fade(g, 1, 0.5f);
  Transform* a = arrow.Get();
  // The arrow starts to fade after 2.5 s and is hidden 0.5 s later, when the fade has run its
  // length.
  MySuperInvoke::Run(a, 2.5f, kArrowFadeTag, [a] {
    if (CanvasGroup* g = GroupOf(a)) Tweens::Fade(g, 0, 0.5f);
    MySuperInvoke::Run(a, 0.5f, [a] { Hide(a); });
  });
  MoveClickPosition(startPos);
}

void Guide::CreateArrowAt(Transform* start) {
  if (IsAlive(start)) CreateArrowAt(start->Position());
}

void Guide::CreateLeftArrowAt(Vec3 startPos) {
  isPointGuide = true;
  Show(arrowLeft, startPos);
  KillTweens(arrowLeft);
  if (CanvasGroup* g = GroupOf(arrowLeft)) {
    // Half a second in, 2 s at full alpha, half a second out; the object itself stays active until
    // End hides it.
    Tweens::Fade(g, 1, 0.5f).OnComplete(g, [g] { Tweens::Fade(g, 0, 0.5f).SetDelay(2); });
  }
  MoveClickPosition(startPos);
}

void Guide::CreateParticleAt(Vec3 startPos) {
  isPointGuide = true;
  Show(particleCircle, startPos);
  MoveClickPosition(startPos);
  Transform* ring = particleCircle.Get();
  MySuperInvoke::Run(ring, 1, [ring] { Hide(ring); });
}

// Called from the hand's own tween when a slide completes as well as from OnFrame; calling it with
// nothing on show does no harm to the flags or objects.
void Guide::End() {
  isPointGuide = false;
  isLineGuide = false;
  KillTweens(hand);
  KillTweens(finger);
  KillTweens(arrow);
  KillTweens(arrowLeft);
  KillTweens(circle);
  Hide(hand);
  Hide(arrow);
  Hide(arrowLeft);
  Hide(circle);
}

void Guide::OnFrame() {
  if (!(isPointGuide || isLineGuide)) return;
  UIRect* area = IsAlive(ClickPosition.Get()) ? ClickPosition->AsRect() : nullptr;
  if (!area) return;
  // Any held pointer counts, even one that was already down when the hint appeared.
  for (const PointerState& p : Input::Pointers())
    if (p.held && area->ContainsWorldPoint(CoordinateConversion::Screen2World(p.position))) {
      Log::Info("点上了");
      End();
      return;
    }
}

void Guide::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<Guide>("Guide")
      .Field("hand", &Guide::hand)
      .Field("finger", &Guide::finger)
      .Field("circle", &Guide::circle)
      .Field("ClickPosition", &Guide::ClickPosition)
      .Field("arrow", &Guide::arrow)
      .Field("arrowLeft", &Guide::arrowLeft)
      .Field("particleCircle", &Guide::particleCircle)
      .Method("CreateAt", static_cast<void (Guide::*)(Transform*)>(&Guide::CreateAt))
      .Method("CreateArrowAt", static_cast<void (Guide::*)(Transform*)>(&Guide::CreateArrowAt))
      .Method("Cancel", &Guide::Cancel)
      .Method("End", &Guide::End);
}
