#pragma once
#include "src/core/MyLocalizationItemBase.h"

// One of two objects switched on for the current language, the other off.
class MyLocalizationGOItem : public MyLocalizationItemBase {
 public:
  Ref<SceneObject> englishGO;
  Ref<SceneObject> chineseGO;

  void UpdateValue() override;
  using MyLocalizationItemBase::UpdateValue;

  static void Register();
};
