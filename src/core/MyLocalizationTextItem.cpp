/*
 * Switches the Text component on the same object between two stored wordings, each with its own
 * optional font size.
 */
#include "src/core/MyLocalizationTextItem.h"

#include "engine/ui/Text.h"

void MyLocalizationTextItem::UpdateValue(MyAppLanguageType myAppLanguageType) {
  // Values such as Null leave before the lookup, so the object keeps its present text and no
  // warning is logged.
  if (myAppLanguageType != MyAppLanguageType::Chinese && myAppLanguageType != MyAppLanguageType::English) return;
  auto* text = GetObject()->GetComponent<engine::Text>();
  if (!text) {
    Log::Warning("MyLocalizationTextItem " + Name() + ": no text");
    return;
  }
  const bool chinese = myAppLanguageType == MyAppLanguageType::Chinese;
  text->SetText(chinese ? chineseValue : englishValue);
  const int size = chinese ? chineseFontSize : englishFontSize;
  // The default of -1 fails this test, so only the words change; a value of 30 would replace the
  // component's size.
  if (size > 0) text->fontSize = size;
}

void MyLocalizationTextItem::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<MyLocalizationTextItem, MyLocalizationItemBase>("MyLocalizationTextItem")
      .Field("englishValue", &MyLocalizationTextItem::englishValue)
      .Field("englishFontSize", &MyLocalizationTextItem::englishFontSize)
      .Field("chineseValue", &MyLocalizationTextItem::chineseValue)
      .Field("chineseFontSize", &MyLocalizationTextItem::chineseFontSize);
}
