#pragma once
// Pointer steps. A component receives a step by also deriving from its handler interface:
//   class Knob : public Component, public PressHandler, public DragHandler { ... };
// Steps go to every active and enabled component with the interface on the target object; the target
// is the object under the pointer or its nearest ancestor that handles the step.
#include <vector>

#include "engine/base/Math.h"
#include "engine/input/Raycaster.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"

namespace engine {

class Camera;
class UIRect;

class PointerEventData {
 public:
  int pointerId = -1;  // -1 the mouse; touches by finger id from 0
  uint64_t press = 0;  // which press of the pointer (PointerPress): its latest
  Vec2 position;       // screen pixels, lower-left origin
  Vec2 pressPosition;
  Vec2 delta;          // since the previous frame
  Vec2 scrollDelta;
  Ref<SceneObject> pointerEnter;     // the object under the pointer that got the enter
  Ref<SceneObject> pointerPress;     // the object that took the press (gets the release)
  Ref<SceneObject> rawPointerPress;  // the object hit at the press
  Ref<SceneObject> pointerDrag;      // the object that takes the drag steps
  std::vector<Ref<SceneObject>> hovered;  // the entered chain, innermost first
  RaycastHit pointerCurrentRaycast;
  RaycastHit pointerPressRaycast;
  bool eligibleForClick = false;
  bool dragging = false;
  bool useDragThreshold = true;
  int clickCount = 0;
  float clickTime = 0;  // real time of the last click
  bool used = false;

  void Use() { used = true; }
  bool IsPointerMoving() const { return delta.SqrLength() > 0; }
  Camera* EnterEventCamera() const { return pointerCurrentRaycast.camera.Get(); }
  Camera* PressEventCamera() const { return pointerPressRaycast.camera.Get(); }
  // The pointer as a point on the rectangle's plane, through the press camera (the canvas's camera).
  bool ScreenToWorldPointInRectangle(const UIRect* rect, Vec3& world) const;
  bool ScreenToLocalPointInRectangle(const UIRect* rect, Vec2& local) const;
};

class PressHandler {
 public:
  virtual ~PressHandler() = default;
  virtual void OnPress(PointerEventData& data) = 0;
};
// To the object that took the press, wherever the pointer is released.
class ReleaseHandler {
 public:
  virtual ~ReleaseHandler() = default;
  virtual void OnRelease(PointerEventData& data) = 0;
};
// Press and release on the same handler, without a drag of another object in between.
class ClickHandler {
 public:
  virtual ~ClickHandler() = default;
  virtual void OnClick(PointerEventData& data) = 0;
};
// At the press, to the object that would take a drag (scroll views stop their motion here).
class PotentialDragHandler {
 public:
  virtual ~PotentialDragHandler() = default;
  virtual void OnPotentialDrag(PointerEventData& data) = 0;
};
// Once the pointer has moved the drag threshold from the press position.
class DragBeginHandler {
 public:
  virtual ~DragBeginHandler() = default;
  virtual void OnDragBegin(PointerEventData& data) = 0;
};
// Every frame the pointer moves while dragging; also decides which object takes a drag.
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnDrag(PointerEventData& data) = 0;
};
class DragEndHandler {
 public:
  virtual ~DragEndHandler() = default;
  virtual void OnDragEnd(PointerEventData& data) = 0;
};
// To the object under the pointer when a drag is released over it.
class DropHandler {
 public:
  virtual ~DropHandler() = default;
  virtual void OnDrop(PointerEventData& data) = 0;
};
// To every object that joins the hovered chain, with or without a press held.
class PointerEnterHandler {
 public:
  virtual ~PointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& data) = 0;
};
class PointerExitHandler {
 public:
  virtual ~PointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& data) = 0;
};
class ScrollHandler {
 public:
  virtual ~ScrollHandler() = default;
  virtual void OnScroll(PointerEventData& data) = 0;
};

// Sending steps by hand (the event system uses these too).
namespace PointerEvents {

// Whether the object has an active, enabled component with the interface.
template <class H>
bool CanHandle(const SceneObject* o) {
  if (!o || o->IsDestroyed() || !o->ActiveInHierarchy()) return false;
  for (auto& c : o->Components())
    if (!c->IsDestroyed() && c->IsActiveAndEnabled() && dynamic_cast<H*>(c.get())) return true;
  return false;
}

// The object itself or its nearest ancestor that handles the step.
template <class H>
SceneObject* FindHandler(SceneObject* o) {
  for (; o; o = o->Parent())
    if (CanHandle<H>(o)) return o;
  return nullptr;
}

// Runs fn on each active, enabled handler component of o; answers whether one ran.
template <class H, class F>
bool Execute(SceneObject* o, F&& fn) {
  if (!CanHandle<H>(o)) return false;
  Ref<SceneObject> keep(o);
  // Handlers may add or remove components: walk a snapshot of references (on the stack when few).
  constexpr size_t kInline = 8;
  Ref<Component> inlineTargets[kInline];
  std::vector<Ref<Component>> moreTargets;
  size_t count = 0;
  for (auto& c : o->Components())
    if (dynamic_cast<H*>(c.get())) {
      if (count < kInline)
        inlineTargets[count] = Ref<Component>(c.get());
      else
        moreTargets.emplace_back(c.get());
      ++count;
    }
  bool ran = false;
  for (size_t i = 0; i < count; ++i) {
    Component* c = (i < kInline ? inlineTargets[i] : moreTargets[i - kInline]).Get();
    if (!c || !c->IsActiveAndEnabled() || !keep) continue;
    fn(*dynamic_cast<H*>(c));
    ran = true;
  }
  return ran;
}

// Runs on the nearest handler at or above o; answers the object that handled it.
template <class H, class F>
SceneObject* ExecuteHierarchy(SceneObject* o, F&& fn) {
  SceneObject* target = FindHandler<H>(o);
  if (target) Execute<H>(target, fn);
  return target;
}

}  // namespace PointerEvents

}  // namespace engine
