#pragma once
#include "src/interaction/lists/PullOutCreator.h"

// Pulls out ScrollViewDragItem copies on the swipe its list leaves free. A list that scrolls both
// ways leaves none; one that scrolls neither way leaves both.
class ScrollViewDragItemCreater : public PullOutCreator {
 public:
  static void Register();

 protected:
  bool PullsOnVertical() const override { return isVerticalListener; }
  bool PullsOnHorizontal() const override { return isHorizontalListener; }
  void StartCopy(SceneObject* copy) override;
  std::string_view KindName() const override { return "ScrollViewDragItemCreater"; }
};
