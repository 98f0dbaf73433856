#pragma once
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/host/desktop/PlayDriver.h"

namespace engine {

// Runs a play script: a JSON list of steps, each one object. Targets are an object path or a screen
// point [x, y] (pixels, lower-left origin); "finger" picks the finger (default 0, -1 the mouse).
//   {"press": T}  {"move": T}  {"drag": T, "steps": 10}  {"release": T or null}  {"tap": T}
//   {"keyDown": "W"}  {"keyUp": "W"}  {"keyPress": "Escape"}  {"keyHold": "Space", "seconds": 0.5}
//   {"screen": [1334, 750]}  {"wait": 1.5}  {"frame": 0.1}  {"screenshot": "out.png"}
//   {"expectScene": "Map"}  {"expectActive": "Canvas/Panel", "active": false}
//   {"expectVisible": "Canvas/Panel"}  {"expectVisible": "Canvas/Panel", "visible": false}
//   {"expectKey": "Coin", "value": 5}  {"expectKey": "Coin", "absent": true}
//   {"expectText": "Canvas/StartBtn/Label", "value": "开始"}
// Input steps run one frame each (a drag one per step).
// "screen" sizes the window (a landscape-only game in a narrower window is letterboxed, Screen.h).
// "expectActive" asks only that the object is active: it passes for one that is faded out, shrunk
// to nothing, off the screen or under something else. "expectVisible" asks what a child sees: the
// object is active, something of it is drawn (not faded out, not shrunk to nothing), its centre lies
// on the screen and what is drawn on top at its centre is its own (a child of it counts), a text's
// at the middle of half of its letters or more (IsSeen, LayoutCheck.h); with
// "visible": false, that it is not seen for any of these reasons. A failed expectation logs one line
// with the reason. "expectText" asks that the active object's text reads exactly the value.
// Bounds (one line names the value a script asks past them): a screen of at most kMaxScreenSide a
// side and kMaxScreenPixels in all, "steps" and frames of a wait, hold or frame step of at most an
// hour (kMaxSeconds).
inline constexpr int kMaxScreenSide = 7680;
inline constexpr long long kMaxScreenPixels = 7680LL * 4320;
inline constexpr double kMaxSeconds = 3600;
inline constexpr int kMaxSteps = 3600;
// Whether a screen (or window) of this size is within the bounds.
bool ScreenSizeAllowed(long long width, long long height);

class ScriptRunner {
 public:
  using FrameFn = std::function<void(double delta)>;

  // False, with the reason, when the text is not a list of known steps.
  bool Parse(const std::string& text, std::string& error);
  bool LoadFile(const std::string& path, std::string& error);
  // Runs the steps; stops at the first expectation that fails or target that is missing (logged), and
  // between two frames once ended() holds (the window closed, a quit signal), as a failure.
  bool Run(PlayDriver& driver, const FrameFn& frame, double step = 1.0 / 60.0,
           const std::function<bool()>& ended = {});
  size_t StepCount() const { return steps_.size(); }

 private:
  nlohmann::json steps_ = nlohmann::json::array();
};

}  // namespace engine
