#pragma once
#include <memory>

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A texture in a rectangle, showing the uv rectangle of it (repeat-wrapped textures tile).
class RawImage : public Graphic {
 public:
  const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
  void SetTexture(std::shared_ptr<Texture> t) { texture_ = std::move(t); }
  Rect uvRect{0, 0, 1, 1};

  void DrawUI(RenderContext& ctx, Color color) override;
  void SetNativeSize() override;

  static void Register();

 private:
  std::shared_ptr<Texture> texture_;
};

}  // namespace engine
