/*
 * Gathers the targets below the game part's TargetParent and links each back to this step, so a
 * finished target can call FinishCheck. While a target is open the check only fires checkEvent;
 * with none open it schedules Finish, which plays the sound and then notifies the listeners.
 */
#include "src/interaction/triggers/StepFinish.h"

#include "src/core/MyPlaySound.h"
#include "src/core/MySuperInvoke.h"
#include "src/interaction/triggers/ItemFinish.h"
#include "src/interaction/repeats/RepeatedlyDragItemToChange.h"

void StepFinish::OnFirstFrame() {
  RepeatedlyDragItemToChange* game = GetObject()->GetComponent<RepeatedlyDragItemToChange>();
  if (!game) {
    Log::Error("StepFinish: " + Name() + " has no game part beside it; it counts no targets");
    return;
  }
  if (Transform* targets = game->TargetParent.Get())
    for (auto* item : targets->GetObject()->GetComponentsInChildren<ItemFinish>()) {
      items.emplace_back(item);
      item->Init(this);
    }
}

void StepFinish::FinishCheck() {
  // Null entries are skipped, so an empty list counts as finished. With three targets, the first
  // two to be done fire checkEvent and the third starts the delay.
  for (auto& i : items)
    if (i && !i->isFinish) {
      checkEvent.Invoke();
      return;
    }
  MySuperInvoke::Run(this, 1.5f, [this] {
    Finish();
  });
}

void StepFinish::Finish() {
  MyPlaySound::SmallSuccess();
  finishMessage.SendMessage();
  finishEvent.Invoke();
}

void StepFinish::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<StepFinish>("StepFinish")
      .Field("items", &StepFinish::items)
      .Field("finishMessage", &StepFinish::finishMessage)
      .Field("finishEvent", &StepFinish::finishEvent)
      .Field("checkEvent", &StepFinish::checkEvent)
      .Method("FinishCheck", &StepFinish::FinishCheck)
      .Method("Finish", &StepFinish::Finish);
}
