#pragma once
#include <vector>

#include "src/core/EngineUse.h"

class DragDrawLine;
class DragItem;

// Traces its strokes in order with one pen and puts the pen back in its slot after the last.
class DragDrawLineManager : public Component {
 public:
  std::vector<Ref<DragDrawLine>> dragDrawLines;
  Ref<DragItem> dragItem;
  Ref<Transform> dragItemSlot;
  int index = -1;
  CallbackList<> finEvent;

  void Play();

  void OnFirstFrame() override;
  static void Register();

 private:
  void NextStroke();
  void Finish();
  std::vector<Ref<DragDrawLine>> hooked_;
};
