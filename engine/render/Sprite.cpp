/*
 * Builds sprites over textures, and the bordered boxes that stand in for pictures. FromTexture and
 * CreatePlaceholder both end in Create, which works out the pivot rectangle once so that drawing
 * can reuse it.
 */
#include "engine/render/Sprite.h"

#include <cstdint>

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot, float pixelsPerUnit) {
  auto s = std::make_shared<Sprite>();
  s->texture_ = std::move(texture);
  s->rect_ = rect;
  s->pivot_ = pivot;
  s->pixelsPerUnit_ = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
  Vec2 size = s->WorldSize();
  // Needs rect_ and pixelsPerUnit_ set first, since WorldSize divides one by the other. 200 x 100
  // pixels at 100 per unit with a centred pivot give {-1, -0.5, 2, 1}.
  s->pivotRect_ = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
  return s;
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture, float pixelsPerUnit) {
  // The size is read before the move below empties the pointer; a null texture gives an empty
  // rectangle.
  Rect r{0, 0, texture ? static_cast<float>(texture->Width()) : 0.0f,
         texture ? static_cast<float>(texture->Height()) : 0.0f};
  return Create(std::move(texture), r, {0.5f, 0.5f}, pixelsPerUnit);
}

Rect Sprite::UvRect() const {
  if (!texture_ || texture_->Width() <= 0 || texture_->Height() <= 0) return {0, 0, 1, 1};
  float tw = static_cast<float>(texture_->Width()), th = static_cast<float>(texture_->Height());
  return {rect_.x / tw, rect_.y / th, rect_.width / tw, rect_.height / th};
}

Color Sprite::PlaceholderColor(const std::string& name) {
  // FNV-1a of the name picks a hue; saturation and value stay where a label reads well.
  uint32_t h = 2166136261u;
  // Unsigned bytes give the same hash whether plain char is signed or not.
  for (unsigned char c : name) h = (h ^ c) * 16777619u;
  float hue = static_cast<float>(h % 360u) / 60.0f;
  float s = 0.45f, v = 0.92f;
  float c = v * s;
  // One unit of hue is 60 degrees. At 210 degrees hue is 3.5, x is half of c, and case 3 yields
  // full blue with half green.
  float x = c * (1 - std::fabs(std::fmod(hue, 2.0f) - 1));
  float r = 0, g = 0, b = 0;
  switch (static_cast<int>(hue)) {
    case 0: r = c, g = x; break;
    case 1: r = x, g = c; break;
    case 2: g = c, b = x; break;
    case 3: g = x, b = c; break;
    case 4: r = x, b = c; break;
    default: r = c, b = x; break;
  }
  // Lifts the channels so that the largest is 0.92 and the smallest 0.506.
  float m = v - c;
  return {r + m, g + m, b + m, 1};
}

std::shared_ptr<Sprite> Sprite::CreatePlaceholder(const std::string& name) {
  constexpr int kSize = 100, kBorder = 3;
  auto tex = Texture::Create(kSize, kSize);
  Color fill = PlaceholderColor(name);
  Color32 inner = Color32::From(fill);
  Color32 edge = Color32::From(Color{fill.r * 0.6f, fill.g * 0.6f, fill.b * 0.6f, 1});
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      bool border = x < kBorder || y < kBorder || x >= kSize - kBorder || y >= kSize - kBorder;
      tex->SetPixel32(x, y, border ? edge : inner);
    }
  tex->SetPath(name);
  auto s = Create(tex, {0, 0, kSize, kSize});
  s->SetName(name);
  s->MarkPlaceholder();
  return s;
}

}  // namespace engine
