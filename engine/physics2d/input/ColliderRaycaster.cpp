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
  auto add = [&](Collider2D* c, Camera* camera, Vec3 world, const SortingKey& key) {
    SceneObject* o = c->GetObject();
    if (!seen_.insert(o).second) return;
    RaycastHit h;
    h.object.Reset(o);
    h.module = this;
    h.sorting = key;
    h.worldPosition = world;
    h.screenPosition = screen;
    h.camera.Reset(camera);
    if (camera) {
      Transform* ct = camera->GetTransform();
      h.distance = Vec3::Dot(world - ct->Position(), ct->Forward());
      h.sorting.cameraDepth = camera->depth;
    }
    hits.push_back(h);
  };

  // Over the screen, world units are pixels.
  Physics2D::OverlapPointNonAlloc(screen, found_);
  seen_.clear();
  for (Collider2D* c : found_) {
    SortingKey key = SortingKeyOf(c->GetObject());
    if (key.overlay) add(c, nullptr, {screen.x, screen.y, c->GetTransform()->Position().z}, key);
  }

  Camera::AllCameras(cameras_);
  for (Camera* cam : cameras_) {
    if (!cam->PixelRect().Contains(screen)) continue;
    Vec3 w = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
    Physics2D::OverlapPointNonAlloc(w.xy(), found_, cam->cullingMask & Physics2D::kDefaultMask);
    seen_.clear();
    for (Collider2D* c : found_) {
      SortingKey key = SortingKeyOf(c->GetObject());
      if (!key.overlay) add(c, cam, {w.x, w.y, c->GetTransform()->Position().z}, key);
    }
  }
}

void InstallPhysics2DInputModule() {
  InstallPhysics2DModule();
  InstallInputModule();
  Runtime::AddModuleInstaller("engine.physics2d.input",
                             [](Runtime& e) { AddRaycaster(e, std::make_shared<ColliderRaycaster>()); });
}

}  // namespace engine
