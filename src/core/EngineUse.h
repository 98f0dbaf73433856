#pragma once
// The game speaks the engine's vocabulary directly.
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Text.h"
#include "engine/object/Component.h"
#include "engine/object/Find.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/object/UIRect.h"
#include "engine/reflect/CallbackList.h"
#include "engine/reflect/TypeRegistry.h"

using namespace engine;  // NOLINT(google-build-using-namespace)
