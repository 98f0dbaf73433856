#pragma once
#include "engine/ui/ScrollRect.h"
#include "src/core/EngineUse.h"

class ScrollRectTable;

// A page of a paged table: a small scroll view whose content, dragged far enough sideways, turns the
// table's page, at most once a second.
class ScrollRectTableItem : public ScrollRect {
 public:
  Ref<ScrollRectTable> scrollRectTable;
  bool isMoving = false;
  Vec2 lastValue;

  // Pixels the content must be pulled before a page turns: the screen width / 25, whole.
  static int Threshold();

  void DragCheck();
  void MoveLeft();
  void MoveRight();
  void MoveStart();
  void MoveEnd();
  void SaveValue(Vec2 value);

  void OnFirstFrame() override;

  static void Register();
};
