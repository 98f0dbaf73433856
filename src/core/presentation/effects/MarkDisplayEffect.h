#pragma once
#include <concepts>
#include <functional>

#include "src/core/Singleton.h"

// The reward-star flight into a done mark: one to three stars from a start point into a target.
class MarkDisplayEffect : public Singleton<MarkDisplayEffect> {
 public:
  Ref<Transform> screenCenterPos;  // the default start
  Ref<Transform> pos1;             // start marker
  Ref<Transform> pos2;             // end marker and default target
  Ref<SceneObject> prefab;         // one star, with a UIRotate among its descendants
  Ref<SceneObject> parent;         // the target of Create with a completion action

  void Create(Vec3 startPos, Vec3 endPos, int starCount);
  void Create(Vec3 endPos, int starCount);
  // Into endTran, or pos2 when none.
  void Create(Vec3 startPos, Transform* endTran, int starCount);
  void Create(Transform* endTran, int starCount);
  // Three stars into parent; finAction 2.5 s later.
  template <class F>
    requires std::invocable<F&>
  void Create(F&& finAction) {
    CreateThen(std::function<void()>(std::forward<F>(finAction)));
  }

  static void Register();

 private:
  void CreateThen(std::function<void()> finAction);
  Vec3 CentrePosition();
};
