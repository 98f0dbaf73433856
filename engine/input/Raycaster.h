#pragma once
// How the event system asks modules for what lies under the pointer.
//
// Every frame, for each pointer, the event system calls Raycast on each registered raycaster with the
// pointer's screen position (pixels, lower-left origin). A raycaster appends one hit per object it finds
// there; the event system sorts all hits with IsAbove and gives the pointer steps to the first.
//
// The sorting key is the drawing order, so "on top" means "drawn last": canvases over the screen above
// every camera, then higher camera depth, then sorting layer, sorting order and depth (draw position
// among equals). UI graphics report their canvas's layer and order and their place in the canvas's draw
// order. A raycaster for colliders fills the key with SortingKeyOf(object), which gives a collider on a
// UI rectangle its canvas's order and place, and one on a world object its renderer's layer and order.
#include <memory>
#include <vector>

#include "engine/base/Math.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/render/Camera.h"

namespace engine {

class Runtime;
class Raycaster;

struct SortingKey {
  bool overlay = false;     // on a canvas drawn over the screen
  float cameraDepth = 0;    // depth of the camera that draws it
  int sortingLayer = 0;
  int sortingOrder = 0;
  int64_t depth = 0;        // draw position among equal orders: higher draws later
};

struct RaycastHit {
  Ref<SceneObject> object;
  const Raycaster* module = nullptr;
  SortingKey sorting;
  float distance = 0;  // from the camera along its view, nearer wins a tie
  Vec3 worldPosition;
  Vec3 worldNormal{0, 0, -1};
  Vec2 screenPosition;
  Ref<Camera> camera;  // the camera it was seen through; none over the screen
  bool IsValid() const { return static_cast<bool>(object); }
};

// Whether a is on top of b (drawn later).
bool IsAbove(const RaycastHit& a, const RaycastHit& b);

class Raycaster {
 public:
  virtual ~Raycaster() = default;
  // Appends the hits under the screen point.
  virtual void Raycast(Vec2 screenPosition, std::vector<RaycastHit>& hits) = 0;
};

// Registers a raycaster with one engine's event system for that engine's life (call from a module installer).
void AddRaycaster(Runtime& engine, std::shared_ptr<Raycaster> raycaster);

// The sorting key of an object as drawn: its canvas's when it is on a UI rectangle under a canvas,
// else its first renderer's layer and order; depth is its place in the draw order.
SortingKey SortingKeyOf(const SceneObject* object);
// Within one ray test nothing in the hierarchy changes, so a walk that numbers the objects under a
// root serves every hit under it: the test's stamp for such walks, or 0 outside a ray test. A walk
// outside one takes a stamp of its own. Stamps only need to differ, so one counter serves every engine.
uint64_t RayTestStamp();
uint64_t NewWalkStamp();
// The UI module supplies the canvas part.
using CanvasSortingKeyFn = bool (*)(const SceneObject* object, SortingKey& key);
void SetCanvasSortingKeyProvider(CanvasSortingKeyFn fn);

}  // namespace engine
