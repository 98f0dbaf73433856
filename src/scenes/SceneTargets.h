#pragma once
#include <string>
#include <vector>

#include "src/core/EngineUse.h"

// The scenes a scene file can lead to: the map's levels ("sceneNames", then "Level" and the number
// past its end), the scene-change calls bound in its callbacks, the start and victory views' next
// scene, the pet house's room buttons and room-finish bubble, the game map's sorting scene.
struct SceneTarget {
  std::string where;  // the object and the field or call that names it
  std::string scene;
};

// Builds the file's objects without running them; false, with the reason, when it does not read.
bool SceneTargetsOfFile(const std::string& path, std::vector<SceneTarget>& out, std::string& error);

// One line per target missing from buildList, naming the file, the place and the scene.
std::vector<std::string> TargetsOutsideBuildList(const std::string& scenesFolder,
                                                 const std::vector<std::string>& buildList);
