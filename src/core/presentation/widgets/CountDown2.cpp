/*
 * Derives the remaining seconds from the game clock on each frame rather than counting frames, so
 * a slow frame does not make the timer drift. When the rounded value differs from shown_, the
 * number shrinks, is rewritten and grows back, with a tick. Reaching zero ends the timer and
 * notifies the listeners.
 */
#include "src/core/presentation/widgets/CountDown2.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Clock.h"
#include "engine/tween/Tween.h"
#include "src/core/LimitExec.h"
#include "src/core/MyPlaySound.h"
#include "src/core/MySuperInvoke.h"

void CountDown2::Write(int value) {
  shown_ = value;
  if (timeTxt) timeTxt->SetText(std::to_string(value));
}

void CountDown2::Play() {
  isPlaying = true;
  gameStartTime = Clock::Time();
  // Writing the start value also sets shown_, so the first frame sees no change to animate.
  Write(static_cast<int>(gameTime));
}

void CountDown2::Stop() { isPlaying = false; }

void CountDown2::OnFrame() {
  if (!isPlaying) return;
  // Halves go to the even number, so the number changes just after each half second.
  const double left = std::nearbyint(gameTime - (Clock::Time() - gameStartTime));
  // With gameTime 60, 0.6 s after Play leaves 59.4, which gives 59. The lower bound keeps a late
  // frame from showing a negative number.
  const int remaining = static_cast<int>(std::clamp(left, 0.0, 999.0));
  if (remaining == shown_) return;
  // The text shows the old number for 0.3 s more; the limit keeps this change from being taken twice.
  if (!LimitExec::Instance()->IsUsable("remainingTime", 0.5f, this)) return;
  if (Transform* t = timeTxt ? timeTxt->GetTransform() : nullptr) {
    Tweens::Scale(t, 0.0f, 0.2f);
    MySuperInvoke::Run(this, 0.3f, [this, remaining] {
      Write(remaining);
      if (timeTxt) Tweens::Scale(timeTxt->GetTransform(), 1.0f, 0.1f);
    });
  } else {
    // With no text there is no delayed Write, so the new value is recorded here.
    shown_ = remaining;
  }
  MyPlaySound::Play("3倒数");
  // The finish goes out at once, while the text takes its 0.3 s to change to 0; that pending Write
  // does not depend on isPlaying.
  if (remaining <= 0) Finish();
}

void CountDown2::Finish() {
  isPlaying = false;
  finishMessage.SendMessage();
  finishEvent.Invoke();
}

void CountDown2::Register() {
  TypeRegistry::Get()
      .ComponentType<CountDown2>("CountDown2")
      .Field("gameTime", &CountDown2::gameTime)
      .Field("gameStartTime", &CountDown2::gameStartTime)
      .Field("timeTxt", &CountDown2::timeTxt)
      .Field("finishMessage", &CountDown2::finishMessage)
      .Field("finishEvent", &CountDown2::finishEvent)
      .Field("isPlaying", &CountDown2::isPlaying)
      .Method("Play", &CountDown2::Play)
      .Method("Stop", &CountDown2::Stop);
}
