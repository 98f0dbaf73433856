/*
 * Switches two objects according to the language, which is read again on each refresh.
 */
#include "src/core/MyLocalizationGOItem.h"

void MyLocalizationGOItem::UpdateValue() {
  MyAppLanguageType language = MyAppLanguage::Instance()->Get();
  // Get may return Null or another stored number; both objects then stay as they were.
  if (language != MyAppLanguageType::Chinese && language != MyAppLanguageType::English) return;
  const bool chinese = language == MyAppLanguageType::Chinese;
  // Either reference may be left unset, and the other object is still switched.
  if (englishGO) englishGO->SetActive(!chinese);
  if (chineseGO) chineseGO->SetActive(chinese);
}

void MyLocalizationGOItem::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<MyLocalizationGOItem, MyLocalizationItemBase>("MyLocalizationGOItem")
      .Field("englishGO", &MyLocalizationGOItem::englishGO)
      .Field("chineseGO", &MyLocalizationGOItem::chineseGO);
}
