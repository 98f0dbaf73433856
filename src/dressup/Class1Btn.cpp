/*
 * Announces the category in data when clicked, then plays a sound and a star effect at the button.
 * SetData has to come before the first click, or the default type is sent.
 */
#include "src/dressup/Class1Btn.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "src/core/MyPlaySound.h"
#include "src/core/presentation/particles/ParticleManager.h"
#include "src/dressup/DressUpEvent.h"

void Class1Btn::OnFirstFrame() {
  if (auto* b = GetObject()->GetComponent<Button>()) b->onClick.AddListener([this] { BtnClick(); }, this);
}

void Class1Btn::SetIcon(std::shared_ptr<Sprite> sprite) {
  Image* img = iconImg.Get();
  if (!img) return;
  img->SetSprite(std::move(sprite));
  // Must follow SetSprite, because the size is taken from the sprite now set.
  img->SetNativeSize();
}

void Class1Btn::BtnClick() {
  DressUpEvent::ChangeType(data.type);
  MyPlaySound::Play("click_btn");
  ParticleManager::Instance()->Show(GetTransform()->Position(), "Star");
}

void Class1Btn::Register() {
  TypeRegistry::Get()
      .ComponentType<Class1Btn>("Class1Btn")
      .Field("iconImg", &Class1Btn::iconImg)
      .Field("data", &Class1Btn::data)
      .Method("BtnClick", &Class1Btn::BtnClick);
}
