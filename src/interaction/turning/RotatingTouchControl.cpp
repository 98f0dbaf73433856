/*
 * Turns rubbing over an area into steps of progress. Enter and exit events keep over_ in order of
 * arrival, and startCheck tells OnFrame whether there is a pointer to follow. OnFrame samples the
 * first one and calls Turn when enough time and movement have passed; Turn rotates the item,
 * raises completion and announces the end once it reaches 1.
 */
#include "src/interaction/turning/RotatingTouchControl.h"

#include <algorithm>

#include "engine/fx/ParticleSystem.h"
#include "engine/input/EventSystem.h"
#include "engine/time/Clock.h"
#include "engine/tween/Tween.h"
#include "src/core/MyPlaySound.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/core/presentation/widgets/ProgressBar.h"
#include "src/interaction/turning/TurnHelpers.h"

namespace {
using turnkit::TurnItem;
using turnkit::PlayParticle;
}  // namespace

void RotatingTouchControl::OnFirstFrame() { isFinish = false; }

void RotatingTouchControl::OnPointerEnter(PointerEventData& data) {
  Log::Info("RotatingTouchControl enter");
  if (std::find(over_.begin(), over_.end(), data.pointerId) == over_.end()) over_.push_back(data.pointerId);
  startCheck = true;
}

void RotatingTouchControl::OnPointerExit(PointerEventData& data) {
  Log::Info("RotatingTouchControl exit");
  // Has to be read before the erase, after which the front is already the next finger.
  const bool turning = !over_.empty() && over_.front() == data.pointerId;
  std::erase(over_, data.pointerId);
  startCheck = !over_.empty();
  // A finger that takes over counts from where it is, not from where the other one left off.
  Vec3 at;
  if (turning && TurningPointer(at)) lastTouchPos = at;
}

bool RotatingTouchControl::TurningPointer(Vec3& screen) {
  // Drops pointers the event system no longer knows, so one that vanished without an exit event
  // cannot block those behind it.
  while (!over_.empty()) {
    if (const PointerEventData* d = EventSystem::Pointer(over_.front())) {
      screen = {d->position.x, d->position.y, 0};
      return true;
    }
    over_.erase(over_.begin());
  }
  return false;
}

void RotatingTouchControl::Play() { MyUGUI::FadeWithRay(GetTransform(), 1.0f, 0.5f); }

void RotatingTouchControl::Finish() { MyUGUI::FadeWithRay(GetTransform(), 0.0f, 0.5f); }

void RotatingTouchControl::OnFrame() {
  if (!startCheck) return;
  auto now = static_cast<float>(Clock::Time());
  Vec3 pos;
  if (!TurningPointer(pos)) {
    startCheck = false;
    return;
  }
  // lastTouchPos moves on only with a counted turn, so slow movement adds up over several frames
  // until it passes the threshold.
  if (now - lastCheckTime > 0.1f && Vec3::Distance(pos, lastTouchPos) > 0.01f) {
    lastTouchPos = pos;
    lastCheckTime = now;
    Turn();
  }
}

void RotatingTouchControl::Turn() {
  ProgressBar* bar = ProgressBar::Instance();
  if (!bar && !loggedNoBar_) {
    loggedNoBar_ = true;
    Log::Warning("RotatingTouchControl: no progress bar in the scene for " + Name() + "; it turns without one");
  }
  // Tested before completion is raised, so the bar is opened by the first turn only.
  if (ShowProgressBar && completion <= 0 && bar) bar->ShowWithZero();
  PlayParticle(particle.Get());
  MyPlaySound::Play("咔");
  TurnItem(rotateItem.Get(), ItemRotateAngle);
  // A durationTime of 1 adds 0.1 a turn; 2.5 adds 0.04, which takes about 25 turns. The sum is not
  // clamped, so listeners can receive slightly more than 1.
  completion += 0.1f / durationTime;
  ValueChangeEvent.Invoke(completion);
  if (bar) bar->UpdateValue(completion, 0.2f);
  // completion stays at or above 1 on further turns; isFinish keeps the message and event from
  // going out again.
  if (completion >= 1 && !isFinish) {
    if (bar) bar->Hide(false);
    isFinish = true;
    finMsg.SendMessage();
    finEvent.Invoke();
    MyUGUI::FadeWithRay(GetTransform(), 0.0f, 0.5f);
  }
}

void RotatingTouchControl::Register() {
  auto& r = TypeRegistry::Get();
  using T = RotatingTouchControl;
  r.ComponentType<T>("RotatingTouchControl")
      .Field("ValueChangeEvent", &T::ValueChangeEvent)
      .Field("finMsg", &T::finMsg)
      .Field("finEvent", &T::finEvent)
      .Field("durationTime", &T::durationTime)
      .Field("completion", &T::completion)
      .Field("particle", &T::particle)
      .Field("rotateItem", &T::rotateItem)
      .Field("ItemRotateAngle", &T::ItemRotateAngle)
      .Field("ShowProgressBar", &T::ShowProgressBar)
      .Method("Play", &T::Play)
      .Method("Finish", &T::Finish);
}
