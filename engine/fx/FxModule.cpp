/*
 * Registers the effect types with the reflection registry under one guard key, so repeated calls
 * do nothing.
 */
#include "engine/fx/FxModule.h"

#include "engine/fx/FrameAnimator.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/SkeletonPuppet.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Rendering.h"

namespace engine {

void RegisterFxTypes() {
  TypeRegistry& r = TypeRegistry::Get();
  if (!r.FirstTime("engine.fx")) return;
  // Comes before the component types below, which are registered with Renderer as their base.
  RegisterRenderTypes();
  ParticleBurst::Register();
  ParticleSystem::Register();
  FrameAnimator::Register();
  PuppetAnimation::Register();
  SkeletonPuppet::Register();
}

void InstallFxModule() { RegisterFxTypes(); }

}  // namespace engine
