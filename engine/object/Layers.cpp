/*
 * Holds the layer names in one table shared by the whole process and turns names into indexes and
 * bit masks. The table starts with the default names on first use; LoadFile lays names from a file
 * over it through SetName, and ResetToDefaults undoes that.
 */
#include "engine/object/Layers.h"

#include <array>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/Text.h"

namespace engine {
namespace {
std::array<std::string, Layers::kCount>& Names() {
  static std::array<std::string, Layers::kCount> names = [] {
    std::array<std::string, Layers::kCount> n;
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    return n;
  }();
  return names;
}
}  // namespace

int Layers::NameToLayer(std::string_view name) {
  auto& n = Names();
  // The lowest index wins if two layers share a name. Unnamed slots such as 3 are passed over, so
  // an empty name gives -1 and not the first free slot.
  for (int i = 0; i < kCount; ++i)
    if (!n[static_cast<size_t>(i)].empty() && n[static_cast<size_t>(i)] == name) return i;
  return -1;
}

std::string Layers::LayerToName(int layer) {
  if (layer < 0 || layer >= kCount) return "";
  return Names()[static_cast<size_t>(layer)];
}

unsigned Layers::GetMask(const std::vector<std::string>& names) {
  unsigned m = 0;
  for (auto& s : names) {
    int l = NameToLayer(s);
    // With the default names, "Water" (4) and "UI" (5) give 16 + 32 = 48. The 1 is unsigned so
    // that layer 31 can be shifted into the top bit.
    if (l >= 0) m |= 1u << l;
  }
  return m;
}

void Layers::SetName(int layer, std::string_view name) {
  if (layer >= 0 && layer < kCount) Names()[static_cast<size_t>(layer)] = std::string(name);
}

void Layers::ResetToDefaults() {
  auto& n = Names();
  // Slots without a default name, such as 8, have to lose what was set earlier.
  for (auto& s : n) s.clear();
  n[0] = "Default";
  n[1] = "TransparentFX";
  n[2] = "Ignore Raycast";
  n[4] = "Water";
  n[5] = "UI";
}

bool Layers::LoadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return true;  // no extra layers
  std::stringstream ss;
  ss << in.rdbuf();
  // With exceptions turned off, malformed text comes back as a discarded value, which is tested
  // next.
  auto j = nlohmann::json::parse(ss.str(), nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    Log::Error(path + ": layer names must be an object {\"8\": \"Name\"}");
    return false;
  }
  for (auto& [k, v] : j.items()) {
    auto idx = ParseInt(k);
    if (!idx || *idx < 0 || *idx >= kCount || !v.is_string()) {
      Log::Error(path + ": bad layer entry \"" + k + "\"");
      // Entries set before this one stay in the table.
      return false;
    }
    SetName(static_cast<int>(*idx), v.get<std::string>());
  }
  return true;
}

}  // namespace engine
