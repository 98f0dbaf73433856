#pragma once
// The scene text most play tests start from: a main camera and a canvas drawn by it that takes pointer
// rays (1334x750 canvas units, one canvas unit 0.01 world units), with the given children of the
// canvas and further root objects.
#include <string>

inline std::string CameraCanvasScene(const std::string& canvasChildren, const std::string& moreRoots = "") {
  return R"({"objects": [
    {"id": 1, "name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
     "components": [{"Camera": {}}]},
    {"id": 2, "name": "Canvas", "rect": {},
     "components": [{"Canvas": {"renderMode": "Camera", "worldCamera": {"ref": 1}}}, {"CanvasScaler": {}},
                    {"PointerReceiver": {}}],
     "children": [)" +
         canvasChildren + "]}" + (moreRoots.empty() ? "" : ", " + moreRoots) + "]}";
}
