/*
 * Draws a texture's uv rectangle over the world corners of the object's rectangle, and can size
 * that rectangle to the texture.
 */
#include "engine/ui/RawImage.h"

#include "engine/object/UIRect.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Renderer.h"

namespace engine {

void RawImage::DrawUI(RenderContext& ctx, Color color) {
  UIRect* r = GetRect();
  if (!r) return;
  auto c = r->WorldCorners();
  ctx.DrawQuad(texture_.get(), c.data(), uvRect, color);
}

void RawImage::SetNativeSize() {
  UIRect* r = GetRect();
  if (!r || !texture_) return;
  // With both anchors at one point the size delta is the full size; a 256x128 texture with uvRect
  // 0.5 wide and 1 high gives 128x128.
  r->SetAnchorMax(r->AnchorMin());
  r->SetSizeDelta({texture_->Width() * uvRect.width, texture_->Height() * uvRect.height});
}

void RawImage::Register() {
  TypeRegistry::Get()
      .ComponentType<RawImage, Graphic>("RawImage")
      .Property("texture", &RawImage::GetTexture, &RawImage::SetTexture)
      .Field("uvRect", &RawImage::uvRect);
}

}  // namespace engine
