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
  RegisterRenderTypes();
  r.EnumType<ParticleShape>("ParticleShape", {{"Point", 0}, {"Circle", 1}, {"Cone", 2}, {"Box", 3}});
  r.EnumType<ParticleSpace>("ParticleSpace", {{"Local", 0}, {"World", 1}});
  r.EnumType<ParticleScaling>("ParticleScaling", {{"Local", 0}, {"Hierarchy", 1}});
  r.RecordType<ParticleBurst>("ParticleBurst")
      .Field("time", &ParticleBurst::time)
      .Field("count", &ParticleBurst::count)
      .Field("cycles", &ParticleBurst::cycles)
      .Field("interval", &ParticleBurst::interval);
  using PS = ParticleSystem;
  r.ComponentType<PS, Renderer>("ParticleSystem")
      .Field("duration", &PS::duration)
      .Field("looping", &PS::looping)
      .Field("playOnAwake", &PS::playOnAwake)
      .Field("startLifetime", &PS::startLifetime)
      .Field("startSpeed", &PS::startSpeed)
      .Field("startSize", &PS::startSize)
      .Field("startRotation", &PS::startRotation)
      .Field("startColor", &PS::startColor)
      .Field("gravityModifier", &PS::gravityModifier)
      .Field("simulationSpace", &PS::simulationSpace)
      .Field("scalingMode", &PS::scalingMode)
      .Field("maxParticles", &PS::maxParticles)
      .Field("rateOverTime", &PS::rateOverTime)
      .Field("bursts", &PS::bursts)
      .Field("shape", &PS::shape)
      .Field("shapeRadius", &PS::shapeRadius)
      .Field("shapeAngle", &PS::shapeAngle)
      .Field("shapeBox", &PS::shapeBox)
      .Field("colorOverLifetime", &PS::colorOverLifetime)
      .Field("sizeOverLifetime", &PS::sizeOverLifetime)
      .Field("sprite", &PS::sprite)
      .Method("Play", static_cast<void (PS::*)()>(&PS::Play))
      .Method("Stop", static_cast<void (PS::*)()>(&PS::Stop))
      .Method("Clear", static_cast<void (PS::*)()>(&PS::Clear));

  r.ComponentType<FrameAnimator, Renderer>("FrameAnimator")
      .Field("sprites", &FrameAnimator::sprites)
      .Field("framesPerSecond", &FrameAnimator::framesPerSecond)
      .Field("loop", &FrameAnimator::loop)
      .Field("playOnAwake", &FrameAnimator::playOnAwake)
      .Field("color", &FrameAnimator::color)
      .Field("flipX", &FrameAnimator::flipX)
      .Field("onEnd", &FrameAnimator::onEnd)
      .Method("Play", &FrameAnimator::Play)
      .Method("Stop", &FrameAnimator::Stop);

  using SP = SkeletonPuppet;
  r.RecordType<PuppetAnimation>("PuppetAnimation")
      .Field("name", &PuppetAnimation::name)
      .Field("frames", &PuppetAnimation::frames)
      .Field("duration", &PuppetAnimation::duration);
  r.ComponentType<SP, Renderer>("SkeletonPuppet")
      .Field("animations", &SP::animations)
      .Field("defaultAnimation", &SP::defaultAnimation)
      .Field("loop", &SP::loop)
      .Field("playOnAwake", &SP::playOnAwake)
      .Field("color", &SP::color)
      .Field("flipX", &SP::flipX)
      .Field("onComplete", &SP::onComplete)
      .Method("Play", static_cast<void (SP::*)()>(&SP::Play))
      .Method("PlayOnce", static_cast<void (SP::*)()>(&SP::PlayOnce))
      .Method("PlayOnce", static_cast<void (SP::*)(std::string)>(&SP::PlayOnce))
      .Method("PlayLoop", &SP::PlayLoop)
      .Method("Stop", &SP::Stop);
}

void InstallFxModule() { RegisterFxTypes(); }

}  // namespace engine
