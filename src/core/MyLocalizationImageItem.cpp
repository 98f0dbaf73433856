/*
 * Gives the image on the same object the sprite for the current language. The two capture methods
 * work the other way and take the image's present sprite into a field.
 */
#include "src/core/MyLocalizationImageItem.h"

#include "engine/ui/Image.h"

void MyLocalizationImageItem::UpdateValue() {
  MyAppLanguageType language = MyAppLanguage::Instance()->Get();
  // For any other stored value the picture stays unchanged, and no warning is logged for a missing
  // image.
  if (language != MyAppLanguageType::Chinese && language != MyAppLanguageType::English) return;
  auto* image = GetObject()->GetComponent<engine::Image>();
  if (!image) {
    Log::Warning("MyLocalizationImageItem " + Name() + ": no image");
    return;
  }
  // A language without a sprite passes a null pointer here; the other language's sprite is not
  // used instead.
  image->SetSprite(language == MyAppLanguageType::Chinese ? chineseImg : englishImg);
}

// Without an image the sprite captured earlier is kept.
void MyLocalizationImageItem::GetChineseImage() {
  if (auto* image = GetObject()->GetComponent<engine::Image>()) chineseImg = image->GetSprite();
}

void MyLocalizationImageItem::GetEnglishImage() {
  if (auto* image = GetObject()->GetComponent<engine::Image>()) englishImg = image->GetSprite();
}

void MyLocalizationImageItem::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<MyLocalizationImageItem, MyLocalizationItemBase>("MyLocalizationImageItem")
      .Field("englishImg", &MyLocalizationImageItem::englishImg)
      .Field("chineseImg", &MyLocalizationImageItem::chineseImg)
      .Method("GetChineseImage", &MyLocalizationImageItem::GetChineseImage)
      .Method("GetEnglishImage", &MyLocalizationImageItem::GetEnglishImage);
}
