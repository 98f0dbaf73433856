#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Component;
}

// Runs an action once after a delay on the delayed-call facility; every failure is caught and
// logged ("MySuperInvoke:"), and every pending call dies at each scene load.
class MySuperInvoke {
 public:
  static void Run(float delay, std::function<void()> action);
  static void Run(std::function<void()> action, float delay);
  static void Run(float delay, const std::string& tag, std::function<void()> action);
  // Bound to owner: never runs once owner is destroyed.
  static void Run(const engine::Component* owner, float delay, std::function<void()> action);
  static void Run(const engine::Component* owner, float delay, const std::string& tag, std::function<void()> action);
  static void Kill(const std::vector<std::string>& tags);
  static void Kill(const std::string& tag);
  static void KillAll();
};
