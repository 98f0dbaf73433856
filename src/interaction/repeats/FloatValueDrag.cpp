/*
 * Counts contacts and runs the timed finish of the rub steps. A derived step calls AddContact,
 * stops if it returns false, and calls RunFinish once the value reaches 1.
 */
#include "src/interaction/repeats/FloatValueDrag.h"

#include "src/core/MyPlaySound.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/presentation/particles/ParticleManager.h"
#include "src/core/presentation/widgets/ProgressBar.h"
#include "src/interaction/steps/StepHelpers.h"

using stepkit::PlayNextOn;

bool FloatValueDrag::AddContact(const char* who) {
  if (finished_) return false;
  ProgressBar* bar = stepkit::Bar(warnedNoBar_, who);
  if (bar && floatValue == 0) bar->ShowWithZero();
  // Ten float additions of 0.1f come to about 1.0000001, so the tenth contact passes the callers'
  // test against 1.
  floatValue += 0.1f;
  if (bar) bar->UpdateValue(floatValue, 0.2f);
  valueChangeEvent.Invoke(floatValue);
  return true;
}

void FloatValueDrag::RunFinish(const Ref<Transform>& effectAt, BarHides bar) {
  finished_ = true;
  auto hideBar = [] {
    if (ProgressBar* b = ProgressBar::Instance()) b->Hide(false);
  };
  if (bar == BarHides::AtOnce) hideBar();
  // effectAt is a field of this step: read when the cheer comes, as the step may have moved it.
  MySuperInvoke::Run(this, 0.5f, [this, &effectAt, bar, hideBar] {
    if (effectAt)
      ParticleManager::SmallSuccess(effectAt.Get());
    else if (triggerActivation)
      ParticleManager::SmallSuccess(triggerActivation.Get());
    MyPlaySound::SmallSuccess();
    if (bar == BarHides::WithTheCheer) hideBar();
  });
  // With finMsgDelayTime 2 the cheer comes at 0.5 s, the first move at 1 s, and the second, with
  // finMsg and finEvent, at 3 s.
  MySuperInvoke::Run(this, 1.0f, [this] {
    PlayNextOn(UI.Get());
    MySuperInvoke::Run(this, finMsgDelayTime, [this] {
      PlayNextOn(UI.Get());
      finMsg.SendMessage();
      finEvent.Invoke();
    });
  });
}
