/*
 * Answers for a component through the scene object that owns it; without an owner it has no
 * transform, an empty name and counts as inactive.
 */
#include "engine/object/Component.h"

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/object/World.h"

namespace engine {

Component::Component() = default;
Component::~Component() = default;

Transform* Component::GetTransform() const { return owner_ ? owner_->GetTransform() : nullptr; }

const std::string& Component::Name() const {
  // Static because a reference to it is returned and must outlive the call.
  static const std::string empty;
  return owner_ ? owner_->Name() : empty;
}

void Component::SetEnabled(bool on) {
  if (!CanBeDisabled() || enabled_ == on || IsDestroyed()) return;
  enabled_ = on;
  // enabled_ is set first, so code run from here already sees the new state.
  if (owner_) World::Get().OnEnabledChanged(this, on);
}

bool Component::IsActiveAndEnabled() const {
  return enabled_ && owner_ && owner_->ActiveInHierarchy() && !IsDestroyed();
}

}  // namespace engine
