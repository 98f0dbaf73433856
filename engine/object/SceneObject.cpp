/*
 * Builds scene nodes and keeps each node's transform in the first component slot, where it can be
 * swapped between a plain transform and a rectangle. Create links a node to its parent or scene,
 * then lays it out, and only then registers and activates it, so the World meets a node that is
 * already in place. Swapped-out transforms, active changes, attached components and destruction
 * are handed on to the World. Template nodes skip registration and activation.
 */
#include "engine/object/SceneObject.h"

#include "engine/base/Log.h"
#include "engine/base/Runtime.h"
#include "engine/object/Transform.h"
#include "engine/object/UIRect.h"
#include "engine/object/World.h"
#include "engine/object/Scene.h"

namespace engine {

// The transform must be the first component pushed: EnsureRect and DropRect replace components_[0]
// without looking for it.
SceneObject::SceneObject() {
  auto t = std::make_shared<Transform>();
  InitComponent<Transform>(t.get());
  t->owner_ = this;
  t->typeInfo_ = TypeInfoOf(typeid(Transform));
  transform_ = t.get();
  components_.push_back(std::move(t));
}

SceneObject::~SceneObject() = default;

SceneObject* SceneObject::Create(std::string_view name, Transform* parent, bool withRect) {
  auto o = std::make_shared<SceneObject>();
  o->name_ = std::string(name);
  if (withRect) o->EnsureRect();
  SceneObject* raw = o.get();
  World& world = World::Get();
  // A destroyed parent counts as none, so the object becomes a root of the active scene.
  if (parent && IsAlive(parent)) {
    SceneObject* p = parent->GetObject();
    raw->LinkParent(p);
    raw->scene_ = p->scene_;
    raw->isPrototype_ = p->isPrototype_;
    p->children_.push_back(std::move(o));
  } else {
    Scene* s = world.Links().ActiveScene();
    raw->scene_ = s;
    s->roots_.push_back(std::move(o));
  }
  raw->transform_->MarkWorldDirty();
  // The rectangle was made before the parent was linked, so its anchors are resolved again against
  // the parent's size.
  if (raw->transform_->isRect_) static_cast<UIRect*>(raw->transform_)->RefreshLayout();
  if (!raw->isPrototype_) {
    world.Register(raw);
    if (!world.Building()) world.ActivateTree(raw);
  }
  return raw;
}

void SceneObject::Retire(std::shared_ptr<Component> replaced) {
  if (!Runtime::HasCurrent()) return;
  if (World* world = Runtime::Current().FindService<World>()) world->RetireReplaced(std::move(replaced));
}

void SceneObject::LinkParent(SceneObject* parent) {
  parent_ = parent;
  transform_->hasParent_ = parent != nullptr;
}

UIRect* SceneObject::GetRect() const {
  return transform_->isRect_ ? static_cast<UIRect*>(transform_) : nullptr;
}

UIRect* SceneObject::EnsureRect() {
  if (transform_->isRect_) return static_cast<UIRect*>(transform_);
  auto r = std::make_shared<UIRect>();
  InitComponent<UIRect>(r.get());
  r->owner_ = this;
  r->typeInfo_ = TypeInfoOf(typeid(UIRect));
  r->created_ = transform_->created_;
  r->started_ = transform_->started_;
  r->RawSetLocal(transform_->localPosition_, transform_->localRotation_, transform_->localScale_);
  r->hasParent_ = transform_->hasParent_;
  transform_->MarkDestroyed();
  // The old transform is moved out before its slot is overwritten, which keeps it alive until
  // Retire takes it.
  std::shared_ptr<Component> replaced = std::move(components_[0]);
  components_[0] = r;
  transform_ = r.get();
  Retire(std::move(replaced));
  // A new transform starts out stale, so MarkWorldDirty would return at once and leave clean
  // children with old matrices.
  r->ForceWorldDirty();
  // Derives the anchored position from the copied local one first; otherwise Relayout would move
  // the rectangle to where its default anchors put it.
  r->UpdateFromLocalPosition();
  r->Relayout(true);
  return r.get();
}

Transform* SceneObject::DropRect() {
  if (!transform_->isRect_) return transform_;
  auto t = std::make_shared<Transform>();
  InitComponent<Transform>(t.get());
  t->owner_ = this;
  t->typeInfo_ = TypeInfoOf(typeid(Transform));
  t->created_ = transform_->created_;
  t->started_ = transform_->started_;
  t->RawSetLocal(transform_->localPosition_, transform_->localRotation_, transform_->localScale_);
  t->hasParent_ = transform_->hasParent_;
  transform_->MarkDestroyed();
  std::shared_ptr<Component> replaced = std::move(components_[0]);
  components_[0] = t;
  transform_ = t.get();
  Retire(std::move(replaced));
  t->ForceWorldDirty();
  return t.get();
}

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active || IsDestroyed()) return;
  activeSelf_ = active;
  if (!isPrototype_) World::Get().OnActiveChanged(this);
}

void SceneObject::Attach(std::shared_ptr<Component> c, const TypeInfo* type) {
  c->owner_ = this;
  // A null type leaves the component's own type info as it is.
  if (type) c->typeInfo_ = type;
  Component* raw = c.get();
  components_.push_back(std::move(c));
  if (!isPrototype_) World::Get().OnComponentAttached(raw);
}

void Destroy(Object* o) {
  if (o) World::Get().Destroy(o);
}
void Destroy(Object* o, float delay) {
  if (o) World::Get().DestroyAfter(o, delay);
}
void DestroyNow(Object* o) {
  if (o) World::Get().DestroyNow(o);
}

void KeepAcrossScenes(SceneObject* o) {
  if (!IsAlive(o)) return;
  SceneObject* root = o;
  while (root->Parent()) root = root->Parent();
  if (auto& keep = World::Get().Links().keepAcrossScenes) keep(root);
}

}  // namespace engine
