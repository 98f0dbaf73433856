/*
 * Turns repeated contact into progress: each FloatValueAdd raises one value and passes it to the
 * progress bar, the listeners and the picture's fade. When the value reaches 1, Finish takes over
 * with a timed chain of effect, sequencer steps, message and event. The finished_ flag links the
 * two, shutting out further contacts as soon as Finish begins.
 */
#include "src/interaction/DragWithFloatValue.h"

#include <string>

#include "src/core/MyPlaySound.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/core/presentation/particles/ParticleManager.h"
#include "src/core/presentation/widgets/ProgressBar.h"
#include "src/interaction/ManagerOn.h"
#include "src/interaction/UIInteractiveManager.h"
#include "src/interaction/StepHelpers.h"

namespace {
using stepkit::Bar;
using stepkit::PlayNextOn;
}  // namespace

void DragWithFloatValue::OnFirstFrame() {
  floatValue = 0;
  // The picture starts at the opposite end from its goal: 0 when it is to be revealed, 1 when it
  // is to be removed.
  if (changeDisplayWhenStart && targetItem) MyUGUI::FadeWithRay(targetItem.Get(), isToDisplay ? 0.0f : 1.0f, 0);
}

void DragWithFloatValue::FloatValueAdd() {
  if (finished_) return;
  ProgressBar* bar = Bar(warnedNoBar_, "DragWithFloatValue");
  if (bar && floatValue == 0) bar->ShowWithZero();
  floatValue += 0.1f;
  if (bar) bar->UpdateValue(floatValue, 0.2f);
  valueChangeEvent.Invoke(floatValue);
  if (targetItem) MyUGUI::Fade(targetItem.Get(), isToDisplay ? floatValue : 1 - floatValue, 0.1f);
  // Ten additions of 0.1f come to about 1.0000001 in single precision, so the tenth call passes
  // this test; the ninth leaves the value near 0.9.
  if (floatValue >= 1) Finish();
}

// With the default finMsgDelayTime of 2, the effect comes at 0.5 s, the first sequencer step at 1
// s, and the second step, message and event at 3 s.
void DragWithFloatValue::Finish() {
  finished_ = true;
  if (ProgressBar* bar = ProgressBar::Instance()) bar->Hide(false);
  MySuperInvoke::Run(this, 0.5f, [this] {
    if (targetItem)
      ParticleManager::SmallSuccess(targetItem.Get());
    else if (triggerActivation)
      ParticleManager::SmallSuccess(triggerActivation.Get());
    MyPlaySound::SmallSuccess();
  });
  MySuperInvoke::Run(this, 1.0f, [this] {
    PlayNextOn(UI.Get());
    MySuperInvoke::Run(this, finMsgDelayTime, [this] {
      PlayNextOn(UI.Get());
      finMsg.SendMessage();
      finEvent.Invoke();
    });
  });
}

void DragWithFloatValue::Register() {
  TypeRegistry::Get()
      .ComponentType<DragWithFloatValue>("DragWithFloatValue")
      .Field("UI", &DragWithFloatValue::UI)
      .Field("targetItem", &DragWithFloatValue::targetItem)
      .Field("isToDisplay", &DragWithFloatValue::isToDisplay)
      .Field("changeDisplayWhenStart", &DragWithFloatValue::changeDisplayWhenStart)
      .Field("finMsg", &DragWithFloatValue::finMsg)
      .Field("finEvent", &DragWithFloatValue::finEvent)
      .Field("finMsgDelayTime", &DragWithFloatValue::finMsgDelayTime)
      .Field("valueChangeEvent", &DragWithFloatValue::valueChangeEvent)
      .Field("triggerActivation", &DragWithFloatValue::triggerActivation)
      .Method("FloatValueAdd", &DragWithFloatValue::FloatValueAdd)
      .Method("Finish", &DragWithFloatValue::Finish);
}
