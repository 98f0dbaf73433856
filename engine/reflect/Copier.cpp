/*
 * Clones an object tree in two phases. MakeTree builds the objects with unfilled components and
 * enters each source and its clone in the context's map; Copy then attaches the root, places the
 * transforms and copies the fields. Fields come last because references are remapped through that
 * map, which has to be complete by then: a reference inside the tree moves to the clone, one to an
 * object outside keeps its target. Activation waits until the build has ended.
 */
#include <vector>

#include "engine/base/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/object/UIRect.h"
#include "engine/object/World.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/object/Scene.h"

namespace engine {

// Deep copies of object trees through the type registry's fields.
class ObjectCopier {
 public:
  static SceneObject* Copy(const SceneObject* source, Transform* parent, CopyContext& ctx);

 private:
  // A source object and its clone, listed parents before children. The pointers don't own; the
  // tree under the root keeps the clones alive.
  struct Pair {
    const SceneObject* src;
    SceneObject* dst;
  };
  static std::shared_ptr<SceneObject> MakeTree(const SceneObject* src, std::vector<Pair>& pairs, CopyContext& ctx);
};

std::shared_ptr<SceneObject> ObjectCopier::MakeTree(const SceneObject* src, std::vector<Pair>& pairs,
                                                    CopyContext& ctx) {
  auto o = std::make_shared<SceneObject>();
  o->name_ = src->name_;
  o->tag_ = src->tag_;
  o->layer_ = src->layer_;
  o->activeSelf_ = src->activeSelf_;
  // Done before the transform is mapped, so the map holds the one the clone ends up with.
  if (src->transform_->isRect_) o->EnsureRect();
  ctx.map[src] = o.get();
  ctx.map[src->transform_] = o->transform_;
  pairs.push_back({src, o.get()});
  for (auto& c : src->components_) {
    // The clone already has its own transform, mapped above.
    if (c.get() == src->transform_ || c->IsDestroyed()) continue;
    const TypeInfo* t = c->GetTypeInfo();
    if (!t || !t->createComponent) {
      Log::Error("CreateCopy: a component of \"" + src->name_ + "\" has no registered type and is left out");
      continue;
    }
    auto nc = t->createComponent();
    ctx.map[c.get()] = nc.get();
    nc->owner_ = o.get();
    nc->typeInfo_ = t;
    o->components_.push_back(std::move(nc));
  }
  for (auto& ch : src->children_) {
    if (ch->IsDestroyed()) continue;
    auto nch = MakeTree(ch.get(), pairs, ctx);
    nch->LinkParent(o.get());
    o->children_.push_back(nch);
  }
  return o;
}

SceneObject* ObjectCopier::Copy(const SceneObject* source, Transform* parent, CopyContext& ctx) {
  World& world = World::Get();
  std::vector<Pair> pairs;
  auto root = MakeTree(source, pairs, ctx);
  SceneObject* rootRaw = root.get();
  rootRaw->name_ += "(Clone)";
  // A parent no longer alive counts as none, so the clone becomes a root of the active scene.
  if (parent && !IsAlive(parent)) parent = nullptr;
  Scene* scene = parent ? parent->GetObject()->scene_ : World::Get().Links().ActiveScene();
  world.BeginBuild();
  // Into the tree first, so rectangles lay out in their new parent.
  if (parent) {
    rootRaw->LinkParent(parent->GetObject());
    parent->GetObject()->children_.push_back(root);
  } else {
    scene->roots_.push_back(root);
  }
  for (auto& p : pairs) {
    p.dst->scene_ = scene;
    world.Register(p.dst);
  }
  for (auto& p : pairs) {
    // Placement: the source's local values under the new parent.
    Transform* st = p.src->transform_;
    Transform* dt = p.dst->transform_;
    dt->localPosition_ = st->localPosition_;
    dt->localRotation_ = st->localRotation_;
    dt->localScale_ = st->localScale_;
    if (st->isRect_) {
      auto* sr = static_cast<UIRect*>(st);
      auto* dr = static_cast<UIRect*>(dt);
      dr->anchorMin_ = sr->anchorMin_;
      dr->anchorMax_ = sr->anchorMax_;
      dr->pivot_ = sr->pivot_;
      dr->anchoredPosition_ = sr->anchoredPosition_;
      dr->sizeDelta_ = sr->sizeDelta_;
    }
    dt->ForceWorldDirty();
  }
  // A separate pass, so each layout sees the whole tree's placement values already set, and
  // parents are laid out before their children.
  for (auto& p : pairs) {
    if (p.dst->transform_->isRect_) static_cast<UIRect*>(p.dst->transform_)->Relayout(true);
    // Slot 0 is the clone's transform. The skips below must match MakeTree's, or the slots drift:
    // for a source with transform, destroyed, X, Y, the clone holds X in slot 1 and Y in slot 2.
    size_t di = 1;
    for (auto& c : p.src->components_) {
      if (c.get() == p.src->transform_ || c->IsDestroyed()) continue;
      const TypeInfo* t = c->GetTypeInfo();
      if (!t || !t->createComponent) continue;
      Component* dc = p.dst->components_[di++].get();
      dc->enabled_ = c->enabled_;
      for (const FieldInfo* f : t->AllFields()) f->copy(static_cast<void*>(dc), static_cast<const void*>(c.get()), ctx);
    }
  }
  world.EndBuild();
  world.ActivateTree(rootRaw);
  return rootRaw;
}

SceneObject* CreateCopy(const SceneObject* source, Transform* parent) {
  if (!source || (source->IsDestroyed())) {
    Log::Error("CreateCopy: the source is absent");
    return nullptr;
  }
  CopyContext ctx;
  return ObjectCopier::Copy(source, parent, ctx);
}

// Copies the whole tree of the component's object, then looks up the component's counterpart in
// the map. The result is null when MakeTree left that component out for want of a registered type.
Component* CreateCopyOfComponent(const Component* sourceComponent, Transform* parent) {
  if (!sourceComponent || sourceComponent->IsDestroyed() || !sourceComponent->GetObject()) {
    Log::Error("CreateCopy: the source is absent");
    return nullptr;
  }
  CopyContext ctx;
  ObjectCopier::Copy(sourceComponent->GetObject(), parent, ctx);
  auto it = ctx.map.find(sourceComponent);
  return it == ctx.map.end() ? nullptr : dynamic_cast<Component*>(it->second);
}

}  // namespace engine
