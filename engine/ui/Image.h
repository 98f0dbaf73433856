#pragma once
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// fillOrigin per method: Horizontal Left 0 / Right 1; Vertical Bottom 0 / Top 1;
// Radial360 Bottom 0 / Right 1 / Top 2 / Left 3.
enum class OriginHorizontal { Left = 0, Right = 1 };
enum class OriginVertical { Bottom = 0, Top = 1 };
enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

// A sprite in a rectangle; without a sprite, a plain colour.
class Image : public Graphic {
 public:
  const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> s) { sprite_ = std::move(s); }

  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;
  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float v);
  bool preserveAspect = false;
  // Rays pass where the sprite's alpha is below this (0: the whole rectangle takes rays).
  float alphaHitTestMinimumThreshold = 0;

  bool HitTest(Vec2 screen, const Camera* camera) const override;
  void DrawUI(RenderContext& ctx, Color color) override;
  void SetNativeSize() override;
  float PreferredWidth() const override;
  float PreferredHeight() const override;

  // The drawn area in the rectangle's local space (preserve aspect shrinks it).
  Rect DrawRect() const;

  static void Register();

 private:
  std::shared_ptr<Sprite> sprite_;
  float fillAmount_ = 1;
};

}  // namespace engine
