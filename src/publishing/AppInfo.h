#pragma once
#include <string>

#include "engine/base/Log.h"
#include "engine/device/Device.h"

// The app's own identity in the stores.
class AppInfo {
 public:
  static constexpr const char* appId = "6450000000";
  static std::string PackName() {
    const std::string id = engine::Device::PackageId();
    engine::Log::Info("Application.identifier:" + id);
    return id;
  }
};
