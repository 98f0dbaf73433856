#include "engine/fx/SpriteFrame.h"

#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/object/UIRect.h"
#include "engine/render/Sprite.h"

namespace engine {

bool FrameCorners(const Component* player, const Sprite* sprite, Vec3 out[4]) {
  if (!sprite) return false;
  if (UIRect* rect = player->GetObject()->GetRect()) {
    auto corners = rect->WorldCorners();
    for (int i = 0; i < 4; ++i) out[i] = corners[static_cast<size_t>(i)];
    return true;
  }
  Vec2 size = sprite->WorldSize();
  Vec2 p = sprite->Pivot();
  float x0 = -p.x * size.x, y0 = -p.y * size.y, x1 = x0 + size.x, y1 = y0 + size.y;
  const Transform* t = player->GetTransform();
  out[0] = t->TransformPoint({x0, y0, 0});
  out[1] = t->TransformPoint({x0, y1, 0});
  out[2] = t->TransformPoint({x1, y1, 0});
  out[3] = t->TransformPoint({x1, y0, 0});
  return true;
}

}  // namespace engine
