/*
 * Brings up the whole program by running each installer once in a fixed sequence, the engine
 * modules first and the game subsystems after them, since the game's components are built on
 * engine types.
 */
#include "src/AllModules.h"

#include "engine/audio/AudioModule.h"
#include "engine/device/DeviceModule.h"
#include "engine/fx/FxModule.h"
#include "engine/input/InputDriver.h"
#include "engine/net/NetModule.h"
#include "engine/physics2d/Physics2DModule.h"
#include "engine/physics2d/input/ColliderRaycaster.h"
#include "engine/render/Rendering.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UIModule.h"
#include "src/core/CoreModule.h"
#include "src/dressup/DressupModule.h"
#include "src/interaction/InteractionModule.h"
#include "src/publishing/PublishingModule.h"
#include "src/scenes/ScenesModule.h"

void InstallEverything() {
  engine::InstallRenderModule();
  engine::InstallUIModule();
  // The UI install has already brought in render and input, so this call must be harmless when
  // repeated.
  engine::InstallInputModule();
  engine::InstallTweenModule();
  engine::InstallAudioModule();
  engine::InstallPhysics2DModule();
  engine::InstallPhysics2DInputModule();
  engine::InstallFxModule();
  engine::InstallDeviceModule();
  InstallGameCore();
  InstallInteraction();
  InstallDressup();
  InstallPublishing();
  InstallScenes();
}
