#pragma once
// Helpers of the whole-scene play-throughs over the shipped assets.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudio.h"
#include "engine/device/DesktopPlugin.h"
#include "engine/host/desktop/PlayHarness.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Clock.h"
#include "engine/ui/CanvasGroup.h"
#include "src/interaction/drags/DragItem.h"
#include "src/interaction/steps/UIInteractiveManager.h"
#include "src/scenes/MySceneLoader.h"

namespace play {

inline std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline std::string AssetsScene(const std::string& name) {
  return ReadText(std::string(PLAYBOX_SOURCE_DIR) + "/assets/scenes/" + name + ".json");
}

// The shipped start scene with its ad manager set to another edition.
inline std::string StartSceneOf(const std::string& edition) {
  std::string s = AssetsScene("Start");
  const std::string from = "\"aDType\": \"Google\"";
  size_t at = s.find(from);
  if (at != std::string::npos) s.replace(at, from.size(), "\"aDType\": \"" + edition + "\"");
  return s;
}

// The shipped start scene with its ad manager's fields changed (a JSON object of them).
inline std::string StartSceneWith(const std::string& fields) {
  auto scene = nlohmann::json::parse(AssetsScene("Start"));
  const auto extra = nlohmann::json::parse(fields);
  std::function<bool(nlohmann::json&)> apply = [&](nlohmann::json& o) {
    if (o.contains("components"))
      for (auto& c : o["components"])
        if (c.contains("MyADManager")) {
          for (auto& [k, v] : extra.items()) c["MyADManager"][k] = v;
          return true;
        }
    if (o.contains("children"))
      for (auto& child : o["children"])
        if (apply(child)) return true;
    return false;
  };
  for (auto& o : scene["objects"])
    if (apply(o)) break;
  return scene.dump();
}

inline constexpr const char* kConsentAgree = "PrivacyCanvas/PrivacyPolicyView/Page/content/ComitBtn";
inline constexpr const char* kConsentStart = "PrivacyCanvas/PrivacyPolicyView/Page/个性化设置View/displayView/StartButton";

// A parent's taps through the start scene's consent: the policy page's "agree" where it shows,
// then the personalisation page's start button where that shows.
inline void PassConsent(engine::PlayHarness& h) {
  auto shown = [&](const char* path) {
    engine::SceneObject* o = h.Find(path);
    return o && o->ActiveInHierarchy();
  };
  if (shown(kConsentAgree)) {
    ASSERT_TRUE(h.Tap(kConsentAgree));
    h.Seconds(0.3);
  }
  if (shown(kConsentStart)) {
    ASSERT_TRUE(h.Tap(kConsentStart));
    h.Seconds(0.3);
  }
  ASSERT_FALSE(shown("PrivacyCanvas/PrivacyPolicyView/Page"));
}

inline MySceneLoader* Loader() { return MySceneLoader::SceneLoaderInstance().Get(); }
inline bool Loading() { return Loader() && Loader()->Loading; }

inline bool Shown(engine::Harness& h, const std::string& path) {
  engine::SceneObject* o = h.FindAny(path);
  return o && o->ActiveInHierarchy();
}

// How many children of the object at path bear the name (a spawned effect: "BigSuccess1(Clone)").
inline int ChildrenNamed(engine::Harness& h, const std::string& path, const std::string& name) {
  engine::Transform* parent = h.FindAny(path)->GetTransform();
  int n = 0;
  for (int i = 0; i < parent->ChildCount(); ++i) n += parent->GetChild(i)->Name() == name;
  return n;
}

inline bool FramesUntil(engine::Harness& h, const std::function<bool()>& pred, double seconds = 30) {
  return h.FramesUntil(pred, seconds);
}

// The colour drawn now at the middle of the object at path.
inline engine::Color ColourAt(engine::PlayHarness& h, const std::string& path) {
  engine::Texture frame(1, 1);
  if (!h.ReadFrame(frame)) return {};
  const engine::Vec2 at = h.ScreenPointOf(path);
  return frame.GetPixel(static_cast<int>(at.x), static_cast<int>(at.y));
}

// The house button over the victory view, once both have faded in, as a child meets it: drawn as it was
// before the view came (colour, at its middle), not dimmed with the rest, and a tap on it leads to the map.
inline void ExpectHomeLeadsHomeOverTheVictory(engine::PlayHarness& h, engine::Color before,
                                              const std::string& home = "Canvas/HomeBtn") {
  using engine::CanvasGroup;
  engine::SceneObject* dim = h.FindAny("Canvas/Victory/group_0_Fade/Dim");
  ASSERT_NE(dim, nullptr);
  ASSERT_TRUE(FramesUntil(h, [&] {
    return CanvasGroup::GroupAlpha(dim) > 0.99f && CanvasGroup::GroupAlpha(h.FindAny(home)) > 0.99f;
  }, 5)) << "the victory view and the house button shown";
  const engine::Color now = ColourAt(h, home);
  EXPECT_TRUE(std::abs(now.r - before.r) < 0.02f && std::abs(now.g - before.g) < 0.02f &&
              std::abs(now.b - before.b) < 0.02f)
      << "the house button dimmed: " << now.r << "," << now.g << "," << now.b << " was " << before.r << ","
      << before.g << "," << before.b;
  ASSERT_TRUE(h.Tap(home));
  EXPECT_TRUE(FramesUntil(h, [] { return !Loading() && engine::Scenes::ActiveSceneName() == "Map"; }, 15))
      << "the house button over the victory view leads nowhere";
}

// The plug-in calls from index on, as "method" or "method(argument)".
inline std::vector<std::string> CallsSince(size_t index) {
  std::vector<std::string> out;
  const auto& calls = engine::DesktopPlugin::Get().Calls();
  for (size_t i = index; i < calls.size(); ++i)
    out.push_back(calls[i].argument ? calls[i].method + "(" + *calls[i].argument + ")" : calls[i].method);
  return out;
}

inline bool Has(const std::vector<std::string>& calls, const std::string& call) {
  for (auto& c : calls)
    if (c == call) return true;
  return false;
}

// Presses the item's icon (paths under "Canvas/"), carries it onto the target and holds until the
// item has finished its step.
inline void DragOnto(engine::PlayHarness& h, const std::string& item, const std::string& target) {
  SCOPED_TRACE(item);
  auto* drag = h.Find("Canvas/" + item)->GetComponent<DragItem>();
  ASSERT_TRUE(FramesUntil(h, [&] { return drag->isActive; }, 3));
  ASSERT_TRUE(h.Press("Canvas/" + item + "/Icon"));
  ASSERT_TRUE(h.DragTo("Canvas/" + target, 12));
  ASSERT_TRUE(FramesUntil(h, [&] { return drag->isFinish; }, 3));
  h.Release();
  h.Seconds(0.3);
}

// A step-game level loaded from the build list, its objects found under "Canvas/" and its step
// manager ("Canvas/Steps") at hand.
class StepSceneTest : public ::testing::Test {
 protected:
  explicit StepSceneTest(std::string scene) : scene_(std::move(scene)) {}
  void SetUp() override {
    ASSERT_TRUE(Scenes::LoadBuildList());
    ASSERT_TRUE(h.LoadScene(scene_));
    h.Frames(2);
    steps = At("Steps")->GetComponent<UIInteractiveManager>();
  }
  SceneObject* At(const std::string& path) { return h.FindAny("Canvas/" + path); }
  Vec3 W(const std::string& path) {
    SceneObject* o = At(path);
    EXPECT_NE(o, nullptr) << path;
    return o ? o->GetTransform()->Position() : Vec3{};
  }
  float Alpha(const std::string& path) {
    SceneObject* o = At(path);
    EXPECT_NE(o, nullptr) << path;
    auto* g = o ? o->GetComponent<CanvasGroup>() : nullptr;
    return g ? g->Alpha() : 1.0f;
  }
  int Step() const { return steps->currentIndex; }
  static int Heard(const std::string& sound) { return Audio::Silent()->PlayCount(sound); }
  void Shot(const std::string& name) {
    h.SaveFrame(std::filesystem::temp_directory_path().string() + "/playbox-" + name + ".png");
  }
  PlayHarness h;
  UIInteractiveManager* steps = nullptr;

 private:
  std::string scene_;
};

}  // namespace play
