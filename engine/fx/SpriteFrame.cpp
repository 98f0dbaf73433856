#include "engine/fx/SpriteFrame.h"

#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/object/UIRect.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

void DrawFrame(RenderContext& ctx, const Component* player, const Sprite* sprite, Color color, bool flipX) {
  if (!sprite) return;
  Vec3 corners[4];
  if (UIRect* rect = player->GetObject()->GetRect()) {
    auto world = rect->WorldCorners();
    for (int i = 0; i < 4; ++i) corners[i] = world[static_cast<size_t>(i)];
  } else {
    Vec2 size = sprite->WorldSize();
    Vec2 p = sprite->Pivot();
    float x0 = -p.x * size.x, y0 = -p.y * size.y, x1 = x0 + size.x, y1 = y0 + size.y;
    const Transform* t = player->GetTransform();
    corners[0] = t->TransformPoint({x0, y0, 0});
    corners[1] = t->TransformPoint({x0, y1, 0});
    corners[2] = t->TransformPoint({x1, y1, 0});
    corners[3] = t->TransformPoint({x1, y0, 0});
  }
  ctx.DrawSprite(sprite, corners, color, flipX, false);
}

}  // namespace engine
