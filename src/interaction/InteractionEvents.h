#pragma once
#include "src/core/EngineUse.h"

// Editor-bindable events of the interaction toolkit.
using FloatEvent = CallbackList<float>;
using GameObjectEvent = CallbackList<SceneObject*>;
using MyTouchEvent = CallbackList<Vec3>;  // a movement in screen pixels
