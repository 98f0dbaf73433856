#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/object/Object.h"

namespace engine {

// Weak reference that reads empty once its object is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
  Ref(T* p) { Reset(p); }  // NOLINT(google-explicit-constructor)
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) {  // NOLINT(google-explicit-constructor)
    Reset(o.Get());
    if (!p_) id_ = o.Id();
  }

  T* Get() const {
    if (p_ == nullptr || alive_.expired() || p_->IsDestroyed()) return nullptr;
    return p_;
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  operator T*() const { return Get(); }  // NOLINT(google-explicit-constructor)

  // The id of the object it was set to, kept after that object dies; 0 when never set.
  uint64_t Id() const { return id_; }
  // Set at some point, whether or not the object still lives.
  bool WasSet() const { return id_ != 0; }
  void Reset(T* p = nullptr) {
    p_ = p;
    if (p) {
      alive_ = static_cast<const Object*>(p)->weak_from_this();
      id_ = static_cast<const Object*>(p)->InstanceId();
    } else {
      alive_.reset();
      id_ = 0;
    }
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

 private:
  T* p_ = nullptr;
  std::weak_ptr<const Object> alive_;
  uint64_t id_ = 0;
};

template <class T, class U>
Ref<T> RefCast(const Ref<U>& r) {
  return Ref<T>(dynamic_cast<T*>(r.Get()));
}

// Key for maps of owners: the never-reused id.
template <class T>
struct RefIdHash {
  size_t operator()(const Ref<T>& r) const { return std::hash<uint64_t>()(r.Id()); }
};

}  // namespace engine
