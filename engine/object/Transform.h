#pragma once
#include <string_view>

#include "engine/base/Math.h"
#include "engine/object/Component.h"

namespace engine {

class SceneObject;
class UIRect;

// Position, rotation and scale of an object relative to its parent, and the hierarchy around it.
class Transform : public Component {
 public:
  Transform();
  bool CanBeDisabled() const override { return false; }

  // Local placement.
  Vec3 LocalPosition() const { return localPosition_; }
  // Inline for the common write (a plain transform whose world matrix is already stale); the rest
  // goes out of line.
  void SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    if (isRect_ || !worldDirty_) LocalPositionChanged();
  }
  Quat LocalRotation() const { return localRotation_; }
  void SetLocalRotation(Quat q);
  Vec3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalEulerAngles(Vec3 e) { SetLocalRotation(Quat::Euler(e)); }
  Vec3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vec3 s);

  // World placement.
  Vec3 Position() const;
  // A root's world position is its local one.
  void SetPosition(Vec3 p) {
    if (hasParent_)
      SetPositionUnderParent(p);
    else
      SetLocalPosition(p);
  }
  Quat Rotation() const;
  void SetRotation(Quat q);
  Vec3 EulerAngles() const { return Rotation().EulerAngles(); }
  void SetEulerAngles(Vec3 e) { SetRotation(Quat::Euler(e)); }
  Vec3 LossyScale() const;
  Vec3 Right() const { return Rotation() * Vec3::Right(); }
  Vec3 Up() const { return Rotation() * Vec3::Up(); }
  Vec3 Forward() const { return Rotation() * Vec3::Forward(); }
  void SetRight(Vec3 dir);
  void SetUp(Vec3 dir);
  // Turns the forward axis at a point, keeping up as close to worldUp as it can.
  void LookAt(Vec3 worldPoint, Vec3 worldUp = Vec3::Up());
  void Translate(Vec3 delta, bool worldSpace = false);
  void Rotate(Vec3 eulerDegrees, bool worldSpace = false);

  const Mat4& LocalToWorld() const;
  Vec3 TransformPoint(Vec3 p) const;
  Vec3 TransformDirection(Vec3 d) const;
  Vec3 TransformVector(Vec3 v) const;
  // Stay finite when a scale axis is 0: that axis reads as 0.
  Vec3 InverseTransformPoint(Vec3 p) const;
  Vec3 InverseTransformDirection(Vec3 d) const;
  Vec3 InverseTransformVector(Vec3 v) const;

  // Hierarchy.
  Transform* Parent() const;
  // Whether the object sits under another, without reaching the object.
  bool HasParent() const { return hasParent_; }
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int ChildCount() const;
  Transform* GetChild(int index) const;
  // A child by name, or by a path of names separated by "/".
  Transform* Find(std::string_view path) const;
  Transform* Root() const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  bool IsChildOf(const Transform* other) const;
  bool IsRect() const { return isRect_; }
  UIRect* AsRect();

 protected:
  friend class SceneObject;
  friend class World;
  friend class UIRect;
  friend class SceneReader;
  friend class ObjectCopier;

  // Marks the cached world matrix of this node and its subtree stale.
  void MarkWorldDirty();
  // The same when the subtree may hold clean nodes (after a move or a swap of the transform).
  void ForceWorldDirty();
  // Called on rectangles when the parent's rectangle may have changed.
  virtual void OnParentLayoutChanged() {}
  void RawSetLocal(Vec3 p, Quat r, Vec3 s);

  // What a position write reads sits together in 16 aligned bytes, so in one cache line.
  alignas(16) Vec3 localPosition_{};
  bool isRect_ = false;
  bool hasParent_ = false;  // kept by SceneObject with its parent link

 private:
  mutable bool worldDirty_ = true;

 protected:
  Quat localRotation_{};
  Vec3 localScale_{1, 1, 1};

 private:
  void LocalPositionChanged();
  void SetPositionUnderParent(Vec3 p);

  mutable Mat4 localToWorld_{};
};

}  // namespace engine
