/*
 * Moves an arrow path forward by contact. Each element handles its own contact, but the progress
 * lives in the shared Arrow, whose index tells which collider to open next.
 */
#include "src/scenes/stepgames/Collider_.h"

#include "engine/physics2d/Collider2D.h"
#include "engine/ui/CanvasGroup.h"
#include "src/core/MyPlaySound.h"
#include "src/core/presentation/particles/ParticleManager.h"
#include "src/interaction/tracing/Arrow.h"

void Collider_::OnFirstFrame() {
  if (auto* c = GetObject()->GetComponent<Collider2D>()) c->isTrigger = true;
}

void Collider_::OnContactEnter(Collider2D* other) {
  Arrow* arrow = Arrow::instance.Get();
  if (!arrow) {
    Log::Warning("Collider_: no arrow path in the scene for " + Name());
    return;
  }
  MyPlaySound::Play("电流");
  if (IsAlive(other)) ParticleManager::Instance()->Show(other->GetTransform()->Position() + Vec3{-0.5f, 0.5f, 0}, 9);
  ArrowParts::SetImage(GetObject(), true);
  // Switched off so that the same element cannot advance the path twice.
  ArrowParts::SetCollider(GetObject(), false);
  int n = arrow->count();
  // With five elements, index 3 becomes 4 and opens the last one; at 4 there is nothing further to
  // open.
  if (arrow->index < n - 1) {
    ++arrow->index;
    ArrowParts::SetCollider(ArrowParts::FirstChild(arrow->gos[static_cast<size_t>(arrow->index)].Get()), true);
  }
  arrow->isFlicker = false;
  // The flickering element may have been caught half faded, so it is put back to full opacity.
  if (arrow->index_shanshuo >= 0 && arrow->index_shanshuo < n)
    if (SceneObject* e = arrow->gos[static_cast<size_t>(arrow->index_shanshuo)].Get())
      e->GetOrAddComponent<CanvasGroup>()->SetAlpha(1);
  SceneObject* segment = GetObject()->Parent();
  // The end is judged by place in the hierarchy, not by index: of five elements, the one at
  // sibling index 4 finishes the path.
  if (segment && segment->GetTransform()->SiblingIndex() + 1 == n) arrow->Finish();
}

void Collider_::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<Collider_>("Collider_")
      .Field("finEvent", &Collider_::finEvent)
      .Method("Play", &Collider_::Play)
      .Method("Finish", &Collider_::Finish);
}
