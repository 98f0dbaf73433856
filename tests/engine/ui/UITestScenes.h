#pragma once
// Small scene texts shared by the UI tests: a camera and a camera canvas that takes pointer rays.
#include <string>

namespace ui_test {

// The camera (id 1) and canvas (id 2) with the default scaler; children go in the canvas.
inline std::string CanvasScene(const std::string& children, const std::string& canvasFields = "",
                               const std::string& worldObjects = "") {
  return R"({"objects": [
    {"id": 1, "name": "Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
     "components": [{"Camera": {"backgroundColor": [0, 0, 0, 1]}}]},
    {"id": 2, "name": "Canvas", "rect": {},
     "components": [{"Canvas": {"renderMode": "Camera", "worldCamera": {"ref": 1})" +
         (canvasFields.empty() ? std::string() : ", " + canvasFields) +
         R"(}}, {"CanvasScaler": {}}, {"PointerReceiver": {}}],
     "children": [)" +
         children + "]}" + (worldObjects.empty() ? std::string() : ", " + worldObjects) + "]}";
}

}  // namespace ui_test
