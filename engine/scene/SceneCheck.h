#pragma once
#include <string>
#include <vector>

namespace engine {

// Reads every scene (scenes/*.json) and template (resources/**.json) under an assets folder with the
// registered types, as the game would, and answers the line of each file that does not read and each
// error line logged while a file reads (dead callbacks, message names no component answers). Needs a
// running engine.
std::vector<std::string> CheckAssets(const std::string& assetsRoot, int* filesChecked = nullptr);

}  // namespace engine
