/*
 * Starts the particle system on its object, then checks the enclosing canvas's sorting order each
 * frame and passes it on only when it differs from the last one applied.
 */
#include "src/core/presentation/particles/ParticleAutoStart.h"

#include "engine/fx/ParticleSystem.h"
#include "src/core/presentation/particles/ParticleTools.h"

void ParticleAutoStart::OnFirstFrame() {
  if (ParticleSystem* ps = GetObject()->GetComponent<ParticleSystem>()) ps->Play();
  // The flag only adds a pass at the first frame; OnFrame applies the order whatever its value.
  if (layerInherit) ApplyCanvasOrder();
}

void ParticleAutoStart::OnFrame() { ApplyCanvasOrder(); }

void ParticleAutoStart::ApplyCanvasOrder() {
  // The canvas is looked up afresh each time, so a move under another canvas is picked up.
  canvasParent.Reset(Canvas::Of(GetObject()));
  Canvas* c = canvasParent.Get();
  if (!c) return;
  int order = c->EffectiveSortingOrder();
  if (order == layerIndex) return;
  layerIndex = order;
  ParticleTools::setRenderSortingLayerByActor(GetObject(), order, true);
}

void ParticleAutoStart::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<ParticleAutoStart>("ParticleAutoStart")
      .Field("layerInherit", &ParticleAutoStart::layerInherit)
      .Field("canvasParent", &ParticleAutoStart::canvasParent)
      .Field("layerIndex", &ParticleAutoStart::layerIndex);
}
