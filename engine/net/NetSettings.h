#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// The studio's two servers.
enum class StudioServer { AppList, AdApi };

// Network settings of one engine: section "net" of the settings file (see Settings.h), then the
// environment (PLAYBOX_APPLIST_SERVER, PLAYBOX_ADAPI_SERVER), then whatever code sets on Get().
struct NetSettings {
  // Base addresses: scheme and host, no trailing slash; paths are appended as written.
  std::string appListServer = "https://applist.studio.example";
  std::string adApiServer = "https://adapi.studio.example";
  double connectTimeoutSeconds = 3;
  // Blocking requests hold the frame, so their whole-request limit is short.
  double blockingTimeoutSeconds = 5;
  // An async request's whole limit: the engine's unscaled time from its start, less the time its
  // reply waited its turn for room (see Http::Send).
  double requestTimeoutSeconds = 20;
  // An async reply that, once it has begun, brings fewer bytes than this a second over this many
  // seconds (unscaled, while it is not waiting its turn) has stopped and ends: a server that
  // announces a big picture and sends a few bytes of it holds no room to the request's limit.
  // A bad mobile line still brings several kilobytes a second. 0 seconds: no such limit.
  double lowSpeedBytesPerSecond = 1024;
  double lowSpeedSeconds = 5;
  size_t maxBodyBytes = 4u << 20;
  size_t maxImageBytes = 8u << 20;
  // Reply bytes all async requests together may hold while they arrive: two pictures of the largest
  // size, or a whole list of ordinary ones. A reply that does not fit waits its turn (see Http::Send).
  size_t maxBytesInFlight = 16u << 20;
  int maxImageSide = 4096;

  static NetSettings& Get();
  static NetSettings Load();
  // The server's base followed by the path (its query included).
  static std::string ServerUrl(StudioServer server, std::string_view path);
};

}  // namespace engine
