/*
 * Runs a colour card that counts its progress while it is being rubbed, with no delayed check.
 * Init samples the card's picture once into picture_ and builds a map with the same colours at a
 * starting alpha. A stroke then raises or lowers alpha, adds newly changed pixels to rightCount
 * and uploads at once. At kChosenShare, Finish fills this card, clears its siblings and raises
 * finishEvent.
 */
#include "src/dressup/ImageChange2.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "src/core/MyPlaySound.h"
#include "src/dressup/StoryLevel1.h"

namespace {

// Below this the picture is see-through: strokes there reveal nothing and count nothing.
constexpr uint8_t kOpaqueEnough = 128;

}  // namespace

void ImageChange2::Upload() {
  if (map) map->Apply();
  Draw();
}

void ImageChange2::TakePicture() {
  picture_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), Color32{255, 255, 255, 255});
  Image* img = displayImg.Get();
  // Points at the image's own sprite handle; the three tests cover no image, no sprite and no
  // texture, all of which leave the picture white.
  const std::shared_ptr<Sprite>* sprite = img ? &img->GetSprite() : nullptr;
  if (!sprite || !*sprite || !(*sprite)->GetTexture()) return;
  const Texture& texture = *(*sprite)->GetTexture();
  const Rect uv = (*sprite)->UvRect();
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // The half samples pixel centres: at width 4, x = 0 reads at an eighth of the sprite's
      // width. Going through the sprite's UV rectangle keeps the sample inside its part of a
      // larger texture.
      const float u = uv.x + uv.width * (static_cast<float>(x) + 0.5f) / static_cast<float>(width);
      const float v = uv.y + uv.height * (static_cast<float>(y) + 0.5f) / static_cast<float>(height);
      picture_[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] =
          Color32::From(texture.GetPixelBilinear(u, v));
    }
}

// Does no range check: the point must be on the map and Init must have run.
Color32 ImageChange2::PictureAt(int x, int y) const {
  return picture_[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
}

void ImageChange2::Init() {
  if (width <= 0 || height <= 0) {
    LogOnce("no picture size");
    return;
  }
  // Taken once: after the first build the image shows the map, not the card.
  if (picture_.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) TakePicture();
  map = Texture::Create(width, height);
  const uint8_t start = Hide2Display ? 0 : Color32::From(Color(0, 0, 0, zeroValue)).a;
  std::vector<Color32>& pixels = map->MutablePixels();
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = {picture_[i].r, picture_[i].g, picture_[i].b, start};
  rightCount = 0;
  // The share is taken of the whole map, see-through pixels included: 1920 x 1080 gives 2073600
  // points, so a tenth is 207360.
  pointCount = width * height;
  Upload();
  completion = 0;
}

// Tells strokes which pixels are already done, so rubbing the same place again adds nothing to the
// count.
bool ImageChange2::ColorIsRight(Color colour) const { return Hide2Display ? colour.a > 0.5f : colour.a < 0.5f; }

void ImageChange2::DisplayOriginColor(Vec3 position, SceneObject*, bool) {
  if (!GetObject()->ActiveInHierarchy() || !map) return;
  const Point centre = CentrePixel(position);
  const int R = drawRange;
  for (int dx = -R; dx < R; ++dx) {
    for (int dy = -R; dy < R; ++dy) {
      const int x = centre.x + dx, y = centre.y + dy;
      // Has to come before PictureAt, which would otherwise read outside the picture.
      if (x < 0 || y < 0 || x >= width || y >= height) continue;
      if (dx * dx + dy * dy > R * R) continue;
      const Color32 card = PictureAt(x, y);
      // The limit fits ColorIsRight: a revealed alpha of 128 reads as 0.502, just over 0.5, so the
      // pixel isn't counted again on the next pass.
      if (card.a < kOpaqueEnough) continue;
      if (ColorIsRight(GetPixel(x, y))) continue;
      ++rightCount;
      map->SetPixel32(x, y, {card.r, card.g, card.b, Hide2Display ? card.a : Color32::From(Color(0, 0, 0, kErasedAlpha)).a});
    }
  }
  Upload();
  completion = pointCount > 0 ? static_cast<float>(rightCount) / static_cast<float>(pointCount) : 0;
  if (completion >= kChosenShare) Finish();
}

// Only alpha changes, because Init already gave the map the picture's colours.
void ImageChange2::DisplayOriginColor() {
  if (!map) return;
  std::vector<Color32>& pixels = map->MutablePixels();
  for (size_t i = 0; i < pixels.size() && i < picture_.size(); ++i) pixels[i].a = Hide2Display ? picture_[i].a : 0;
  Upload();
  completion = 1;
}

// Hides the card by alpha alone; the colours stay in the map for a later fill.
void ImageChange2::DisplayOriginColor_0() {
  if (!map) return;
  for (Color32& p : map->MutablePixels()) p.a = 0;
  Upload();
  completion = 0;
}

void ImageChange2::Finish() {
  // Without a story level the card's own flag stands for the level's "a colour is chosen".
  StoryLevel1* level = StoryLevel1::Live();
  // With a level, the cards share one flag, so the first to get there is chosen and the others
  // stop here while it stays set.
  bool& chosen = level ? level->ColourChosen() : isFinish;
  if (chosen) return;
  chosen = true;
  MyPlaySound::PlayDef(SoundName::SmallSuccess);
  DisplayOriginColor();
  if (Transform* parent = GetTransform()->Parent()) {
    if (level) level->ColourIndex() = GetTransform()->SiblingIndex();
    for (int i = 0; i < parent->ChildCount(); ++i) {
      SceneObject* sibling = parent->GetChild(i)->GetObject();
      // This card is told from its siblings by name, so cards under one parent need different
      // names.
      if (sibling->Name() == Name()) continue;
      // Siblings without a card (a label beside the cards) are left alone.
      if (auto* card = sibling->GetComponent<ImageChange2>()) {
        card->DisplayOriginColor_0();
        // Without a level each card has its own flag; clearing it lets a sibling be chosen later.
        if (!level) card->isFinish = false;
      }
    }
  }
  // Raised last, so listeners find this card filled and its siblings cleared.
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
