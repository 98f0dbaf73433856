/*
 * Passes CloseDemo straight to Device::Quit, with no confirmation step in between.
 */
#include "src/scenes/closedemo.h"

#include "engine/device/Device.h"

void closedemo::CloseDemo() { Device::Quit(); }

void closedemo::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<closedemo>("closedemo").Method("CloseDemo", &closedemo::CloseDemo);
}
