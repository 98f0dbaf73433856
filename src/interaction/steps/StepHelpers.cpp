/*
 * Lookups of the bar, sequencers and trigger areas that tolerate absent objects: a caller gets
 * null or false, or nothing happens.
 */
#include "src/interaction/steps/StepHelpers.h"

#include "src/core/presentation/widgets/ProgressBar.h"
#include "src/interaction/steps/ManagerOn.h"
#include "src/interaction/triggers/TriggerActivation.h"
#include "src/interaction/steps/UIInteractiveManager.h"

namespace stepkit {

ProgressBar* Bar(bool& warned, const std::string& who) {
  ProgressBar* bar = ProgressBar::Instance();
  if (!bar && !warned) Log::Warning(who + ": no ProgressBar in the scene, bar skipped");
  // The flag belongs to the caller and silences later warnings; a bar that appears afterwards is
  // still returned.
  if (!bar) warned = true;
  return bar;
}

void PlayNextOn(Transform* ui) {
  if (auto* m = ManagerOn(ui)) m->PlayNext();
}

bool AnyGoodsLeft(Transform* parent) {
  if (!IsAlive(parent)) return false;
  // The search includes the parent itself, so an area on the parent is passed over and does not
  // count as goods.
  for (auto* area : parent->GetObject()->GetComponentsInChildren<TriggerActivation>())
    if (area->GetObject() != parent->GetObject()) return true;
  return false;
}

void MoveSequencers(Transform* startBtn, Transform* hand) {
  if (auto* m = ManagerOn(startBtn)) m->PlayNext();
  // PlayNext on an idle sequencer would raise its index from -1 to 0 and start it, hence the
  // check.
  if (auto* m = ManagerOn(hand))
    if (m->isPlaying()) m->PlayNext();
}

}  // namespace stepkit
