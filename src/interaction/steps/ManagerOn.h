#pragma once
#include "src/core/EngineUse.h"

class UIInteractiveManager;

// The sequencer on an object, or none.
UIInteractiveManager* ManagerOn(Transform* t);
