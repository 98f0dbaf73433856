/*
 * Converts a UI hierarchy to sprite rendering in two separately called steps: Exec replaces images
 * with sprite renderers, Exec2 drops the UI rects. Both walk down through active objects, but the
 * starting object is handled even when it is inactive itself.
 */
#include "src/core/Image2SpriteRenderer.h"

#include <functional>

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace {
// The object and its descendants under active objects only.
void EachActive(SceneObject* o, const std::function<void(SceneObject*)>& fn, bool self = true) {
  if (!self && !o->ActiveSelf()) return;
  fn(o);
  // Pointers are copied out before recursing, so the walk does not iterate the live child list
  // while fn changes objects.
  std::vector<SceneObject*> children;
  for (auto& c : o->Children())
    if (!c->IsDestroyed()) children.push_back(c.get());
  for (SceneObject* c : children) EachActive(c, fn, false);
}
}  // namespace

void Image2SpriteRenderer::Exec() {
  EachActive(GetObject(), [](SceneObject* o) {
    for (Image* image : o->GetComponents<Image>()) {
      // Several images on one object share a single renderer, so the last image's sprite stays.
      SpriteRenderer* r = o->GetComponent<SpriteRenderer>();
      if (!r) r = o->AddComponent<SpriteRenderer>();
      r->SetSprite(image->GetSprite());
      // The image goes only after its sprite has been read.
      DestroyNow(image);
    }
  });
}

void Image2SpriteRenderer::Exec2() {
  EachActive(GetObject(), [](SceneObject* o) { o->DropRect(); });
}

void Image2SpriteRenderer::Register() {
  TypeRegistry::Get()
      .ComponentType<Image2SpriteRenderer>("Image2SpriteRenderer")
      .Method("Exec", &Image2SpriteRenderer::Exec)
      .Method("Exec2", &Image2SpriteRenderer::Exec2);
}
