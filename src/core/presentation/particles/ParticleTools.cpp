/*
 * Gives one sorting order to the sprite renderer and particle system of an object and, on request,
 * of the whole tree below it. The two private setters use their actor unchecked, so the public
 * method tests it before calling them.
 */
#include "src/core/presentation/particles/ParticleTools.h"

#include "engine/fx/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

void ParticleTools::setRenderSortingLayerByActor(SceneObject* actor, int order, bool isRecursion) {
  if (!IsAlive(actor)) return;
  setSpriteRenderSortingLayerByActor(actor, order);
  setParticleSystemSortingLayerByActor(actor, order);
  if (!isRecursion) return;
  // Destroyed children are passed over together with everything below them.
  for (auto& child : actor->Children())
    if (!child->IsDestroyed()) setRenderSortingLayerByActor(child.get(), order, true);
}

void ParticleTools::setSpriteRenderSortingLayerByActor(SceneObject* actor, int order) {
  if (SpriteRenderer* r = actor->GetComponent<SpriteRenderer>(); r && r->sortingOrder != order) r->sortingOrder = order;
}

void ParticleTools::setParticleSystemSortingLayerByActor(SceneObject* actor, int order) {
  if (ParticleSystem* r = actor->GetComponent<ParticleSystem>(); r && r->sortingOrder != order) r->sortingOrder = order;
}
