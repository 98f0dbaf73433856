/*
 * Passes an activation on to the OnTrigger listeners, and retires a one-time area before it does
 * so. The set-up helper gives the object a box for carriers to hit.
 */
#include "src/interaction/triggers/TriggerActivation.h"

#include "engine/physics2d/BoxCollider.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

void TriggerActivation::Activation(Vec3 pos, SceneObject* go) {
  // Spent before the event goes out, so listeners already find the area disabled.
  if (oneTime) {
    SetEnabled(false);
    if (auto* c = GetObject()->GetComponent<Collider2D>()) Destroy(c);
  }
  OnTrigger.Invoke(pos, go);
}

void TriggerActivation::EditorInit() {
  SceneObject* o = GetObject();
  // An existing box is left alone, so a size set by hand survives another run.
  if (o->GetComponent<BoxCollider>()) return;
  auto* box = o->AddComponent<BoxCollider>();
  Vec2 size{100, 100};
  // The texture's pixels count, not the drawn size: a 256 x 128 texture gives a 256 x 128 box.
  if (auto* image = o->GetComponent<Image>())
    if (auto& sprite = image->GetSprite(); sprite && sprite->GetTexture())
      size = {static_cast<float>(sprite->GetTexture()->Width()), static_cast<float>(sprite->GetTexture()->Height())};
  box->size = size;
}

void TriggerActivation::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<TriggerActivation>("TriggerActivation")
      .Field("oneTime", &TriggerActivation::oneTime)
      .Field("OnTrigger", &TriggerActivation::OnTrigger)
      .Method("Activation", static_cast<void (TriggerActivation::*)(SceneObject*)>(&TriggerActivation::Activation))
      .Method("EditorInit", &TriggerActivation::EditorInit);
}
