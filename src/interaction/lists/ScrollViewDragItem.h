#pragma once
#include <vector>

#include "src/core/EngineUse.h"
#include "src/core/MyMessage.h"
#include "src/interaction/lists/PulledCopy.h"

// A copy pulled out of a list that follows the finger, tells when its drag starts and ends (with
// itself as the message value) and stays where it is dropped.
class ScrollViewDragItem : public PulledCopy<ScrollViewDragItem, &InteractionState::ActiveScrollViewDragItems> {
 public:
  MyMessage dragStartMsg;
  MyMessage dragEndMsg;

  static std::vector<Ref<ScrollViewDragItem>>& ActiveScrollViewDragItems() { return live(); }

  void SetActive();
  void DragEnd();

  void OnCreated() override;
  void OnFrame() override;

  static void Register();
};
