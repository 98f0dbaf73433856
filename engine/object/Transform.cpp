/*
 * Keeps local position, rotation and scale as the source of truth and derives world placement from
 * the parent chain. Writes mark the cached matrix of the node and its subtree stale, and
 * LocalToWorld rebuilds it on the next read. World rotation, world scale and the inverse
 * transforms walk the chain on each call instead of using that cache. World setters convert to
 * local values and go through the local setters, which also keep a rectangle's anchored position
 * in step. SetParent moves ownership between child and root lists and then repairs placement,
 * layout and active state.
 */
#include "engine/object/Transform.h"

#include <algorithm>
#include <vector>

#include "engine/base/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/object/TransformMoves.h"
#include "engine/object/UIRect.h"
#include "engine/object/World.h"
#include "engine/object/Scene.h"

namespace engine {
namespace {

uint64_t moveCount = 0;

// A zero divisor gives 0 instead of infinity, which keeps inverses finite under a flattened axis.
float SafeDiv(float a, float b) { return b == 0 ? 0 : a / b; }
Vec3 SafeDiv(Vec3 a, Vec3 b) { return {SafeDiv(a.x, b.x), SafeDiv(a.y, b.y), SafeDiv(a.z, b.z)}; }

// Root first.
void Chain(const Transform* t, std::vector<const Transform*>& out) {
  // Callers pass a thread-local vector, so clearing it reuses its storage from call to call.
  out.clear();
  for (const Transform* p = t; p; p = p->Parent()) out.push_back(p);
  std::reverse(out.begin(), out.end());
}

}  // namespace

uint64_t TransformMoveCount() { return moveCount; }

Transform::Transform() { ++moveCount; }

void Transform::RawSetLocal(Vec3 p, Quat r, Vec3 s) {
  localPosition_ = p;
  localRotation_ = r;
  localScale_ = s;
}

void Transform::MarkWorldDirty() {
  // A stale node's subtree is stale already: a clean child always has a clean parent.
  if (worldDirty_) return;
  worldDirty_ = true;
  ++moveCount;
  if (!owner_) return;
  for (auto& ch : owner_->children_) ch->transform_->MarkWorldDirty();
}

void Transform::ForceWorldDirty() {
  // Clearing the flag first gets past the early return in MarkWorldDirty, so the direct children
  // are visited even if this node was already stale.
  worldDirty_ = false;
  MarkWorldDirty();
}

void Transform::LocalPositionChanged() {
  // A rectangle's anchored position must follow, or its next layout would put the old place back.
  if (isRect_) static_cast<UIRect*>(this)->UpdateFromLocalPosition();
  MarkWorldDirty();
}

void Transform::SetLocalRotation(Quat q) {
  localRotation_ = q.Normalized();
  MarkWorldDirty();
}

void Transform::SetLocalScale(Vec3 s) {
  localScale_ = s;
  MarkWorldDirty();
}

const Mat4& Transform::LocalToWorld() const {
  if (worldDirty_) {
    Mat4 local = Mat4::TRS(localPosition_, localRotation_, localScale_);
    Transform* p = Parent();
    // Reading the parent's matrix cleans the parent first, which upholds the rule that a clean
    // child has a clean parent.
    localToWorld_ = p ? p->LocalToWorld() * local : local;
    worldDirty_ = false;
  }
  return localToWorld_;
}

Vec3 Transform::Position() const { return LocalToWorld().Translation(); }

void Transform::SetPositionUnderParent(Vec3 p) {
  Transform* parent = Parent();
  SetLocalPosition(parent ? parent->InverseTransformPoint(p) : p);
}

Quat Transform::Rotation() const {
  Quat q = localRotation_;
  // Each ancestor multiplies from the left, so the outermost rotation is applied last.
  for (Transform* p = Parent(); p; p = p->Parent()) q = p->localRotation_ * q;
  return q;
}

void Transform::SetRotation(Quat q) {
  Transform* parent = Parent();
  // World rotation is parent * local, so the local part is inverse(parent) * world.
  SetLocalRotation(parent ? Quat::Inverse(parent->Rotation()) * q : q);
}

Vec3 Transform::LossyScale() const {
  Vec3 s = localScale_;
  // A plain product per axis that ignores rotation between levels: x scales of 2 and 3 give 6,
  // even if the child is turned.
  for (Transform* p = Parent(); p; p = p->Parent()) s = s * p->localScale_;
  return s;
}

void Transform::SetRight(Vec3 dir) { SetRotation(Quat::FromTo(Vec3::Right(), dir)); }
void Transform::SetUp(Vec3 dir) { SetRotation(Quat::FromTo(Vec3::Up(), dir)); }

void Transform::LookAt(Vec3 worldPoint, Vec3 worldUp) {
  Vec3 f = (worldPoint - Position()).Normalized();
  // A point at the transform's own position gives no direction, so the rotation stays.
  if (f.SqrLength() == 0) return;
  Vec3 r = Vec3::Cross(worldUp, f).Normalized();
  // worldUp is parallel to the view direction or zero, so it can't fix the roll; the shortest turn
  // from the forward axis is used.
  if (r.SqrLength() == 0) {
    SetRotation(Quat::FromTo(Vec3::Forward(), f));
    return;
  }
  Vec3 u = Vec3::Cross(f, r);
  // Rotation whose columns are r, u, f.
  float m00 = r.x, m01 = u.x, m02 = f.x;
  float m10 = r.y, m11 = u.y, m12 = f.y;
  float m20 = r.z, m21 = u.z, m22 = f.z;
  Quat q;
  float tr = m00 + m11 + m22;
  // Each branch solves first for a quaternion component that is well away from zero, with s four
  // times that component, so the divisions stay stable. Looking straight back with up (0,1,0)
  // gives m00 = -1, m11 = 1, m22 = -1: the trace is -1, the third branch runs with s = 4, and the
  // result is y = 1 with the rest 0.
  if (tr > 0) {
    float s = std::sqrt(tr + 1.0f) * 2;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  SetRotation(q.Normalized());
}

// A local delta is turned by the world rotation but not scaled, so its length is in world units.
void Transform::Translate(Vec3 delta, bool worldSpace) {
  if (worldSpace)
    SetPosition(Position() + delta);
  else
    SetPosition(Position() + TransformDirection(delta));
}

// A world turn multiplies from the left, about the world axes; a local one from the right, about
// the object's own axes.
void Transform::Rotate(Vec3 e, bool worldSpace) {
  Quat q = Quat::Euler(e);
  if (worldSpace)
    SetRotation(q * Rotation());
  else
    SetLocalRotation(localRotation_ * q);
}

Vec3 Transform::TransformPoint(Vec3 p) const { return LocalToWorld().MultiplyPoint(p); }
Vec3 Transform::TransformDirection(Vec3 d) const { return Rotation() * d; }
Vec3 Transform::TransformVector(Vec3 v) const { return LocalToWorld().MultiplyVector(v); }

Vec3 Transform::InverseTransformPoint(Vec3 p) const {
  thread_local std::vector<const Transform*> chain;
  Chain(this, chain);
  // Peels off one level at a time from the root down, undoing translation, then rotation, then
  // scale. With position x = 1, scale 2 and no rotation, a world x of 5 becomes (5 - 1) / 2 = 2.
  for (const Transform* t : chain) p = SafeDiv(Quat::Inverse(t->localRotation_) * (p - t->localPosition_), t->localScale_);
  return p;
}

Vec3 Transform::InverseTransformDirection(Vec3 d) const { return Quat::Inverse(Rotation()) * d; }

Vec3 Transform::InverseTransformVector(Vec3 v) const {
  thread_local std::vector<const Transform*> chain;
  Chain(this, chain);
  for (const Transform* t : chain) v = SafeDiv(Quat::Inverse(t->localRotation_) * v, t->localScale_);
  return v;
}

Transform* Transform::Parent() const {
  return owner_ && owner_->parent_ ? owner_->parent_->transform_ : nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  SceneObject* self = owner_;
  if (!self || self->IsDestroyed()) return;
  // A destroyed parent is treated as none, which makes the object a root.
  if (newParent && !IsAlive(newParent)) newParent = nullptr;
  SceneObject* np = newParent ? newParent->owner_ : nullptr;
  if (np == self->parent_) return;  // same parent: keeps its index
  if (np && (np == self || newParent->IsChildOf(this))) {
    Log::Error("SetParent: \"" + self->Name() + "\" cannot go under itself or one of its children");
    return;
  }
  Vec3 wp{}, ws{};
  Quat wr{};
  // World placement has to be read while the old parent is still linked.
  if (worldPositionStays) {
    wp = Position();
    wr = Rotation();
    ws = LossyScale();
  }
  // The list being edited may hold the last owning reference, so this one keeps the object alive
  // between the two lists.
  std::shared_ptr<SceneObject> keep = std::static_pointer_cast<SceneObject>(self->shared_from_this());
  auto removeFrom = [&](std::vector<std::shared_ptr<SceneObject>>& v) {
    auto it = std::find(v.begin(), v.end(), keep);
    if (it != v.end()) v.erase(it);
  };
  if (self->parent_)
    removeFrom(self->parent_->children_);
  else if (self->scene_)
    removeFrom(self->scene_->roots_);
  // An object without a new parent stays in its own scene and joins that scene's roots.
  Scene* newScene = np ? np->scene_ : self->scene_;
  self->LinkParent(np);
  if (np)
    np->children_.push_back(keep);
  else if (newScene)
    newScene->roots_.push_back(keep);
  if (newScene != self->scene_) {
    std::vector<SceneObject*> stack{self};
    while (!stack.empty()) {
      SceneObject* o = stack.back();
      stack.pop_back();
      o->scene_ = newScene;
      for (auto& c : o->children_) stack.push_back(c.get());
    }
  }
  ForceWorldDirty();
  if (worldPositionStays) {
    Transform* p = Parent();
    localRotation_ = p ? (Quat::Inverse(p->Rotation()) * wr).Normalized() : wr;
    // A world scale of 6 under a parent scale of 2 becomes 3; an axis the parent flattens to 0
    // becomes 0 and loses its world scale.
    localScale_ = p ? SafeDiv(ws, p->LossyScale()) : ws;
    localPosition_ = p ? p->InverseTransformPoint(wp) : wp;
    MarkWorldDirty();
    if (isRect_) {
      // The anchored position is recomputed against the new parent before the layout, which would
      // otherwise apply the old one and shift the rectangle.
      static_cast<UIRect*>(this)->UpdateFromLocalPosition();
      static_cast<UIRect*>(this)->RefreshLayout();
    }
  } else if (isRect_) {
    // Here the anchored position is what stays, and the local position is recomputed from it under
    // the new parent.
    static_cast<UIRect*>(this)->RefreshLayout();
  }
  // Active state in the hierarchy depends on the ancestors, which have just changed.
  if (!self->isPrototype_) World::Get().OnActiveChanged(self);
}

int Transform::ChildCount() const { return owner_ ? static_cast<int>(owner_->children_.size()) : 0; }

Transform* Transform::GetChild(int index) const {
  if (!owner_ || index < 0 || index >= ChildCount()) return nullptr;
  return owner_->children_[static_cast<size_t>(index)]->transform_;
}

// Walks the path one name at a time and takes the first live child that matches, without going
// back to try a later one of the same name. Empty parts stay where they are, so "a//b" finds the
// same as "a/b". An empty path finds nothing, while "/" gives this transform.
Transform* Transform::Find(std::string_view path) const {
  const Transform* cur = this;
  size_t start = 0;
  while (cur) {
    size_t slash = path.find('/', start);
    std::string_view part = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    const Transform* next = nullptr;
    if (part.empty()) {
      next = cur;
    } else {
      for (auto& ch : cur->owner_->children_)
        if (!ch->IsDestroyed() && ch->name_ == part) {
          next = ch->transform_;
          break;
        }
    }
    cur = next;
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return const_cast<Transform*>(cur == this && path.empty() ? nullptr : cur);
}

Transform* Transform::Root() const {
  const Transform* t = this;
  while (t->Parent()) t = t->Parent();
  return const_cast<Transform*>(t);
}

namespace {
// Gives the list that owns the object, writable so that siblings can be reordered, or null when it
// has neither parent nor scene.
std::vector<std::shared_ptr<SceneObject>>* Siblings(SceneObject* o) {
  if (o->Parent()) return const_cast<std::vector<std::shared_ptr<SceneObject>>*>(&o->Parent()->Children());
  if (o->GetScene()) return const_cast<std::vector<std::shared_ptr<SceneObject>>*>(&o->GetScene()->Roots());
  return nullptr;
}
}  // namespace

int Transform::SiblingIndex() const {
  auto* v = owner_ ? Siblings(owner_) : nullptr;
  if (!v) return 0;
  for (size_t i = 0; i < v->size(); ++i)
    if ((*v)[i].get() == owner_) return static_cast<int>(i);
  return 0;
}

void Transform::SetSiblingIndex(int index) {
  auto* v = owner_ ? Siblings(owner_) : nullptr;
  if (!v) return;
  int cur = SiblingIndex();
  int n = static_cast<int>(v->size());
  // The index is the final place, counted after removal: moving A to 2 in A, B, C gives B, C, A.
  // Values out of range go to the nearest end.
  index = std::clamp(index, 0, n - 1);
  if (index == cur) return;
  auto keep = (*v)[static_cast<size_t>(cur)];
  v->erase(v->begin() + cur);
  v->insert(v->begin() + index, keep);
}

void Transform::SetAsLastSibling() {
  auto* v = owner_ ? Siblings(owner_) : nullptr;
  if (v) SetSiblingIndex(static_cast<int>(v->size()) - 1);
}

// Starts at the transform itself, so a transform counts as its own child here.
bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->Parent())
    if (t == other) return true;
  return false;
}

UIRect* Transform::AsRect() { return isRect_ ? static_cast<UIRect*>(this) : nullptr; }

}  // namespace engine
