#pragma once
#include <string_view>

#include "src/core/EngineUse.h"

// On a list cell: a swipe pulls a live copy of the cell's template out at the finger of the swipe. Which swipes
// pull out follows the list's scrolling, by a rule of each kind of copy.
class PullOutCreator : public Component {
 public:
  Ref<SceneObject> prafeb;
  bool isVerticalListener = true;
  bool isHorizontalListener = false;

  // Authoring aid: the template defaults to a child "prefab" (made when missing) that takes the
  // cell's picture and size when it has none.
  void EditorInit();
  void PullOut();

  void OnCreated() override;

 protected:
  // Read once the list's scrolling has set the two listener flags.
  virtual bool PullsOnVertical() const = 0;
  virtual bool PullsOnHorizontal() const = 0;
  // Makes the new copy follow the finger.
  virtual void StartCopy(SceneObject* copy) = 0;
  virtual std::string_view KindName() const = 0;
};
