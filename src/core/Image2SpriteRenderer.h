#pragma once
#include "src/core/EngineUse.h"

// Authoring: turns a tree of UI pictures into plain sprites. Exec swaps every image for a sprite
// renderer with its sprite; Exec2 turns every rectangle into a plain transform. Inactive subtrees
// are left as they are.
class Image2SpriteRenderer : public Component {
 public:
  void Exec();
  void Exec2();

  static void Register();
};
