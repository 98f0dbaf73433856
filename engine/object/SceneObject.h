#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/object/Ref.h"

namespace engine {

class Transform;
class UIRect;
class Scene;
struct TypeInfo;

// A node of a scene: a name, an active flag, a layer, a transform and components.
// Owned by its parent, or by its scene when it is a root.
class SceneObject : public Object {
 public:
  SceneObject();
  ~SceneObject() override;

  // A new active object under parent (or a root of the active scene), created at once.
  static SceneObject* Create(std::string_view name, Transform* parent = nullptr, bool withRect = false);

  const std::string& Name() const { return name_; }
  void SetName(std::string_view name) { name_ = std::string(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string_view tag) { tag_ = std::string(tag); }
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  Transform* GetTransform() const { return transform_; }
  // The rectangle when this is a UI object, else none.
  UIRect* GetRect() const;
  // Turns the transform into a rectangle, keeping the local placement.
  UIRect* EnsureRect();
  // The rectangle becomes a plain transform in place, keeping the local placement it has now.
  Transform* DropRect();

  Scene* GetScene() const { return scene_; }
  SceneObject* Parent() const { return parent_; }
  // Part of a loaded template: never runs, and is never destroyed through the world.
  bool IsTemplatePart() const { return isPrototype_; }
  const std::vector<std::shared_ptr<SceneObject>>& Children() const { return children_; }
  const std::vector<std::shared_ptr<Component>>& Components() const { return components_; }

  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (!c->IsDestroyed())
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (!c->IsDestroyed())
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // Depth first, self first; inactive objects only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto& ch : children_) {
      if (ch->IsDestroyed()) continue;
      if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  // Self first, then each ancestor.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const {
    for (const SceneObject* o = this; o; o = o->parent_) {
      if (o->IsDestroyed()) continue;
      if (!includeInactive && !o->activeInHierarchy_) continue;
      if (auto* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
  }

  template <class T>
  T* AddComponent() {
    auto c = std::make_shared<T>();
    InitComponent<T>(c.get());
    T* raw = c.get();
    Attach(std::move(c), TypeInfoOf(typeid(T)));
    return raw;
  }
  template <class T>
  T* GetOrAddComponent() {
    if (auto* t = GetComponent<T>()) return t;
    return AddComponent<T>();
  }

  // By registered type name, exactly; subclasses count.
  Component* GetComponentByName(std::string_view typeName) const;
  // Adds a component of the registered type; none (and a log line) when unknown.
  Component* AddComponentByName(std::string_view typeName);
  Component* GetOrAddComponentByName(std::string_view typeName);

  // Used by the type registry's factories and the scene reader.
  void Attach(std::shared_ptr<Component> c, const TypeInfo* type);

  // Place in the frame order: scene-file objects first, run-time ones by creation.
  uint64_t Order() const { return order_; }

  // Scratch for one walk of a tree by a higher floor (the event system numbers the draw order with
  // it, once per ray test instead of once per hit): a walk stamps what it visits, and an index holds
  // only for the stamp it was written with. The UI module numbers its canvases' draw orders in the
  // second, apart from the walks of whole trees.
  struct WalkMark {
    uint64_t stamp = 0;
    int64_t index = 0;
  };
  WalkMark& Mark() const { return mark_; }
  WalkMark& CanvasMark() const { return canvasMark_; }

 private:
  friend class World;
  friend class Transform;
  friend class UIRect;
  friend class Scene;
  friend class Scenes;
  friend class SceneReader;
  friend class ObjectCopier;

  static const TypeInfo* TypeInfoOf(const std::type_info& t);
  // Every change of parent_ goes through here: the transform caches whether there is one.
  void LinkParent(SceneObject* parent);
  // A transform swapped for a rectangle (or back) leaves the game as a destroyed component does.
  static void Retire(std::shared_ptr<Component> replaced);

  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto& c : components_)
      if (!c->IsDestroyed())
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (auto& ch : children_)
      if (!ch->IsDestroyed()) ch->CollectInChildren<T>(out, includeInactive);
  }

  std::string name_;
  std::string tag_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool isPrototype_ = false;  // part of a loaded template: never runs
  Transform* transform_ = nullptr;
  SceneObject* parent_ = nullptr;
  Scene* scene_ = nullptr;
  std::vector<std::shared_ptr<SceneObject>> children_;
  std::vector<std::shared_ptr<Component>> components_;
  uint64_t order_ = 0;
  size_t listIndex_ = static_cast<size_t>(-1);
  mutable WalkMark mark_;
  mutable WalkMark canvasMark_;
};

// Deferred destruction at the end of the frame; the thing reads as absent at once.
void Destroy(Object* o);
void Destroy(Object* o, float delay);
// At once, callbacks included; memory is released at the end of the frame.
void DestroyNow(Object* o);
// Moves the object's root into the scene that is never unloaded.
void KeepAcrossScenes(SceneObject* o);

// A copy of a template or a live object under parent (or a root of the active scene).
SceneObject* CreateCopy(const SceneObject* source, Transform* parent = nullptr);
// The copy of a component's object; answers the matching component of the copy.
template <class T>
T* CreateCopy(const T* sourceComponent, Transform* parent = nullptr);

}  // namespace engine

namespace engine {
Component* CreateCopyOfComponent(const Component* sourceComponent, Transform* parent);
template <class T>
T* CreateCopy(const T* sourceComponent, Transform* parent) {
  return static_cast<T*>(CreateCopyOfComponent(sourceComponent, parent));
}
}  // namespace engine
