/*
 * Builds an engine's network settings in layers: the struct's defaults, then the keys present in
 * the settings file, then two environment variables for the server addresses. Load returns a fresh
 * value and stores nothing. Get gives a reference to the current engine's copy, and ServerUrl
 * reads that, so a change made through Get shows in the next address built.
 */
#include "engine/net/NetSettings.h"

#include <cstdlib>

#include "engine/base/Runtime.h"
#include "engine/net/Settings.h"

namespace engine {

NetSettings& NetSettings::Get() { return Runtime::Current().Service<NetSettings>(); }

NetSettings NetSettings::Load() {
  NetSettings s;
  auto j = SettingsFile::Section("net");
  SettingsFile::Read(j, "appListServer", s.appListServer);
  SettingsFile::Read(j, "adApiServer", s.adApiServer);
  SettingsFile::Read(j, "connectTimeoutSeconds", s.connectTimeoutSeconds);
  SettingsFile::Read(j, "blockingTimeoutSeconds", s.blockingTimeoutSeconds);
  SettingsFile::Read(j, "requestTimeoutSeconds", s.requestTimeoutSeconds);
  SettingsFile::Read(j, "lowSpeedBytesPerSecond", s.lowSpeedBytesPerSecond);
  SettingsFile::Read(j, "lowSpeedSeconds", s.lowSpeedSeconds);
  SettingsFile::Read(j, "maxBodyBytes", s.maxBodyBytes);
  SettingsFile::Read(j, "maxImageBytes", s.maxImageBytes);
  SettingsFile::Read(j, "maxBytesInFlight", s.maxBytesInFlight);
  SettingsFile::Read(j, "maxImageSide", s.maxImageSide);
  // An empty variable counts as unset, so it cannot blank the address.
  if (const char* v = std::getenv("PLAYBOX_APPLIST_SERVER"); v && *v) s.appListServer = v;
  if (const char* v = std::getenv("PLAYBOX_ADAPI_SERVER"); v && *v) s.adApiServer = v;
  return s;
}

std::string NetSettings::ServerUrl(StudioServer server, std::string_view path) {
  const NetSettings& s = Get();
  // No slash is put between the two, so path has to bring its own leading one.
  return (server == StudioServer::AppList ? s.appListServer : s.adApiServer) + std::string(path);
}

}  // namespace engine
