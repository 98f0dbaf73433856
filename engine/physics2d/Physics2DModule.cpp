#include "engine/physics2d/Physics2DModule.h"

#include "engine/base/Runtime.h"
#include "engine/physics2d/BoxCollider.h"
#include "engine/physics2d/CircleCollider.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/PolygonCollider.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

void RegisterPhysics2DTypes() {
  TypeRegistry& r = TypeRegistry::Get();
  if (!r.FirstTime("engine.physics2d")) return;
  r.ComponentType<Collider2D>("Collider2D").Field("offset", &Collider2D::offset).Field("isTrigger", &Collider2D::isTrigger);
  r.ComponentType<BoxCollider, Collider2D>("BoxCollider").Field("size", &BoxCollider::size);
  r.ComponentType<CircleCollider, Collider2D>("CircleCollider").Field("radius", &CircleCollider::radius);
  r.ComponentType<PolygonCollider, Collider2D>("PolygonCollider")
      .Property("paths", &PolygonCollider::Paths, &PolygonCollider::SetPaths);
}

void InstallPhysics2DModule() {
  RegisterPhysics2DTypes();
  Runtime::AddModuleInstaller("engine.physics2d",
                             [](Runtime& e) { e.AddHook(FrameStep::Contacts, [] { Physics2D::RunContacts(); }); });
}

}  // namespace engine
