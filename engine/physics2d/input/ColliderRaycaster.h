#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/input/Raycaster.h"

namespace engine {

class Collider2D;

// Finds the 2D colliders under a pointer for the event system, so presses, releases, drags and
// enter and exit reach the components of a collider's object. Colliders on rectangles of canvases
// drawn over the screen are tested at the screen point; every other collider through each enabled
// camera whose culling mask holds its layer. Hits sort with the UI's by what is drawn on top, and
// come top first.
class ColliderRaycaster : public Raycaster {
 public:
  void Raycast(Vec2 screenPosition, std::vector<RaycastHit>& hits) override;

 private:
  std::vector<Collider2D*> found_;
  std::vector<Camera*> cameras_;
  // One hit per object through a camera (or the screen): its first collider, in creation order.
  void FirstOfEachObject();
  std::vector<std::pair<const SceneObject*, uint32_t>> byObject_;
  std::vector<uint8_t> first_;
  std::vector<uint32_t> order_;  // scratch for ranking the hits
  std::vector<RaycastHit> ranked_;
};

// The physics module, and the collider raycaster in the event system of every engine made afterwards.
void InstallPhysics2DInputModule();

}  // namespace engine
