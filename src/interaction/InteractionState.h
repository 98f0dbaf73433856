#pragma once
#include <vector>

#include "src/core/EngineUse.h"
#include "src/interaction/PointerWorld.h"

class DragBtn;
class ScrollViewDragItem;

// What the interaction toolkit keeps for one run, reached through the types that own each value. The
// engine makes it on first use and drops it when it shuts down, so every run starts from these
// defaults as a fresh launch does. A value the toolkit keeps beyond one object belongs here, not in a
// static.
struct InteractionState {
  // DragItem: the finger that lifted an item last.
  HeldPointer dragging;
  // The presses a holder took, while their fingers are down: fingers at work even where they pressed
  // nothing (HeldPointer).
  std::vector<uint64_t> takenPresses;
  // Every copy pulled out of a list, by kind, in creation order; the dead stay until pruned.
  std::vector<Ref<DragBtn>> ActiveDragBtns;
  std::vector<Ref<ScrollViewDragItem>> ActiveScrollViewDragItems;

  static InteractionState& Get();
};
