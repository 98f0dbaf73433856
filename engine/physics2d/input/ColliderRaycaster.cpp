/*
 * Turns a screen point into hits on colliders, appended to the caller's list. A first pass queries
 * the world with the raw screen point and keeps overlay objects; a second queries through each
 * camera whose pixel rectangle holds the point and keeps the others. Either way found_ is filled,
 * then first_ marks what counts, and a final ranking orders only the appended hits. The member
 * vectors are scratch shared by these steps, so calls on one raycaster must not overlap.
 */
#include "engine/physics2d/input/ColliderRaycaster.h"

#include <algorithm>

#include "engine/base/Runtime.h"
#include "engine/input/InputDriver.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Physics2DModule.h"
#include "engine/render/Camera.h"

namespace engine {

void ColliderRaycaster::Raycast(Vec2 screen, std::vector<RaycastHit>& hits) {
  const size_t from = hits.size();
  auto add = [&](Collider2D* c, Camera* camera, Vec3 world, const SortingKey& key) {
    SceneObject* o = c->GetObject();
    RaycastHit h;
    h.object.Reset(o);
    h.module = this;
    h.sorting = key;
    h.worldPosition = world;
    h.screenPosition = screen;
    h.camera.Reset(camera);
    if (camera) {
      Transform* ct = camera->GetTransform();
      // Depth along the camera's forward axis, not straight-line distance: from z -10 with forward
      // (0, 0, 1), a hit at z 0 gives 10 wherever it lies in x and y.
      h.distance = Vec3::Dot(world - ct->Position(), ct->Forward());
      h.sorting.cameraDepth = camera->depth;
    }
    hits.push_back(h);
  };

  // Over the screen, world units are pixels. The hits are ranked by their sorting keys, not by the
  // query's order.
  Physics2D::OverlapPointUnordered(screen, found_);
  // Must follow each query, since first_ is indexed like found_.
  FirstOfEachObject();
  for (size_t i = 0; i < found_.size(); ++i) {
    if (!first_[i]) continue;
    Collider2D* c = found_[i];
    SortingKey key = SortingKeyOf(c->GetObject());
    if (key.overlay) add(c, nullptr, {screen.x, screen.y, c->GetTransform()->Position().z}, key);
  }

  Camera::AllCameras(cameras_);
  for (Camera* cam : cameras_) {
    if (!cam->PixelRect().Contains(screen)) continue;
    Vec3 w = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
    Physics2D::OverlapPointUnordered(w.xy(), found_, cam->cullingMask & Physics2D::kDefaultMask);
    FirstOfEachObject();
    for (size_t i = 0; i < found_.size(); ++i) {
      if (!first_[i]) continue;
      Collider2D* c = found_[i];
      SortingKey key = SortingKeyOf(c->GetObject());
      if (!key.overlay) add(c, cam, {w.x, w.y, c->GetTransform()->Position().z}, key);
    }
  }
  // Top first, by their keys (the query found them in creation order); equals keep that order, as a
  // stable sort would, without its buffer.
  order_.resize(hits.size() - from);
  for (uint32_t i = 0; i < order_.size(); ++i) order_[i] = i;
  std::sort(order_.begin(), order_.end(), [&](uint32_t a, uint32_t b) {
    const RaycastHit &x = hits[from + a], &y = hits[from + b];
    return IsAbove(x, y) || (!IsAbove(y, x) && a < b);
  });
  ranked_.clear();
  // Through a second list, because writing in place would overwrite hits still to be moved.
  for (uint32_t i : order_) ranked_.push_back(std::move(hits[from + i]));
  std::move(ranked_.begin(), ranked_.end(), hits.begin() + static_cast<std::ptrdiff_t>(from));
}

// Sorting by object, then index, puts each object's lowest index at the head of its run. Objects
// A, B, A give (A,0), (A,2), (B,1) if A sorts first, so first_ becomes 1, 1, 0.
void ColliderRaycaster::FirstOfEachObject() {
  byObject_.clear();
  for (size_t i = 0; i < found_.size(); ++i) byObject_.emplace_back(found_[i]->GetObject(), static_cast<uint32_t>(i));
  std::sort(byObject_.begin(), byObject_.end());
  first_.assign(found_.size(), 0);
  for (size_t i = 0; i < byObject_.size(); ++i)
    if (i == 0 || byObject_[i].first != byObject_[i - 1].first) first_[byObject_[i].second] = 1;
}

void InstallPhysics2DInputModule() {
  InstallPhysics2DModule();
  InstallInputModule();
  Runtime::AddModuleInstaller("engine.physics2d.input",
                             [](Runtime& e) { AddRaycaster(e, std::make_shared<ColliderRaycaster>()); });
}

}  // namespace engine
