#pragma once
#include <vector>

#include "src/core/EngineUse.h"
#include "src/core/MyMessage.h"

// A list whose cells pull out DragBtn copies aimed at one drop target.
class ScrollViewWithDragCreateBtn : public Component {
 public:
  Ref<SceneObject> triggerGameObject;
  MyMessage clickMsg;
  Ref<Transform> content;
  std::vector<Ref<SceneObject>> items;

  // Through the list's own ViewItemDisplay; nothing without one.
  void Play();
  void Hide();

  static void Register();
};

// A list whose cells pull out ScrollViewDragItem copies; every cell's copy reports its drag start and
// end through the list's two messages.
class ScrollViewWithDragCreateBtn2 : public Component {
 public:
  Ref<SceneObject> triggerGameObject;
  MyMessage clickMsg;
  Ref<Transform> content;
  std::vector<Ref<SceneObject>> items;
  MyMessage dragStartMsg;
  MyMessage dragEndMsg;

  void Play();
  void Hide();

  void OnCreated() override;
};
