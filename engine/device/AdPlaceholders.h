#pragma once
#include "engine/base/Math.h"

namespace engine {

class Runtime;

// While the desktop stand-in plug-in has an ad "showing", the screen shows a small placeholder for it
// over everything else, so a person at the desktop sees the flow: a strip at the bottom for a banner,
// a panel for a native ad, a panel over a dimmed screen for an interstitial or a rewarded video.
// Drawn with the frame, so saved frames and screenshots show it too.
void InstallAdPlaceholders(Runtime& engine);

// Where a native ad's placeholder stands on a screen of that size (pixels, lower-left origin): in its
// upper middle, sized by the screen's smaller side, so the frame a scene leaves for the ad holds it
// and the lower part (a loading bar and its words) stays in view.
Rect NativeAdPlaceholderRect(float width, float height);

}  // namespace engine
