#pragma once
#include <cstdint>
#include <memory>

namespace engine {

// Base of everything a Ref can point to: scene objects, components and assets.
// Ids are never reused, so a Ref to a dead object never comes back to life.
class Object : public std::enable_shared_from_this<Object> {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  uint64_t InstanceId() const { return id_; }
  // True from the moment it is destroyed, even before the end of the frame.
  bool IsDestroyed() const { return destroyed_; }

 protected:
  friend class World;
  void MarkDestroyed() { destroyed_ = true; }
  // Its destruction callbacks have run; they never run twice.
  bool finalized_ = false;

 private:
  uint64_t id_;
  bool destroyed_ = false;
};

inline bool IsAlive(const Object* o) { return o != nullptr && !o->IsDestroyed(); }

}  // namespace engine
