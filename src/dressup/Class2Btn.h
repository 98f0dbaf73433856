#pragma once
#include <memory>

#include "src/core/EngineUse.h"
#include "src/dressup/DressDataItem.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

// A plain item button of the grid dress-up, at least minWidth x minHeight around its icon.
class Class2Btn : public Component {
 public:
  Ref<Image> iconImg;
  int itemId = 0;
  float minHeight = 50;
  float minWidth = 50;

  void SetIcon(std::shared_ptr<Sprite> sprite);
  void UpdateBtnSize();
  void SetData(const DressDataItem& item);
  void BtnClick();

  void OnFirstFrame() override;
  static void Register();
};
