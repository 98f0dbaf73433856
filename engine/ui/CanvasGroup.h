#pragma once
#include "engine/object/Component.h"

namespace engine {

class SceneObject;

// Alpha, ray blocking and interactability for a whole subtree. Alphas multiply down the tree;
// ignoreParentGroups stops the groups above from counting.
class CanvasGroup : public Component {
 public:
  float Alpha() const { return alpha_; }
  void SetAlpha(float a);
  bool blocksRaycasts = true;
  bool interactable = true;
  bool ignoreParentGroups = false;

  // The product of the enabled groups' alphas at and above the object.
  static float GroupAlpha(const SceneObject* object);
  // False when an enabled group at or above the object stops rays.
  static bool AllowsRaycasts(const SceneObject* object);
  static bool AllowsInteraction(const SceneObject* object);

  static void Register();

 private:
  float alpha_ = 1;
};

}  // namespace engine
