#pragma once
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "engine/object/Routine.h"

namespace engine {

class SceneObject;
class Transform;
struct TypeInfo;
struct Variant;

// Base of every component. Lifecycle steps are virtual and empty by default.
class Component : public Object {
 public:
  Component();
  ~Component() override;

  SceneObject* GetObject() const { return owner_; }
  Transform* GetTransform() const;
  const std::string& Name() const;  // the object's name

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool on);
  // Transforms, for one, are always on.
  virtual bool CanBeDisabled() const { return true; }
  // Enabled, with its object active in the hierarchy.
  bool IsActiveAndEnabled() const;

  const TypeInfo* GetTypeInfo() const { return typeInfo_; }
  // Registered type name, or "Component" for unregistered types.
  std::string_view TypeName() const;

  // Lifecycle, in the order they run.
  virtual void OnCreated() {}
  virtual void OnEnabled() {}
  virtual void OnFirstFrame() {}
  virtual void OnFrame() {}
  virtual void OnAfterFrame() {}
  virtual void OnDisabled() {}
  virtual void OnDestroyed() {}

  // A method of this component by name, later, on the game clock.
  void CallLater(std::string_view method, float delay);
  void CallRepeating(std::string_view method, float delay, float interval);
  void CancelCalls();
  void CancelCalls(std::string_view method);
  bool HasPendingCall(std::string_view method) const;
  bool HasPendingCall() const;

  // Routines run while the object is active; deactivation or destruction stops them.
  RoutineHandle StartRoutine(Routine routine, std::string_view name = {});
  void StopRoutine(const RoutineHandle& handle);
  void StopRoutine(std::string_view name);
  void StopAllRoutines();

  bool HasStarted() const { return started_; }

  // Which per-frame steps a type overrides, so the frame loop can skip the rest.
  enum FrameFlags : uint8_t { kWantsFrame = 1, kWantsAfterFrame = 2 };

 protected:
  SceneObject* owner_ = nullptr;

 private:
  friend class SceneObject;
  friend class World;
  friend class TypeRegistry;
  friend class ObjectCopier;
  friend class SceneReader;
  template <class T>
  friend void InitComponent(Component* c);

  const TypeInfo* typeInfo_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;   // OnCreated has run
  bool started_ = false;   // OnFirstFrame has run
  bool queuedStart_ = false;
  bool enabledCalled_ = false;  // OnEnabled ran without a matching OnDisabled
  uint8_t frameFlags_ = kWantsFrame | kWantsAfterFrame;
};

// Records at compile time whether T overrides the per-frame steps.
// A step it cannot see (declared protected) counts as overridden.
template <class T>
void InitComponent(Component* c) {
  uint8_t flags = 0;
  if constexpr (requires { &T::OnFrame; }) {
    if constexpr (!std::is_same_v<decltype(&T::OnFrame), void (Component::*)()>) flags |= Component::kWantsFrame;
  } else {
    flags |= Component::kWantsFrame;
  }
  if constexpr (requires { &T::OnAfterFrame; }) {
    if constexpr (!std::is_same_v<decltype(&T::OnAfterFrame), void (Component::*)()>)
      flags |= Component::kWantsAfterFrame;
  } else {
    flags |= Component::kWantsAfterFrame;
  }
  c->frameFlags_ = flags;
}

}  // namespace engine
