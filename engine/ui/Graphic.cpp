/*
 * Supplies the defaults a drawable starts from: a rectangle ensured at creation, a hit test on
 * that rectangle alone and an untextured quad in the given colour. Derived types override the last
 * two where they need more.
 */
#include "engine/ui/Graphic.h"

#include "engine/object/SceneObject.h"
#include "engine/object/UIRect.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/RectUtility.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"

namespace engine {

void Graphic::OnCreated() {
  if (owner_) owner_->EnsureRect();
}

UIRect* Graphic::GetRect() const { return owner_ ? owner_->GetRect() : nullptr; }

Canvas* Graphic::GetCanvas() const { return Canvas::Of(owner_); }

bool Graphic::HitTest(Vec2 screen, const Camera* camera) const {
  return RectUtility::RectangleContainsScreenPoint(GetRect(), screen, camera);
}

void Graphic::DrawUI(RenderContext& ctx, Color color) {
  UIRect* r = GetRect();
  // Without a rectangle there are no corners, so nothing is drawn.
  if (!r) return;
  auto c = r->WorldCorners();
  ctx.DrawQuad(nullptr, c.data(), {0, 0, 1, 1}, color);
}

void Graphic::Register() {
  TypeRegistry::Get()
      .ComponentType<Graphic>("Graphic")
      .Property("color", &Graphic::GetColor, &Graphic::SetColor)
      .Field("raycastTarget", &Graphic::raycastTarget);
}

}  // namespace engine
