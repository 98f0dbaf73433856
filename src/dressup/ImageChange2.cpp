#include "src/dressup/ImageChange2.h"

#include "engine/render/Texture.h"
#include "src/core/MyPlaySound.h"
#include "src/dressup/StoryLevel1.h"

void ImageChange2::Upload() {
  if (map) map->Apply();
  Draw();
}

void ImageChange2::Init() {
  if (width <= 0 || height <= 0) {
    LogOnce("no picture size");
    return;
  }
  map = Texture::Create(width, height);
  map->Fill(Color32::From(Color(0, 0, 0, Hide2Display ? 0.0f : zeroValue)));
  rightCount = 0;
  pointCount = width * height;
  Upload();
  completion = 0;
}

bool ImageChange2::ColorIsRight(Color colour) const { return Hide2Display ? colour.a > 0.5f : colour.a < 0.5f; }

void ImageChange2::DisplayOriginColor(Vec3 position, SceneObject*, bool) {
  if (!GetObject()->ActiveInHierarchy() || !map) return;
  const Point centre = CentrePixel(position);
  const int R = drawRange;
  const Color ink(0, 0, 0, Hide2Display ? 1.0f : kErasedAlpha);
  for (int dx = -R; dx < R; ++dx) {
    for (int dy = -R; dy < R; ++dy) {
      const int x = centre.x + dx, y = centre.y + dy;
      if (x < 0 || y < 0 || x >= width || y >= height) continue;
      if (dx * dx + dy * dy > R * R) continue;
      if (ColorIsRight(GetPixel(x, y))) continue;
      ++rightCount;
      SetPixel(x, y, ink);
    }
  }
  Upload();
  completion = pointCount > 0 ? static_cast<float>(rightCount) / static_cast<float>(pointCount) : 0;
  if (completion >= kChosenShare) Finish();
}

void ImageChange2::DisplayOriginColor() {
  if (!map) return;
  const uint8_t a = Hide2Display ? 255 : 0;
  for (Color32& p : map->MutablePixels()) p.a = a;
  Upload();
  completion = 1;
}

void ImageChange2::DisplayOriginColor_0() {
  if (!map) return;
  for (Color32& p : map->MutablePixels()) p.a = 0;
  Upload();
  completion = 0;
}

void ImageChange2::Finish() {
  // Without a story level the card's own flag stands for the level's "a colour is chosen".
  StoryLevel1* level = StoryLevel1::Live();
  bool& chosen = level ? level->ColourChosen() : isFinish;
  if (chosen) return;
  chosen = true;
  MyPlaySound::PlayDef(SoundName::SmallSuccess);
  DisplayOriginColor();
  if (Transform* parent = GetTransform()->Parent()) {
    if (level) level->ColourIndex() = GetTransform()->SiblingIndex();
    for (int i = 0; i < parent->ChildCount(); ++i) {
      SceneObject* sibling = parent->GetChild(i)->GetObject();
      if (sibling->Name() == Name()) continue;
      // Siblings without a card (a label beside the cards) are left alone.
      if (auto* card = sibling->GetComponent<ImageChange2>()) {
        card->DisplayOriginColor_0();
        if (!level) card->isFinish = false;
      }
    }
  }
  finishEvent.Invoke();
}

void ImageChange2::Register() {
  TypeRegistry::Get()
      .ComponentType<ImageChange2, ImageChange>("ImageChange2")
      .Field("startNewEvent", &ImageChange2::startNewEvent)
      .Field("finishEvent", &ImageChange2::finishEvent)
      .Field("rightCount", &ImageChange2::rightCount)
      .Field("pointCount", &ImageChange2::pointCount)
      .Method("DisplayOriginColor_0", &ImageChange2::DisplayOriginColor_0);
}
