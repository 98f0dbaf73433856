/*
 * Turns a frame's finger and mouse state into handler calls on scene objects. ProcessPointerEvents
 * keeps a PointerEventData for each pointer between frames, the mouse having id -1, and
 * ProcessPointer finds what lies under it before it runs press, release, or hover and drag.
 * Handlers can destroy objects, so these are held as Ref and read again after calls. Pointers,
 * raycasters and the acting pointer belong to the current engine's EventState, while the walk
 * stamps and the canvas key provider are shared by the whole process.
 */
#include "engine/input/EventSystem.h"

#include <algorithm>

#include "engine/base/Runtime.h"
#include "engine/input/InputState.h"
#include "engine/object/UIRect.h"
#include "engine/render/Camera.h"
#include "engine/render/RectUtility.h"
#include "engine/render/Renderer.h"
#include "engine/time/Clock.h"

namespace engine {
namespace {

constexpr float kDoubleClickSeconds = 0.3f;

CanvasSortingKeyFn& CanvasKeyProvider() {
  static CanvasSortingKeyFn fn = nullptr;
  return fn;
}

bool HandlesDrag(const SceneObject* o) {
  return PointerEvents::CanHandle<DragHandler>(o) || PointerEvents::CanHandle<DragBeginHandler>(o) ||
         PointerEvents::CanHandle<DragEndHandler>(o);
}

// Starts with the object itself and climbs, so the nearest one that handles dragging wins; null
// when there is none.
SceneObject* FindDragHandler(SceneObject* o) {
  for (; o; o = o->Parent())
    if (HandlesDrag(o)) return o;
  return nullptr;
}

// Gives the nearest shared ancestor, where an object counts as its own: for a parent and its child
// it is the parent. Separate trees give null.
SceneObject* CommonRoot(SceneObject* a, SceneObject* b) {
  for (SceneObject* x = a; x; x = x->Parent())
    for (SceneObject* y = b; y; y = y->Parent())
      if (x == y) return x;
  return nullptr;
}

// Exits for the objects that leave the hovered chain, then enters for those that join it.
void HandleEnterExit(PointerEventData& d, SceneObject* newEnter) {
  SceneObject* oldEnter = d.pointerEnter.Get();
  if (!newEnter || !oldEnter) {
    // Walks a copy, because a handler receives d and may change the list during the loop.
    for (auto& h : std::vector<Ref<SceneObject>>(d.hovered))
      PointerEvents::Execute<PointerExitHandler>(h.Get(), [&](PointerExitHandler& x) { x.OnPointerExit(d); });
    d.hovered.clear();
    d.pointerEnter.Reset();
    if (!newEnter) return;
    oldEnter = nullptr;
  }
  if (oldEnter == newEnter) return;
  // Moving from A/B/C to A/D has A in common: C and B get exits, D gets an enter, and A hears
  // nothing because the pointer never left it.
  SceneObject* common = CommonRoot(oldEnter, newEnter);
  for (SceneObject* t = oldEnter; t && t != common; t = t->Parent()) {
    PointerEvents::Execute<PointerExitHandler>(t, [&](PointerExitHandler& x) { x.OnPointerExit(d); });
    std::erase_if(d.hovered, [t](const Ref<SceneObject>& r) { return !r || r.Get() == t; });
  }
  d.pointerEnter.Reset(newEnter);
  // The chain is gathered before any enter handler runs, since one may move or remove objects;
  // those gone by their turn are skipped. Enters run from the innermost object outwards.
  std::vector<Ref<SceneObject>> chain;
  for (SceneObject* t = newEnter; t && t != common; t = t->Parent()) chain.emplace_back(t);
  for (auto& r : chain) {
    if (!r) continue;
    PointerEvents::Execute<PointerEnterHandler>(r.Get(), [&](PointerEnterHandler& x) { x.OnPointerEnter(d); });
    d.hovered.push_back(r);
  }
}

// See RayTestStamp.
uint64_t g_walkStamp = 0;
uint64_t g_passStamp = 0;  // nonzero during a ray test

// Holds one stamp for a whole ray test, so that SortingKeyOf numbers each tree once in it. Passes
// must not nest: the end of an inner one would clear the stamp of the outer.
struct RayTestPass {
  RayTestPass() { g_passStamp = ++g_walkStamp; }
  ~RayTestPass() { g_passStamp = 0; }
  RayTestPass(const RayTestPass&) = delete;
  RayTestPass& operator=(const RayTestPass&) = delete;
};

void Raycast(EventState& s, Vec2 screen, RaycastHit& top) {
  RayTestPass pass;
  s.hits.clear();
  // Goes by index and asks the size each time, so a raycaster added during the loop does not break
  // it.
  for (size_t i = 0; i < s.raycasters.size(); ++i) s.raycasters[i]->Raycast(screen, s.hits);
  top = RaycastHit{};
  // A hit replaces the top only when strictly above it, so the earlier of two equal hits stays.
  // Hits without an object are passed over.
  for (auto& h : s.hits)
    if (h.object && (!top.object || IsAbove(h, top))) top = h;
  top.screenPosition = screen;
}

void Press(PointerEventData& d, SceneObject* hit, bool touch) {
  d.eligibleForClick = true;
  d.delta = {};
  d.dragging = false;
  // Set again at each press. A handler that receives d can clear it, and the drag then begins with
  // the first movement.
  d.useDragThreshold = true;
  d.pressPosition = d.position;
  d.pointerPressRaycast = d.pointerCurrentRaycast;
  if (touch || d.pointerEnter.Get() != hit) HandleEnterExit(d, hit);
  SceneObject* pressed = PointerEvents::ExecuteHierarchy<PressHandler>(hit, [&](PressHandler& h) { h.OnPress(d); });
  // When nobody takes the press, the object that would take the click is remembered, since Release
  // clicks only if it finds the same one again.
  if (!pressed) pressed = PointerEvents::FindHandler<ClickHandler>(hit);
  float now = static_cast<float>(Clock::UnscaledTime());
  if (pressed && pressed == d.pointerPress.Get() && now - d.clickTime < kDoubleClickSeconds)
    ++d.clickCount;
  else
    d.clickCount = 1;
  d.clickTime = now;
  d.pointerPress.Reset(pressed);
  d.rawPointerPress.Reset(hit);
  // Handlers of the press may have removed the object: look again from what is left.
  SceneObject* drag = hit && !hit->IsDestroyed() ? FindDragHandler(hit) : nullptr;
  d.pointerDrag.Reset(drag);
  if (drag)
    PointerEvents::Execute<PotentialDragHandler>(drag, [&](PotentialDragHandler& h) { h.OnPotentialDrag(d); });
}

// The order is release, then click or drop, then drag end. A click needs the pointer to be let go
// over an object that leads to the same click handler as the press; a drop is tried only when
// there is no click.
void Release(PointerEventData& d, SceneObject* hit, bool touch) {
  SceneObject* pressed = d.pointerPress.Get();
  PointerEvents::Execute<ReleaseHandler>(pressed, [&](ReleaseHandler& h) { h.OnRelease(d); });
  SceneObject* clickTarget = hit && !hit->IsDestroyed() ? PointerEvents::FindHandler<ClickHandler>(hit) : nullptr;
  // Read again because OnRelease may have destroyed the pressed object.
  pressed = d.pointerPress.Get();
  if (pressed && pressed == clickTarget && d.eligibleForClick) {
    PointerEvents::Execute<ClickHandler>(pressed, [&](ClickHandler& h) { h.OnClick(d); });
  } else if (d.pointerDrag && d.dragging && hit && !hit->IsDestroyed()) {
    PointerEvents::ExecuteHierarchy<DropHandler>(hit, [&](DropHandler& h) { h.OnDrop(d); });
  }
  // The press is cleared before the drag end is sent, so OnDragEnd sees no press but still sees
  // dragging as true.
  d.eligibleForClick = false;
  d.pointerPress.Reset();
  d.rawPointerPress.Reset();
  if (d.pointerDrag && d.dragging)
    PointerEvents::Execute<DragEndHandler>(d.pointerDrag.Get(), [&](DragEndHandler& h) { h.OnDragEnd(d); });
  d.dragging = false;
  d.pointerDrag.Reset();
  // A lifted finger leaves whatever it was over.
  if (touch) HandleEnterExit(d, nullptr);
}

void Drag(EventState& s, PointerEventData& d) {
  if (!d.IsPointerMoving() || !d.pointerDrag) return;
  if (!d.dragging) {
    float t = s.dragThreshold;
    // Compares squares to avoid a root: with a threshold of 10, a move by (6, 8) gives 100 and
    // just starts the drag. The distance counts from the press, not from the last frame.
    if (!d.useDragThreshold || (d.position - d.pressPosition).SqrLength() >= t * t) {
      PointerEvents::Execute<DragBeginHandler>(d.pointerDrag.Get(), [&](DragBeginHandler& h) { h.OnDragBegin(d); });
      d.dragging = true;
    }
  }
  // Leaves when the threshold is not reached yet, or when OnDragBegin made the dragged object go
  // away.
  if (!d.dragging || !d.pointerDrag) return;
  // Dragging another object cancels the press: it gets its release and no click.
  if (d.pointerPress && d.pointerPress.Get() != d.pointerDrag.Get()) {
    PointerEvents::Execute<ReleaseHandler>(d.pointerPress.Get(), [&](ReleaseHandler& h) { h.OnRelease(d); });
    d.eligibleForClick = false;
    d.pointerPress.Reset();
    d.rawPointerPress.Reset();
  }
  PointerEvents::Execute<DragHandler>(d.pointerDrag.Get(), [&](DragHandler& h) { h.OnDrag(d); });
}

PointerEventData& PointerFor(EventState& s, int id, uint64_t press, Vec2 position, bool fresh) {
  auto& p = s.pointers[id];
  if (!p) {
    p = std::make_unique<PointerEventData>();
    p->pointerId = id;
    p->position = position;
  }
  p->press = press;
  // A finger that has just begun gets no movement, even if its id still has data from before. A
  // pointer made above starts at this position, so its delta is zero as well.
  p->delta = fresh ? Vec2{} : position - p->position;
  p->position = position;
  return *p;
}

// Press and release can both come in one frame, and then both run in that order. ActingAs covers
// the whole call, so handlers can ask which pointer they are serving.
void ProcessPointer(EventState& s, PointerEventData& d, bool pressed, bool released, bool touch) {
  EventSystem::ActingAs acting({d.pointerId, d.press});
  Raycast(s, d.position, d.pointerCurrentRaycast);
  d.used = false;
  SceneObject* hit = d.pointerCurrentRaycast.object.Get();
  if (pressed) Press(d, hit, touch);
  if (released) {
    // Fetched again because the handlers of the press may have destroyed the object.
    hit = d.pointerCurrentRaycast.object.Get();
    Release(d, hit, touch);
    return;
  }
  HandleEnterExit(d, d.pointerCurrentRaycast.object.Get());
  Drag(s, d);
}

}  // namespace

EventState& CurrentEvents() { return Runtime::Current().Service<EventState>(); }

// The first key that differs decides, so layer 1 with order 0 beats layer 0 with order 50.
// Distance counts last, the nearer hit being above. Equal hits give false both ways, as sorting
// requires.
bool IsAbove(const RaycastHit& a, const RaycastHit& b) {
  const SortingKey &x = a.sorting, &y = b.sorting;
  if (x.overlay != y.overlay) return x.overlay;
  if (x.cameraDepth != y.cameraDepth) return x.cameraDepth > y.cameraDepth;
  if (x.sortingLayer != y.sortingLayer) return x.sortingLayer > y.sortingLayer;
  if (x.sortingOrder != y.sortingOrder) return x.sortingOrder > y.sortingOrder;
  if (x.depth != y.depth) return x.depth > y.depth;
  return a.distance < b.distance;
}

void AddRaycaster(Runtime& engine, std::shared_ptr<Raycaster> raycaster) {
  if (raycaster) engine.Service<EventState>().raycasters.push_back(std::move(raycaster));
}

void SetCanvasSortingKeyProvider(CanvasSortingKeyFn fn) { CanvasKeyProvider() = fn; }

// Zero outside a ray test, which tells SortingKeyOf to number the tree afresh.
uint64_t RayTestStamp() { return g_passStamp; }
// Draws on the same counter as the ray tests, so a walk and a test never share a stamp.
uint64_t NewWalkStamp() { return ++g_walkStamp; }

SortingKey SortingKeyOf(const SceneObject* object) {
  SortingKey key;
  if (!object) return key;
  // The provider is asked first, and when it answers true its key stands alone, without the
  // renderer or the camera.
  if (CanvasKeyProvider() && CanvasKeyProvider()(object, key)) return key;
  if (auto* r = object->GetComponent<Renderer>()) {
    key.sortingLayer = r->sortingLayer;
    key.sortingOrder = r->sortingOrder;
  }
  if (Camera* cam = Camera::Main()) key.cameraDepth = cam->depth;
  // Depth: the object's place in a depth-first walk of its root, so children sit above parents.
  const SceneObject* root = object;
  while (root->Parent()) root = root->Parent();
  uint64_t stamp = g_passStamp;
  // A root that carries the pass's stamp has its whole tree numbered already. The walk gives the
  // root 0, its first child 1, that child's child 2 and the second child 3, so later siblings also
  // lie above earlier ones.
  if (!stamp || root->Mark().stamp != stamp) {
    if (!stamp) stamp = NewWalkStamp();
    int64_t index = 0;
    auto walk = [&](auto& self, const SceneObject* o) -> void {
      o->Mark() = {stamp, index++};
      for (auto& ch : o->Children()) self(self, ch.get());
    };
    walk(walk, root);
  }
  key.depth = object->Mark().index;
  return key;
}

bool PointerEventData::ScreenToWorldPointInRectangle(const UIRect* rect, Vec3& world) const {
  return RectUtility::ScreenPointToWorldPointInRectangle(rect, position, PressEventCamera(), world);
}

bool PointerEventData::ScreenToLocalPointInRectangle(const UIRect* rect, Vec2& local) const {
  return RectUtility::ScreenPointToLocalPointInRectangle(rect, position, PressEventCamera(), local);
}

void ProcessPointerEvents() {
  EventState& s = CurrentEvents();
  InputState& in = CurrentInput();
  // Pointers keep their state while events are off; CancelAll is what ends their presses and
  // drags.
  if (!s.enabled) return;
  if (!in.fingers.empty()) {
    // Fingers take over from the mouse: its hover ends.
    if (auto it = s.pointers.find(-1); it != s.pointers.end()) {
      HandleEnterExit(*it->second, nullptr);
      s.pointers.erase(it);
    }
    for (size_t i = 0; i < in.fingers.size(); ++i) {
      // Copied, as handlers run below and may change the list it comes from.
      InputState::Finger f = in.fingers[i];
      PointerEventData& d = PointerFor(s, f.id, f.press, f.position, f.began);
      ProcessPointer(s, d, f.began, f.ended, true);
      // Dropped after its release, so a new finger with the same id starts with fresh data.
      if (f.ended) s.pointers.erase(f.id);
    }
    return;
  }
  PointerEventData& d = PointerFor(s, -1, in.mousePress, in.mousePosition, false);
  d.scrollDelta = in.scrollDelta;
  // Only button 0 presses, clicks and drags here.
  ProcessPointer(s, d, in.mouseDown[0], in.mouseUp[0], false);
  if (in.scrollDelta.SqrLength() > 0 && d.pointerCurrentRaycast.object) {
    SceneObject* hit = d.pointerCurrentRaycast.object.Get();
    PointerEvents::ExecuteHierarchy<ScrollHandler>(hit, [&](ScrollHandler& h) { h.OnScroll(d); });
  }
}

float EventSystem::DragThreshold() { return CurrentEvents().dragThreshold; }
// A negative value becomes 0, with which a drag starts at the first movement.
void EventSystem::SetDragThreshold(float pixels) { CurrentEvents().dragThreshold = std::max(0.0f, pixels); }
void EventSystem::SetEnabled(bool on) { CurrentEvents().enabled = on; }
bool EventSystem::Enabled() { return CurrentEvents().enabled; }

// Fills the caller's list and leaves the shared hits alone. The topmost comes first, and equal
// hits keep the order in which they were found.
void EventSystem::RaycastAll(Vec2 screen, std::vector<RaycastHit>& out) {
  EventState& s = CurrentEvents();
  RayTestPass pass;
  out.clear();
  for (auto& r : s.raycasters) r->Raycast(screen, out);
  std::erase_if(out, [](const RaycastHit& h) { return !h.object; });
  std::stable_sort(out.begin(), out.end(), [](const RaycastHit& a, const RaycastHit& b) { return IsAbove(a, b); });
}

// Answers from the pointer's last ray test and makes no new one. A pointer that is not known, such
// as a lifted finger, is over nothing.
bool EventSystem::IsPointerOverObject(int pointerId) {
  const PointerEventData* d = Pointer(pointerId);
  return d && d->pointerCurrentRaycast.object;
}

// The result belongs to the event state and dies with the pointer's entry, so it should not be
// kept past the frame.
const PointerEventData* EventSystem::Pointer(int pointerId) {
  EventState& s = CurrentEvents();
  auto it = s.pointers.find(pointerId);
  return it == s.pointers.end() ? nullptr : it->second.get();
}

// Ends presses and drags with a release and a drag end, but no click or drop. The pointers
// themselves remain, so a finger still down goes on without a press until a new one begins.
void EventSystem::CancelAll() {
  EventState& s = CurrentEvents();
  for (auto& entry : s.pointers) {
    auto& d = entry.second;
    ActingAs acting({d->pointerId, d->press});
    if (d->pointerPress)
      PointerEvents::Execute<ReleaseHandler>(d->pointerPress.Get(), [&](ReleaseHandler& h) { h.OnRelease(*d); });
    if (d->pointerDrag && d->dragging)
      PointerEvents::Execute<DragEndHandler>(d->pointerDrag.Get(), [&](DragEndHandler& h) { h.OnDragEnd(*d); });
    d->pointerPress.Reset();
    d->pointerDrag.Reset();
    d->dragging = false;
    d->eligibleForClick = false;
    HandleEnterExit(*d, nullptr);
  }
}

PointerPress EventSystem::ActingPointer() { return CurrentEvents().acting; }

// Keeps the former value, so scopes can nest. Constructor and destructor each look up the current
// engine, which therefore must be the same at both ends.
EventSystem::ActingAs::ActingAs(PointerPress press) : previous_(CurrentEvents().acting) { CurrentEvents().acting = press; }

EventSystem::ActingAs::~ActingAs() { CurrentEvents().acting = previous_; }

}  // namespace engine
