#pragma once
#include "src/core/EngineUse.h"

// Base of the drop animations on targets. AnimPlay receives the dropped item's object; the item stays
// in action until the animation hands it back through its DragItem (ContinueCtrl, BackHome or
// PlayNext). The base waits 1 s.
class DragItemAnimLauncher : public Component {
 public:
  virtual void AnimPlay(SceneObject* targetGO);
  virtual void ShowGuide() {}
  // Whether a drop of item here is taken rather than sent home; the carried item's hint goes to a
  // target that takes it.
  virtual bool Accepts(const SceneObject* /*item*/) const { return true; }

  static void Register();
};
