/*
 * Plays the strokes below it one after another. NextStroke starts a stroke and listens for its
 * end, which leads back to NextStroke until index passes the last stroke and the pen goes home.
 * Play sets index to -1 because NextStroke raises it before use. The pen's parent on the first
 * frame is taken as its slot, so the pen must be at home then.
 */
#include "src/interaction/tracing/DragDrawLineManager.h"

#include <algorithm>

#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "src/core/MySuperInvoke.h"
#include "src/interaction/tracing/DragDrawLine.h"
#include "src/interaction/drags/DragItem.h"

void DragDrawLineManager::OnFirstFrame() {
  dragDrawLines.clear();
  for (auto* s : GetObject()->GetComponentsInChildren<DragDrawLine>(true)) dragDrawLines.emplace_back(s);
  if (DragItem* pen = dragItem.Get()) dragItemSlot.Reset(pen->GetTransform()->Parent());
}

void DragDrawLineManager::Play() {
  index = -1;
  NextStroke();
}

void DragDrawLineManager::NextStroke() {
  ++index;
  if (index >= static_cast<int>(dragDrawLines.size())) {
    Finish();
    return;
  }
  DragDrawLine* stroke = dragDrawLines[static_cast<size_t>(index)].Get();
  // A stroke that no longer exists is passed over, so it cannot hold up the rest.
  if (!stroke) {
    NextStroke();
    return;
  }
  stroke->Play();
  // One listener per stroke for the manager's life: a replay must not advance twice per stroke.
  if (std::none_of(hooked_.begin(), hooked_.end(), [stroke](const Ref<DragDrawLine>& r) { return r.Get() == stroke; })) {
    hooked_.emplace_back(stroke);
    Ref<DragDrawLine> self(stroke);
    stroke->finEvent.AddListener([this, self] {
      // The listener stays on its stroke, so an end reported out of turn is ignored: with index at
      // 2, stroke 0 finishing again changes nothing.
      if (index >= 0 && static_cast<size_t>(index) < dragDrawLines.size() &&
          dragDrawLines[static_cast<size_t>(index)].Get() == self.Get())
        NextStroke();
    }, this);
  }
  Ref<DragItem> penRef = dragItem;
  // The pen is looked up when the delay ends, as it may be gone by then. It then gets this
  // stroke's children as targets, replacing those of the stroke before.
  MySuperInvoke::Run(stroke, 0.1f, [stroke, penRef] {
    DragItem* pen = penRef.Get();
    if (!pen) return;
    std::vector<Ref<Transform>> targets;
    for (Transform* t : stroke->GetPosArray()) targets.emplace_back(t);
    pen->SetTargetTrans(targets);
    pen->GetObject()->GetOrAddComponent<Canvas>()->overrideSorting = true;
    pen->Play();
  });
}

void DragDrawLineManager::Finish() {
  if (DragItem* pen = dragItem.Get()) {
    pen->ActionStart();
    // The new parent has to be set before the move, whose zero target is local to the slot.
    pen->GetTransform()->SetParent(dragItemSlot.Get(), true);
    Tweens::LocalMove(pen->GetTransform(), {0, 0, 0}, 0.5f);
  }
  finEvent.Invoke();
}

void DragDrawLineManager::Register() {
  TypeRegistry::Get()
      .ComponentType<DragDrawLineManager>("DragDrawLineManager")
      .Field("dragDrawLines", &DragDrawLineManager::dragDrawLines)
      .Field("dragItem", &DragDrawLineManager::dragItem)
      .Field("index", &DragDrawLineManager::index)
      .Field("finEvent", &DragDrawLineManager::finEvent)
      .Method("Play", &DragDrawLineManager::Play);
}
