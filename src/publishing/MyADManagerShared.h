#pragma once
// What the sources of MyADManager share: the plug-in's calls, the game clock and a list test.
#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/device/PluginBridge.h"
#include "engine/time/Clock.h"
#include "src/core/EngineUse.h"

namespace ad_manager {

inline void Plugin(std::string_view method) { PluginBridge::Call(method); }
inline void Plugin(std::string_view method, std::string_view argument) { PluginBridge::Call(method, argument); }

template <class T>
bool Contains(const std::vector<T>& list, const T& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

inline double Now() { return Clock::Time(); }

}  // namespace ad_manager
