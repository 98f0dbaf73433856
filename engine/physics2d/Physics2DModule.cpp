/*
 * Ties 2D colliders into the engine: installing puts the collider types in the registry, then adds
 * an installer that hooks the contact pass to a Runtime's contacts step.
 */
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
  // The base type goes first, since PolygonCollider's registration names it as parent.
  Collider2D::Register();
  BoxCollider::Register();
  CircleCollider::Register();
  PolygonCollider::Register();
}

void InstallPhysics2DModule() {
  RegisterPhysics2DTypes();
  Runtime::AddModuleInstaller("engine.physics2d",
                             [](Runtime& e) { e.AddHook(FrameStep::Contacts, [] { Physics2D::RunContacts(); }); });
}

}  // namespace engine
