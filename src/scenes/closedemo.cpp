#include "src/scenes/closedemo.h"

#include "engine/device/Device.h"

void closedemo::CloseDemo() { Device::Quit(); }
