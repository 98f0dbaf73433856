#pragma once
#include <memory>

#include "src/core/EngineUse.h"
#include "src/dressup/DressClass1.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

// A cell of the category grid; filled again for whichever category it shows.
class Class1GridAdapterItem : public Component {
 public:
  Ref<Image> iconImg;
  DressClass1 data;
  Ref<SceneObject> iconEntity;
  Ref<SceneObject> effectPrefab;

  void SetIcon(std::shared_ptr<Sprite> sprite);
  void SetData(const DressClass1& d);
  void SetPrefab(Transform* cell, SceneObject* prefab);
  void BtnClick();

  static void Register();
};
