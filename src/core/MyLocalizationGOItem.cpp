#include "src/core/MyLocalizationGOItem.h"

void MyLocalizationGOItem::UpdateValue() {
  MyAppLanguageType language = MyAppLanguage::Instance()->Get();
  if (language != MyAppLanguageType::Chinese && language != MyAppLanguageType::English) return;
  const bool chinese = language == MyAppLanguageType::Chinese;
  if (englishGO) englishGO->SetActive(!chinese);
  if (chineseGO) chineseGO->SetActive(chinese);
}
