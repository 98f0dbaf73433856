#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Component;

// A handler of one plug-in callback; gets the callback's text ("" when it came without one).
using PluginHandler = std::function<void(const std::string& text)>;
using PluginHandlers = std::vector<std::pair<std::string, PluginHandler>>;

// The bridge to the studio's plug-in: static calls out by method name, with no argument or one
// string, returning at once; callbacks in, addressed by object name and method name with one
// string or none, delivered on the main thread at the start of the next frame.
// A callback reaches only a handler that a component registered for it, never any other method.
// On the desktop the calls go to the stand-in (DesktopPlugin).
class PluginBridge {
 public:
  static void Call(std::string_view method);
  static void Call(std::string_view method, std::string_view argument);

  // The callbacks owner handles, under its object's name; replaces its earlier table. The table
  // goes when the owner is destroyed.
  static void RegisterHandlers(Component* owner, PluginHandlers handlers);
  static void UnregisterHandlers(const Component* owner);

  // A callback in. Safe from any thread; an unknown object or method is logged and dropped when it
  // is delivered.
  static void Post(std::string objectName, std::string method, std::optional<std::string> text = std::nullopt);
  // Delivers every queued callback; the device module runs it at the start of each frame.
  static void DeliverPending();
  // Drops queued callbacks (a new engine starts with none).
  static void ClearPending();
};

}  // namespace engine
