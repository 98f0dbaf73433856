#pragma once
#include <memory>

#include "engine/render/Sprite.h"
#include "src/core/MyLocalizationItemBase.h"

// The picture of the image on this object in the current language.
class MyLocalizationImageItem : public MyLocalizationItemBase {
 public:
  std::shared_ptr<Sprite> englishImg;
  std::shared_ptr<Sprite> chineseImg;

  void UpdateValue() override;
  using MyLocalizationItemBase::UpdateValue;

  // The sprite shown now becomes the Chinese (English) one (used while building scenes).
  void GetChineseImage();
  void GetEnglishImage();

  static void Register();
};
