#pragma once

namespace engine {

// Registers the collider types; once per process.
void RegisterPhysics2DTypes();
// Types plus the contact pass at the contacts step of every engine made afterwards; idempotent.
void InstallPhysics2DModule();

}  // namespace engine
