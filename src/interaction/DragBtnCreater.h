#pragma once
#include "src/core/EngineUse.h"

// On a list cell: a swipe across the list pulls a live copy of the cell's template out at the finger.
class DragBtnCreater : public Component {
 public:
  Ref<SceneObject> prafeb;
  bool isVerticalListener = true;
  bool isHorizontalListener = false;

  // Authoring aid: the template defaults to a child "prefab" (made when missing) that takes the
  // cell's picture and size when it has none.
  void EditorInit();
  void PullOut();

  void OnCreated() override;

  static void Register();
};
