/*
 * Shows a hint on an item until it is picked up. The drag start listener from OnCreated stops the
 * hint; an AnimPlay that finds a ParticleGuide sets a drag end listener that calls AnimPlay again,
 * so the hint returns at each drop.
 */
#include "src/interaction/repeats/RepeatedlyDragItem.h"

#include "src/core/presentation/particles/ParticleGuide.h"
#include "src/interaction/hands/FollowMouse.h"

void RepeatedlyDragItem::OnCreated() {
  if (auto* follow = GetObject()->GetComponentInChildren<FollowMouse>(true))
    follow->dragStartEvent.AddListener([this] { AnimStop(); }, this);
}

void RepeatedlyDragItem::AnimPlay() {
  auto* hint = GetObject()->GetComponent<ParticleGuide>();
  if (!hint) {
    Log::Warning("RepeatedlyDragItem: " + Name() + " has no ParticleGuide to show");
    return;
  }
  hint->Play();
  // From now on the hint goes off while the item is dragged and comes back when it is dropped.
  if (auto* follow = GetObject()->GetComponentInChildren<FollowMouse>(true)) {
    // AnimPlay runs again at each drop, so the old listener goes first; otherwise the listeners
    // would double with every drop: 1, 2, 4.
    follow->dragEndEvent.RemoveListeners(this, kReplayTag);
    follow->dragEndEvent.AddListener([this] { AnimPlay(); }, this, kReplayTag);
  }
}

void RepeatedlyDragItem::AnimStop() {
  if (auto* hint = GetObject()->GetComponent<ParticleGuide>()) hint->Stop();
}

void RepeatedlyDragItem::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<RepeatedlyDragItem>("RepeatedlyDragItem")
      .Field("isFinish", &RepeatedlyDragItem::isFinish)
      .Field("actionMessage", &RepeatedlyDragItem::actionMessage)
      .Method("Play", &RepeatedlyDragItem::Play)
      .Method("AnimPlay", &RepeatedlyDragItem::AnimPlay)
      .Method("AnimStop", &RepeatedlyDragItem::AnimStop);
}
