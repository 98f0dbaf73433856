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
//   {"expectKey": "Coin", "value": 5}  {"expectKey": "Coin", "absent": true}
// Input steps run one frame each (a drag one per step).
class ScriptRunner {
 public:
  using FrameFn = std::function<void(double delta)>;

  // False, with the reason, when the text is not a list of known steps.
  bool Parse(const std::string& text, std::string& error);
  bool LoadFile(const std::string& path, std::string& error);
  // Runs the steps; stops at the first expectation that fails or target that is missing (logged).
  bool Run(PlayDriver& driver, const FrameFn& frame, double step = 1.0 / 60.0);
  size_t StepCount() const { return steps_.size(); }

 private:
  nlohmann::json steps_ = nlohmann::json::array();
};

}  // namespace engine
