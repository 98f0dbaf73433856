#pragma once
#include "src/interaction/lists/PullOutCreator.h"

// Pulls out DragBtn copies on the swipe across its list, or a vertical one outside any list. A list
// that scrolls both ways pulls out on both swipes; one that scrolls neither way on none.
class DragBtnCreater : public PullOutCreator {
 public:
  static void Register();

 protected:
  bool PullsOnVertical() const override { return !isHorizontalListener; }
  bool PullsOnHorizontal() const override { return !isVerticalListener; }
  void StartCopy(SceneObject* copy) override;
  std::string_view KindName() const override { return "DragBtnCreater"; }
};
