#pragma once
#include "src/core/EngineUse.h"

// Sorting orders of an effect's renderers (sprite renderers and particle systems).
class ParticleTools {
 public:
  // Each renderer only when present and different; with isRecursion every child too, recursively.
  static void setRenderSortingLayerByActor(SceneObject* actor, int order, bool isRecursion);

 private:
  static void setSpriteRenderSortingLayerByActor(SceneObject* actor, int order);
  static void setParticleSystemSortingLayerByActor(SceneObject* actor, int order);
};
