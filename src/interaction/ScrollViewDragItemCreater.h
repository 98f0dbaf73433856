#pragma once
#include "src/core/EngineUse.h"

// On a list cell: the swipe its list leaves free pulls out a ScrollViewDragItem copy of the template.
// A list that scrolls both ways leaves none; one that scrolls neither way leaves both.
class ScrollViewDragItemCreater : public Component {
 public:
  Ref<SceneObject> prafeb;
  bool isVerticalListener = true;
  bool isHorizontalListener = false;

  void EditorInit();
  void PullOut();

  void OnCreated() override;

  static void Register();
};
