#pragma once
// Small pieces the pour tools share. Each pour tool sits on a fly-in tool, answers its "Play" and
// gives it its playing time.
#include "src/core/EngineUse.h"

namespace pourkit {

// A random offset of up to `offset` on each axis of the screen.
Vec3 Scatter(float offset);

// The result of a pour appears with a small success, its sound and a fade-in.
void ShowResult(const Ref<Transform>& item, float after);

}  // namespace pourkit
