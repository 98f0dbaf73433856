/*
 * Keeps the live scene objects in frame order, drives component callbacks from creation to
 * destruction, and delays the release of what is destroyed. Activation walks a tree, parents
 * first; enabling a component queues it for RunFirstFrames, which marks it started and enters its
 * object into the step list that RunFrame and RunAfterFrame walk. Destroy only marks and queues;
 * FlushDestroys runs the callbacks and moves the results to the graveyard, which ReleaseGraveyard
 * empties. Objects that leave become null holes in both lists until Compact closes them.
 */
#include "engine/object/World.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/base/Runtime.h"
#include "engine/object/Transform.h"
#include "engine/object/Scene.h"

namespace engine {

World::World() = default;
World::~World() = default;

World& World::Get() { return *Runtime::Current().FindService<World>(); }

// Order numbers only rise, so appending keeps ordered_ sorted. The stored index lets
// RemoveFromList reach the slot without a search.
void World::Register(SceneObject* o) {
  o->order_ = nextOrder_++;
  o->listIndex_ = ordered_.size();
  ordered_.push_back(o);
}

// Slots are nulled, not erased, so a running step's index and the other objects' listIndex_ stay
// valid. A second call does nothing, because the index is then out of range.
void World::RemoveFromList(SceneObject* o) {
  if (o->listIndex_ < ordered_.size() && ordered_[o->listIndex_] == o) {
    ordered_[o->listIndex_] = nullptr;
    ++holes_;
    size_t k = FindInStepList(o->order_);
    // FindInStepList gives an insertion point, which may hold another object if this one never
    // joined.
    if (k < stepped_.size() && stepped_[k].object == o) {
      stepped_[k].object = nullptr;
      ++steppedHoles_;
    }
  }
  o->listIndex_ = static_cast<size_t>(-1);
}

size_t World::FindInStepList(uint64_t order) const {
  auto it = std::lower_bound(stepped_.begin(), stepped_.end(), order,
                             [](const Stepped& s, uint64_t key) { return s.order < key; });
  return static_cast<size_t>(it - stepped_.begin());
}

// Inserts in frame order, once per object: with orders 2, 5 and 9 listed, order 7 goes in at index
// 2. An object that has already left the world is refused.
void World::JoinStepList(SceneObject* o) {
  if (o->listIndex_ >= ordered_.size() || ordered_[o->listIndex_] != o) return;
  size_t k = FindInStepList(o->order_);
  if (k < stepped_.size() && stepped_[k].order == o->order_) return;
  stepped_.insert(stepped_.begin() + static_cast<std::ptrdiff_t>(k), Stepped{o->order_, o});
}

// Does nothing during a step, since RunStep walks stepped_ by index. Survivors slide down in order
// and get their new index: [A, null, B] becomes [A, B], and B's listIndex_ goes from 2 to 1.
void World::Compact() {
  if (iterating_) return;
  if (steppedHoles_ > 0) {
    std::erase_if(stepped_, [](const Stepped& s) { return s.object == nullptr; });
    steppedHoles_ = 0;
  }
  if (holes_ == 0) return;
  size_t w = 0;
  for (size_t r = 0; r < ordered_.size(); ++r) {
    if (!ordered_[r]) continue;
    ordered_[w] = ordered_[r];
    ordered_[w]->listIndex_ = w;
    ++w;
  }
  ordered_.resize(w);
  holes_ = 0;
}

size_t World::LiveObjectCount() const { return ordered_.size() - holes_; }

void World::QueueStart(Component* c) {
  if (c->started_ || c->queuedStart_) return;
  c->queuedStart_ = true;
  pendingStart_.emplace_back(c);
}

// The flag is set before the callback so that a nested call returns at once. OnEnabled may destroy
// the component, hence the check before queueing. A component that has already started is not
// queued again when re-enabled.
void World::EnableComponent(Component* c) {
  if (c->enabledCalled_) return;
  c->enabledCalled_ = true;
  c->OnEnabled();
  if (IsAlive(c)) QueueStart(c);
}

void World::DisableComponent(Component* c) {
  if (!c->enabledCalled_) return;
  c->enabledCalled_ = false;
  c->OnDisabled();
}

// While building or inactive, nothing runs here; SetActiveInHierarchy makes these calls later. The
// conditions are tested again after OnCreated because that callback may destroy or disable the
// component, or switch its object off.
void World::OnComponentAttached(Component* c) {
  SceneObject* o = c->owner_;
  if (building_ > 0 || !o->activeInHierarchy_) return;
  if (!c->created_) {
    c->created_ = true;
    c->OnCreated();
  }
  if (IsAlive(c) && c->enabled_ && o->activeInHierarchy_) EnableComponent(c);
}

void World::OnEnabledChanged(Component* c, bool enabled) {
  SceneObject* o = c->owner_;
  if (!o || !o->activeInHierarchy_ || !c->created_ || building_ > 0) return;
  if (enabled)
    EnableComponent(c);
  else
    DisableComponent(c);
}

void World::ActivateTree(SceneObject* root) {
  bool parentActive = !root->parent_ || root->parent_->activeInHierarchy_;
  if (parentActive && root->activeSelf_ && !root->activeInHierarchy_) SetActiveInHierarchy(root, true);
}

void World::OnActiveChanged(SceneObject* o) {
  if (building_ > 0) return;
  bool should = o->activeSelf_ && !o->IsDestroyed() && (!o->parent_ || o->parent_->activeInHierarchy_);
  if (should != o->activeInHierarchy_) SetActiveInHierarchy(o, should);
}

// Loops go by index because callbacks may add components. After each callback the object's state
// is compared with the one being applied; if it was flipped, a nested call has already dealt with
// the rest, so this one stops. Prototypes get no callbacks from here.
void World::SetActiveInHierarchy(SceneObject* o, bool active) {
  if (o->isPrototype_) return;
  o->activeInHierarchy_ = active;
  if (active) {
    // OnCreated of every component first, then OnEnabled, as an object comes to life.
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      // created_ is not reset on deactivation, so switching an object off and on repeats OnEnabled
      // but not OnCreated.
      if (c->IsDestroyed() || c->created_) continue;
      c->created_ = true;
      c->OnCreated();
      if (!o->activeInHierarchy_) return;  // the callback switched it off again
    }
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      if (c->IsDestroyed() || !c->enabled_ || !c->created_) continue;
      EnableComponent(c);
      if (!o->activeInHierarchy_) return;
    }
  } else {
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      DisableComponent(c);
      // The hooks run for each component, even one that was disabled and so got no OnDisabled.
      for (auto& h : deactivateHooks_) h(c);
      if (o->activeInHierarchy_) return;  // switched on again meanwhile
    }
  }
  for (size_t i = 0; i < o->children_.size(); ++i) {
    SceneObject* ch = o->children_[i].get();
    if (ch->IsDestroyed()) continue;
    // A child switched off itself stays off under an active parent: should is false, equal to its
    // current state, and its subtree is skipped.
    bool should = active && ch->activeSelf_;
    if (ch->activeInHierarchy_ != should) SetActiveInHierarchy(ch, should);
    if (o->activeInHierarchy_ != active) return;
  }
}

void World::RunFirstFrames() {
  // Components that join while first frames run start in the same pass.
  for (size_t i = 0; i < pendingStart_.size(); ++i) {
    Component* c = pendingStart_[i].Get();
    if (!c) continue;
    // Cleared before the tests below, so a component skipped as disabled or inactive can be queued
    // again when it is next enabled.
    c->queuedStart_ = false;
    if (c->started_ || !c->enabled_ || !c->owner_->activeInHierarchy_) continue;
    c->started_ = true;
    // The flags are read before OnFirstFrame, so they must be set by then for the object to join
    // here.
    if (c->frameFlags_ & (Component::kWantsFrame | Component::kWantsAfterFrame)) JoinStepList(c->owner_);
    c->OnFirstFrame();
  }
  pendingStart_.clear();
}

// One per-frame step over the objects present when it starts, in frame order; only objects with a
// started component that has frame work can have anything to run.
template <void (Component::*Step)()>
void World::RunStep(uint8_t flag) {
  // Holds Compact off, so entries do not move under the loop. The count is fixed below, while
  // holes made by handlers are skipped as null.
  iterating_ = true;
  size_t n = stepped_.size();
  for (size_t i = 0; i < n; ++i) {
    SceneObject* o = stepped_[i].object;
    if (!o || !o->activeInHierarchy_ || o->IsDestroyed()) continue;
    for (size_t k = 0; k < o->components_.size(); ++k) {
      Component* c = o->components_[k].get();
      if ((c->frameFlags_ & flag) && c->started_ && c->enabled_ && !c->IsDestroyed()) {
        (c->*Step)();
        if (!o->activeInHierarchy_) break;
      }
    }
  }
  iterating_ = false;
}

void World::RunFrame() { RunStep<&Component::OnFrame>(Component::kWantsFrame); }
void World::RunAfterFrame() { RunStep<&Component::OnAfterFrame>(Component::kWantsAfterFrame); }

void World::MarkDestroyed(Component* c) {
  if (c->IsDestroyed()) return;
  c->MarkDestroyed();
  for (auto& h : markHooks_) h(c);
}

// The whole tree is marked before any destruction callback runs, so a callback already sees all of
// it as destroyed.
void World::MarkTreeDestroyed(SceneObject* o) {
  o->MarkDestroyed();
  for (size_t i = 0; i < o->components_.size(); ++i) MarkDestroyed(o->components_[i].get());
  for (size_t i = 0; i < o->children_.size(); ++i) MarkTreeDestroyed(o->children_[i].get());
}

void World::Destroy(Object* o) {
  if (!o || o->IsDestroyed()) return;
  if (auto* so = dynamic_cast<SceneObject*>(o)) {
    MarkTreeDestroyed(so);
  } else if (auto* c = dynamic_cast<Component*>(o)) {
    if (dynamic_cast<Transform*>(c)) {
      Log::Error("Destroy: a transform cannot be destroyed; destroy its object instead");
      return;
    }
    MarkDestroyed(c);
  } else {
    o->MarkDestroyed();
  }
  // The queue shares ownership until the flush. Only the root of a tree is queued; its children
  // are reached through it.
  destroyQueue_.push_back(o->shared_from_this());
}

void World::DestroyAfter(Object* o, float delay) {
  if (!o || o->IsDestroyed()) return;
  if (delay <= 0) {
    Destroy(o);
    return;
  }
  // A weak reference, so a pending delay neither keeps the object alive nor touches it once it is
  // gone.
  std::weak_ptr<Object> w = o->weak_from_this();
  if (!links_.runLater) return;
  links_.runLater(delay, [w] {
    if (auto s = w.lock()) World::Get().Destroy(s.get());
  });
}

// Order matters: OnDisabled, deactivate hooks, OnDestroyed, destroy hooks. Components that never
// got OnCreated skip both callbacks but still pass through the hooks.
void World::RunComponentDestroy(Component* c) {
  if (c->finalized_) return;
  c->finalized_ = true;
  SceneObject* o = c->owner_;
  if (c->created_ && o && o->activeInHierarchy_) DisableComponent(c);
  for (auto& h : deactivateHooks_) h(c);
  if (c->created_) c->OnDestroyed();
  for (auto& h : destroyHooks_) h(c);
}

void World::RunDestroyCallbacks(SceneObject* o) {
  if (o->finalized_) return;
  o->finalized_ = true;
  for (size_t i = 0; i < o->components_.size(); ++i) RunComponentDestroy(o->components_[i].get());
  for (size_t i = 0; i < o->children_.size(); ++i) RunDestroyCallbacks(o->children_[i].get());
  // Cleared only after the components are done, because RunComponentDestroy reads it to decide
  // whether OnDisabled is due.
  o->activeInHierarchy_ = false;
  RemoveFromList(o);
}

void World::DetachObject(SceneObject* o) {
  // The list erased from below may hold the last other reference, so this one keeps the object
  // alive until the graveyard takes it.
  std::shared_ptr<SceneObject> keep = std::static_pointer_cast<SceneObject>(o->shared_from_this());
  auto removeFrom = [&](std::vector<std::shared_ptr<SceneObject>>& v) {
    auto it = std::find(v.begin(), v.end(), keep);
    if (it != v.end()) v.erase(it);
  };
  if (o->parent_)
    removeFrom(o->parent_->children_);
  else if (o->scene_)
    removeFrom(o->scene_->roots_);
  o->LinkParent(nullptr);
  graveyard_.push_back(keep);
}

void World::DetachComponent(Component* c) {
  SceneObject* o = c->owner_;
  if (!o) return;
  for (auto it = o->components_.begin(); it != o->components_.end(); ++it) {
    if (it->get() == c) {
      graveyard_.push_back(*it);
      o->components_.erase(it);
      return;
    }
  }
}

void World::FlushDestroys() {
  // Callbacks may destroy more: loop until nothing is left.
  size_t guard = 0;
  while (!destroyQueue_.empty() && guard++ < 1000) {
    // The batch is moved out so that a Destroy made by a callback lands in a fresh queue, handled
    // in the next round. The guard ends the loop after 1000 rounds.
    auto batch = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& obj : batch) {
      if (auto* so = dynamic_cast<SceneObject*>(obj.get())) {
        // Already finalized through a parent earlier in the batch, or by DestroyNow.
        if (so->finalized_) continue;
        RunDestroyCallbacks(so);
        DetachObject(so);
      } else if (auto* c = dynamic_cast<Component*>(obj.get())) {
        // Its object may have gone in the same batch.
        bool present = false;
        if (c->owner_)
          for (auto& x : c->owner_->components_) present = present || x.get() == c;
        if (!present || c->finalized_) continue;
        RunComponentDestroy(c);
        DetachComponent(c);
      }
    }
  }
  Compact();
}

void World::DestroyNow(Object* o) {
  if (!o) return;
  if (auto* so = dynamic_cast<SceneObject*>(o)) {
    // Tests finalized_ rather than IsDestroyed, so an object already queued by Destroy can still
    // be finished now; the flush then skips its entry.
    if (so->finalized_) return;
    MarkTreeDestroyed(so);
    RunDestroyCallbacks(so);
    DetachObject(so);
  } else if (auto* c = dynamic_cast<Component*>(o)) {
    if (dynamic_cast<Transform*>(c)) {
      Log::Error("DestroyNow: a transform cannot be destroyed; destroy its object instead");
      return;
    }
    bool present = false;
    if (c->owner_)
      for (auto& x : c->owner_->components_) present = present || x.get() == c;
    if (!present) return;
    MarkDestroyed(c);
    RunComponentDestroy(c);
    DetachComponent(c);
  }
}

// Runs the destroy hooks alone: no OnDisabled, OnDestroyed or deactivate hooks, since the
// component is being replaced.
void World::RetireReplaced(std::shared_ptr<Component> c) {
  if (!c) return;
  for (auto& h : destroyHooks_) h(c.get());
  graveyard_.push_back(std::move(c));
}

void World::ReleaseGraveyard() {
  // Released objects may release more (their children); keep going until empty.
  while (!graveyard_.empty()) {
    // Moved out first, because destructors run by clear() may add to graveyard_.
    auto g = std::move(graveyard_);
    graveyard_.clear();
    g.clear();
  }
  Compact();
}

}  // namespace engine
