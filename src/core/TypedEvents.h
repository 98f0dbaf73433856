#pragma once
#include <string>

#include "src/core/EngineUse.h"

// Editor-bindable events of the contact checks, trigger areas and editor-wired components.
using TriggerEvent = CallbackList<Vec3, SceneObject*>;  // contact position, object touched
using IntEvent = CallbackList<int>;
using StringEvent = CallbackList<std::string>;
