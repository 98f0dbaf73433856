#pragma once
#include "engine/base/Math.h"
#include "engine/object/Component.h"

namespace engine {

class Camera;
class Canvas;
class RenderContext;
class UIRect;

// Base of everything a canvas draws (Image, RawImage, Text). Drawn in its object's rectangle with its
// colour, times its tint (selectable transitions) and the alpha of the canvas groups above it.
class Graphic : public Component {
 public:
  Color GetColor() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  // Whether pointer rays can hit it.
  bool raycastTarget = true;

  // A colour multiplied over the graphic's own when drawn; buttons use it for their states.
  Color Tint() const { return tint_; }
  void SetTint(Color c) { tint_ = c; }

  UIRect* GetRect() const;
  // The nearest enabled canvas at or above the object.
  Canvas* GetCanvas() const;

  // Whether a screen point lies on the graphic (its rectangle, then the type's own test).
  virtual bool HitTest(Vec2 screen, const Camera* camera) const;
  // Draws in world space with the final colour (own colour, tint and group alpha).
  virtual void DrawUI(RenderContext& ctx, Color color);
  // Sizes the rectangle to the graphic's natural size, where it has one.
  virtual void SetNativeSize() {}
  // Natural size in canvas units for layout; -1 where it has none.
  virtual float PreferredWidth() const { return -1; }
  virtual float PreferredHeight() const { return -1; }

  void OnCreated() override;

  static void Register();

 protected:
  Color color_ = Color::White();
  Color tint_ = Color::White();
};

}  // namespace engine
