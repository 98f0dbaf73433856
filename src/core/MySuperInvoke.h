#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Object;
}

// Runs an action once after a delay on the delayed-call facility; every failure is caught and
// logged ("MySuperInvoke:"), and every pending call dies at each scene load.
class MySuperInvoke {
 public:
  static void Run(float delay, std::function<void()> action);
  static void Run(std::function<void()> action, float delay);
  static void Run(float delay, const std::string& tag, std::function<void()> action);
  // Bound to owner, any object (a component, a scene object, a token): never runs once owner is
  // destroyed or let go, and is still killed with the rest at a scene change.
  static void Run(const engine::Object* owner, float delay, std::function<void()> action);
  static void Run(const engine::Object* owner, float delay, const std::string& tag, std::function<void()> action);
  static void Kill(const std::vector<std::string>& tags);
  static void Kill(const std::string& tag);
  static void KillAll();
};
