/*
 * Finds the four world corners for an animation player's current sprite and hands them to the
 * render context in one call.
 */
#include "engine/fx/SpriteFrame.h"

#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/object/UIRect.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

void DrawFrame(RenderContext& ctx, const Component* player, const Sprite* sprite, Color color, bool flipX) {
  if (!sprite) return;
  Vec3 corners[4];
  if (UIRect* rect = player->GetObject()->GetRect()) {
    // The rectangle's corners are used as they are, so the frame takes its shape and not the
    // sprite's proportions.
    auto world = rect->WorldCorners();
    for (int i = 0; i < 4; ++i) corners[i] = world[static_cast<size_t>(i)];
  } else {
    SpriteRenderer::CornersAt(*sprite, *player->GetTransform(), corners);
  }
  ctx.DrawSprite(sprite, corners, color, flipX, false);
}

}  // namespace engine
