#pragma once
#include <memory>

#include "src/core/EngineUse.h"
#include "src/dressup/DressClass1.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

// A plain category button of the grid dress-up.
class Class1Btn : public Component {
 public:
  Ref<Image> iconImg;
  DressClass1 data;

  void SetIcon(std::shared_ptr<Sprite> sprite);
  void SetData(const DressClass1& d) { data = d; }
  void BtnClick();

  void OnFirstFrame() override;
  static void Register();
};
