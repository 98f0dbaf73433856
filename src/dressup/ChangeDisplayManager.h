#pragma once
#include <string>

#include "src/core/EngineUse.h"

namespace engine {
class ParticleSystem;
}
class DIYParticle;

// Shows one child of a container at a time (an outfit, a hat): chosen by a dropped item's
// GameObjectInfo or by name, with an effect and a sound, and passed on along a chain of switchers.
class ChangeDisplayManager : public Component {
 public:
  Ref<Transform> content;
  Ref<ChangeDisplayManager> Association;
  CallbackList<> changeDisplayEvent;
  Ref<DIYParticle> dIYParticlePrefab;
  Ref<ParticleSystem> particlePrefab;

  static constexpr float kParticleInterval = 0.25f;

  void ChangeDisplay(SceneObject* go) { ChangeDisplay(go, true); }
  // The others stay active at alpha 0.
  void ChangeDisplay(SceneObject* go, bool ShowParticle);
  // The others are deactivated.
  void ChangeDisplayWithName(const std::string& goName, bool ShowParticle);
  // The form a scene's callback names (one argument): with the change effect, as a drop has.
  void ChangeDisplayWithName(const std::string& goName) { ChangeDisplayWithName(goName, true); }
  std::string GetActiveName() const;
  void Particle(Transform* target);

  void OnCreated() override;
  void OnFirstFrame() override;
  static void Register();

 private:
  // Runs step on this switcher and each one along Association, stopping where the chain loops.
  template <class Step>
  void AlongChain(Step step);
  void Show(const std::string& name, bool ShowParticle, bool deactivateOthers);
};
