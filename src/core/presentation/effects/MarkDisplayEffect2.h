#pragma once
#include "src/core/Singleton.h"

// The star flight of MarkDisplayEffect for coins; its delays go to the delayed-call facility directly.
class MarkDisplayEffect2 : public Singleton<MarkDisplayEffect2> {
 public:
  Ref<Transform> screenCenterPos;
  Ref<Transform> pos1;
  Ref<Transform> pos2;
  Ref<SceneObject> prefab;

  void Create(Vec3 startPos, Vec3 endPos, int starCount);
  void Create(Vec3 endPos, int starCount);
  void Create(Vec3 startPos, Transform* endTran, int starCount);
  void Create(Transform* endTran, int starCount);

  static void Register();

 private:
  Vec3 CentrePosition();
};
