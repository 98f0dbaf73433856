#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/reflect/TypeRegistry.h"

namespace engine {

// One call bound in scene data: a method by name on a target object (or one of its components).
struct PersistentCall {
  Ref<SceneObject> target;
  std::string method;
  std::string component;  // a registered type name to narrow the receiver; empty: every component
  Variant argument;
  bool passEventArgument = false;  // the invoke's own argument instead of the fixed one
};

void InvokePersistentCall(const PersistentCall& call, const Variant* eventArgument);
bool ReadPersistentCalls(const Json& j, std::vector<PersistentCall>& out, ReadContext& ctx);
// The form ReadPersistentCalls reads; null for an empty list.
Json WritePersistentCalls(const std::vector<PersistentCall>& calls, WriteContext& ctx);
void CopyPersistentCalls(std::vector<PersistentCall>& dst, const std::vector<PersistentCall>& src, CopyContext& ctx);

using ListenerId = uint64_t;
ListenerId NextListenerId();

// Editor-bound callback list: persistent calls from scene data, then listeners added in code.
// Invoking walks a snapshot, so a listener may remove or re-add itself.
template <class... Args>
class CallbackList {
 public:
  using Fn = std::function<void(Args...)>;

  // A listener; with an owner it is dropped once the owner is destroyed.
  ListenerId AddListener(Fn fn, const Object* owner = nullptr, uint64_t tag = 0) {
    auto l = std::make_shared<Listener>();
    l->id = NextListenerId();
    l->fn = std::move(fn);
    l->tag = tag;
    if (owner) {
      l->owner = owner->weak_from_this();
      l->ownerId = owner->InstanceId();
      l->hasOwner = true;
    }
    listeners_.push_back(l);
    return l->id;
  }
  void RemoveListener(ListenerId id) {
    for (size_t i = 0; i < listeners_.size(); ++i)
      if (listeners_[i]->id == id) {
        listeners_[i]->removed = true;
        listeners_.erase(listeners_.begin() + static_cast<long>(i));
        return;
      }
  }
  // Every listener of this owner (and tag, when not 0).
  void RemoveListeners(const Object* owner, uint64_t tag = 0) {
    if (!owner) return;
    uint64_t oid = owner->InstanceId();
    for (size_t i = 0; i < listeners_.size();) {
      auto& l = listeners_[i];
      if (l->hasOwner && l->ownerId == oid && (tag == 0 || l->tag == tag)) {
        l->removed = true;
        listeners_.erase(listeners_.begin() + static_cast<long>(i));
      } else {
        ++i;
      }
    }
  }
  // Code-added listeners only; the scene's calls stay.
  void RemoveAllListeners() {
    for (auto& l : listeners_) l->removed = true;
    listeners_.clear();
  }
  size_t ListenerCount() const { return listeners_.size(); }
  size_t Count() const { return listeners_.size() + persistentCalls.size(); }

  void Invoke(Args... args) const {
    if (!persistentCalls.empty()) {
      auto calls = persistentCalls;
      for (auto& c : calls) {
        if constexpr (sizeof...(Args) == 1) {
          Variant v = ToVariant(args...);
          InvokePersistentCall(c, &v);
        } else {
          InvokePersistentCall(c, nullptr);
        }
      }
    }
    if (listeners_.empty()) return;
    auto snapshot = listeners_;
    for (auto& l : snapshot) {
      if (l->removed) continue;
      if (l->hasOwner) {
        auto o = l->owner.lock();
        if (!o || o->IsDestroyed()) continue;
      }
      l->fn(args...);
    }
  }
  void operator()(Args... args) const { Invoke(args...); }

  std::vector<PersistentCall> persistentCalls;

 private:
  struct Listener {
    ListenerId id = 0;
    Fn fn;
    std::weak_ptr<const Object> owner;
    uint64_t ownerId = 0;
    uint64_t tag = 0;
    bool hasOwner = false;
    bool removed = false;
  };
  template <class A>
  static Variant ToVariant(const A& a) {
    using T = std::remove_cvref_t<A>;
    if constexpr (std::is_constructible_v<Variant, T>)
      return Variant(a);
    else
      return Variant();
  }
  std::vector<std::shared_ptr<Listener>> listeners_;
};

template <class... Args>
struct FieldCodec<CallbackList<Args...>> {
  static bool Read(const Json& j, CallbackList<Args...>& out, ReadContext& ctx) {
    return ReadPersistentCalls(j, out.persistentCalls, ctx);
  }
  static Json Write(const CallbackList<Args...>& list, WriteContext& ctx) {
    return WritePersistentCalls(list.persistentCalls, ctx);
  }
  static void Copy(CallbackList<Args...>& dst, const CallbackList<Args...>& src, CopyContext& ctx) {
    CopyPersistentCalls(dst.persistentCalls, src.persistentCalls, ctx);
  }
};

}  // namespace engine
