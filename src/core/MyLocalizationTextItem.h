#pragma once
#include <string>

#include "src/core/MyLocalizationItemBase.h"

// The text on this object in the current language; a font size of 0 or less keeps the text's size.
class MyLocalizationTextItem : public MyLocalizationItemBase {
 public:
  std::string englishValue;
  int englishFontSize = -1;
  std::string chineseValue;
  int chineseFontSize = -1;

  using MyLocalizationItemBase::UpdateValue;
  void UpdateValue(MyAppLanguageType myAppLanguageType) override;

  static void Register();
};
