/*
 * Builds scene text for the guide and the progress bar, to be joined to a test's other canvas
 * children, and rounds floats for comparison. Ids from 900 up leave the low ones to the tests.
 */
#pragma once
#include <string>

#include "tests/src/interaction/InteractionScene.h"

// The scene guide's objects, as a child of a canvas (hand, finger, ring, press area, arrows).
inline std::string GuideJson() {
  // The guide is stretched over the whole canvas, so its pictures have raycastTarget off;
  // otherwise they could take taps meant for the objects beneath.
  return R"({"id": 900, "name": "Guide", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
   "components": [{"Guide": {"hand": {"ref": 901}, "finger": {"ref": 902}, "circle": {"ref": 903},
                             "ClickPosition": {"ref": 904}, "arrow": {"ref": 905}, "arrowLeft": {"ref": 906},
                             "particleCircle": {"ref": 907}}}],
   "children": [
     {"id": 903, "name": "Circle", "rect": {"size": [90, 90]}, "components": [{"Image": {"raycastTarget": false}}]},
     {"id": 904, "name": "ClickPosition", "rect": {"size": [120, 120]}},
     {"id": 905, "name": "Arrow", "rect": {"size": [60, 90]}, "components": [{"Image": {"raycastTarget": false}}]},
     {"id": 906, "name": "ArrowLeft", "rect": {"size": [90, 60]}, "components": [{"Image": {"raycastTarget": false}}]},
     {"id": 907, "name": "ParticleCircle", "active": false, "rect": {"size": [100, 100]}},
     {"id": 901, "name": "Hand", "rect": {"size": [70, 90]}, "components": [{"Image": {"raycastTarget": false}}],
      "children": [{"id": 902, "name": "Finger", "rect": {"size": [20, 50]},
                    "components": [{"Image": {"raycastTarget": false}}]}]}
   ]})";
}

// The scene's progress bar (the instance play code drives) over a slider.
inline std::string ProgressBarJson() {
  // The slider reference is the bar's own id, as both components sit on one object.
  return R"({"id": 950, "name": "Bar", "rect": {"position": [0, 300], "size": [400, 40]},
   "components": [{"Slider": {}}, {"ViewItemDisplay": {}}, {"ProgressBar": {"IsInstance": true, "slider": {"ref": 950}}}]})";
}

// Rounds to three decimals, so a sum of steps such as 0.70000005 equals the literal 0.7f in an
// exact comparison.
inline float Near(float a) { return std::round(a * 1000) / 1000; }
