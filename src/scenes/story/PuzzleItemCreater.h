#pragma once
#include "src/core/EngineUse.h"

// A palette cell of the building puzzle: a swipe pulls a loose piece out onto the arm, a tap drops a
// firm one in the middle of the building area.
class PuzzleItemCreater : public Component {
 public:
  Ref<SceneObject> prefab;  // the piece template this cell makes

  void CreateEntiry();
  void CreateEntityAtCenter();

  void OnFirstFrame() override;

  static void Register();

 private:
  SceneObject* Create(bool firm);
};
