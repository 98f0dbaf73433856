#pragma once
// A headless engine with the tween module, and a journal that tests read.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/host/Harness.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/object/UIRect.h"
#include "engine/time/Clock.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"

namespace tween_tests {

using namespace engine;

inline std::vector<std::string>& Journal() {
  static std::vector<std::string> j;
  return j;
}
inline void Note(const std::string& s) { Journal().push_back(s); }

// A component that only holds a value for float tweens and callbacks to bind to.
class Holder : public Component {
 public:
  float value = 0;
};

class TweenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallTweenModule();
    h = std::make_unique<Harness>();
    ASSERT_TRUE(h->LoadSceneText("S", R"({"objects": []})"));
    Journal().clear();
  }
  void TearDown() override { h.reset(); }

  SceneObject* Make(const std::string& name, Transform* parent = nullptr, bool rect = false) {
    return SceneObject::Create(name, parent, rect);
  }
  void Frames(int n) { h->Frames(n); }

  std::unique_ptr<Harness> h;
};

}  // namespace tween_tests
