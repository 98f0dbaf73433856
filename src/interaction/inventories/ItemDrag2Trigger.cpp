/*
 * Measures how many goods have been dealt with and finishes the step when that share reaches 1.
 * Each FinishCheck recounts from GoodsArray, so calls may be repeated or skipped without upsetting
 * the result. The share goes first to CompletionChangeEvent, then to the progress bar, and at the
 * end Finish moves both managers on and sends finMsg.
 */
#include "src/interaction/inventories/ItemDrag2Trigger.h"

#include "engine/physics2d/BoxCollider.h"
#include "src/core/presentation/widgets/ProgressBar.h"
#include "src/interaction/steps/ManagerOn.h"
#include "src/interaction/steps/UIInteractiveManager.h"

void ItemDrag2Trigger::FinishCheck() {
  int done = 0;
  // Goods that were destroyed count as done, like those without a collider. With 4 entries, 1
  // destroyed and 2 without a collider, done is 3 and completion 0.75.
  for (auto& g : GoodsArray)
    if (!g || !g->GetComponent<BoxCollider>()) ++done;
  // No goods to touch: nothing is left to do.
  completion = GoodsArray.empty() ? 1.0f : static_cast<float>(done) / static_cast<float>(GoodsArray.size());
  CompletionChangeEvent.Invoke(completion);
  ProgressBar* bar = nullptr;
  if (IsShowProgressBar) {
    bar = ProgressBar::Instance();
    if (bar) {
      bar->ShowWithZero();
      bar->UpdateValue(completion, 0.2f);
    } else if (!warnedNoBar_) {
      // Warned once per component, since this check runs again and again during a step.
      Log::Warning("ItemDrag2Trigger: no ProgressBar in the scene, bar skipped");
      warnedNoBar_ = true;
    }
  }
  if (completion < 1) return;
  Finish();
  // Finish sends messages and moves managers on, which may remove the bar, so it is tested again
  // before use.
  if (bar && IsAlive(bar)) bar->Hide(false);
}

// Does not look at completion itself; a direct call by name ends the step at once.
void ItemDrag2Trigger::Finish() {
  if (auto* m = ManagerOn(StartBtn.Get())) m->PlayNext();
  if (auto* m = ManagerOn(Hand.Get())) m->PlayNext();
  finMsg.SendMessage();
}

void ItemDrag2Trigger::Register() {
  TypeRegistry::Get()
      .ComponentType<ItemDrag2Trigger>("ItemDrag2Trigger")
      .Field("StartBtn", &ItemDrag2Trigger::StartBtn)
      .Field("Hand", &ItemDrag2Trigger::Hand)
      .Field("GoodsParent", &ItemDrag2Trigger::GoodsParent)
      .Field("handAnimTime", &ItemDrag2Trigger::handAnimTime)
      .Field("sendTrigger2Hand", &ItemDrag2Trigger::sendTrigger2Hand)
      .Field("triggerSound", &ItemDrag2Trigger::triggerSound)
      .Field("IsShowProgressBar", &ItemDrag2Trigger::IsShowProgressBar)
      .Field("finMsg", &ItemDrag2Trigger::finMsg)
      .Field("completion", &ItemDrag2Trigger::completion)
      .Field("CompletionChangeEvent", &ItemDrag2Trigger::CompletionChangeEvent)
      .Field("GoodsArray", &ItemDrag2Trigger::GoodsArray)
      .Method("FinishCheck", &ItemDrag2Trigger::FinishCheck)
      .Method("Finish", &ItemDrag2Trigger::Finish);
}
