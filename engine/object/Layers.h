#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Layer names are project data (assets/layers.json); the default layers are always there.
class Layers {
 public:
  static constexpr int kDefault = 0;
  static constexpr int kIgnoreRaycast = 2;
  static constexpr int kUI = 5;
  static constexpr int kCount = 32;
  // Layers that line casts and point tests see when no mask is given.
  static constexpr unsigned kDefaultRaycastMask = ~(1u << kIgnoreRaycast);

  // -1 when no layer has the name.
  static int NameToLayer(std::string_view name);
  static std::string LayerToName(int layer);
  // The bit mask of the named layers; unknown names add nothing.
  static unsigned GetMask(const std::vector<std::string>& names);
  static void SetName(int layer, std::string_view name);
  static void ResetToDefaults();
  // Reads extra layer names from a JSON file {"8": "Pets", ...}; false with a log line on errors.
  static bool LoadFile(const std::string& path);
};

}  // namespace engine
