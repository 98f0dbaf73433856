#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <random>

#include <nlohmann/json.hpp>

#include "engine/render/Screen.h"
#include "engine/input/Input.h"
#include "tests/play/PlaySupport.h"

// Random presses, drags, releases and back-key presses over every scene of the build list, from a
// seed that is printed so any run can be replayed:
//   PLAYBOX_SOAK_SEED=1234 PLAYBOX_SOAK_FRAMES=6000 test_play --gtest_filter='Soak*'
// A run fails on a crash, a sanitizer report (the sanitizer build aborts) or any error line outside
// the short list of allowed lines below.
namespace {

using namespace play;

uint64_t SoakSeed() {
  if (const char* s = std::getenv("PLAYBOX_SOAK_SEED")) return std::strtoull(s, nullptr, 10);
  return 20261218;
}

int SoakFrames() {
  if (const char* s = std::getenv("PLAYBOX_SOAK_FRAMES")) return std::max(1, std::atoi(s));
  return 1500;
}

// Error lines a child may provoke on purpose, by exact text, each with the reason it is no fault.
// Every other error line fails the run: a button to a scene the build lacks among them.
struct AllowedLine {
  const char* text;
  const char* reason;
};
// None today: every scene of the build list plays its random input without an error line.
constexpr std::array<AllowedLine, 0> kAllowed{};

bool Allowed(const std::string& line) {
  return std::any_of(kAllowed.begin(), kAllowed.end(), [&](const AllowedLine& a) { return line == a.text; });
}

// The shipped build list, read when the tests are made.
std::vector<std::string> BuildListScenes() {
  nlohmann::json j = nlohmann::json::parse(ReadText(std::string(PLAYBOX_SOURCE_DIR) + "/assets/scenes/build_list.json"),
                                           nullptr, false);
  std::vector<std::string> out;
  if (j.is_object() && j["scenes"].is_array())
    for (auto& s : j["scenes"])
      if (s.is_string()) out.push_back(s.get<std::string>());
  return out;
}

class SoakTest : public ::testing::TestWithParam<std::string> {};

// Test names are ASCII: other bytes of a scene name (the pet rooms are Chinese) go as hex.
std::string TestNameOf(const std::string& scene) {
  std::string out;
  for (unsigned char c : scene) {
    if (std::isalnum(c)) {
      out += static_cast<char>(c);
    } else {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%02X", c);
      out += hex;
    }
  }
  return out;
}

// Random presses, drags, releases, back keys and pauses on the scene loaded, then the error lines
// outside the allowed ones.
std::vector<std::string> Soak(PlayHarness& h, uint64_t seed, int frames) {
  std::mt19937_64 rng(seed);
  auto uniform = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); };
  const Vec2 size(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
  auto anywhere = [&] { return Vec2(static_cast<float>(uniform(0, size.x)), static_cast<float>(uniform(0, size.y))); };
  bool down = false;
  Vec2 at;
  int done = 0;
  while (done < frames) {
    const double roll = uniform(0, 1);
    if (!down && roll < 0.35) {
      at = anywhere();
      h.Press(at);
      down = true;
      done += 1;
    } else if (down && roll < 0.7) {
      // A drag: a few moves towards a point nearby or anywhere.
      Vec2 to = uniform(0, 1) < 0.5 ? anywhere()
                                    : Vec2(std::clamp(at.x + static_cast<float>(uniform(-300, 300)), 0.0f, size.x - 1),
                                           std::clamp(at.y + static_cast<float>(uniform(-200, 200)), 0.0f, size.y - 1));
      const int steps = 1 + static_cast<int>(uniform(0, 12));
      h.DragTo(to, steps);
      at = to;
      done += steps;
    } else if (down && roll < 0.85) {
      h.Release(at);
      down = false;
      done += 1;
    } else if (roll < 0.88) {
      h.KeyPress(KeyCode::Escape);
      done += 2;
    } else {
      const int idle = 1 + static_cast<int>(uniform(0, 90));
      h.Frames(idle);
      done += idle;
    }
  }
  if (down) h.Release(at);
  h.Seconds(1);

  std::vector<std::string> unexpected;
  for (const std::string& e : h.Logs().Errors())
    if (!Allowed(e)) unexpected.push_back(e);
  return unexpected;
}

}  // namespace

TEST_P(SoakTest, RandomInputNeverBreaksTheScene) {
  const std::string scene = GetParam();
  // Each scene its own stream (FNV-1a of its name), so one scene's run replays alone.
  uint64_t seed = SoakSeed() ^ 14695981039346656037ull;
  for (unsigned char c : scene) seed = (seed ^ c) * 1099511628211ull;
  const int frames = SoakFrames();
  std::printf("soak: scene %s, PLAYBOX_SOAK_SEED=%llu, %d frames (stream %llu)\n", scene.c_str(),
              static_cast<unsigned long long>(SoakSeed()), frames, static_cast<unsigned long long>(seed));
  HarnessOptions options;
  options.seed = seed;
  PlayHarness h(options);
  ASSERT_TRUE(Scenes::LoadBuildList());
  ASSERT_TRUE(h.LoadScene(scene));

  std::vector<std::string> unexpected = Soak(h, seed, frames);
  EXPECT_TRUE(unexpected.empty()) << "seed " << SoakSeed() << ", scene " << scene << ": " << unexpected.size()
                                  << " error lines, first: " << unexpected.front();
  std::printf("soak: scene %s ended in %s\n", scene.c_str(), Scenes::ActiveSceneName().c_str());
}

INSTANTIATE_TEST_SUITE_P(BuildList, SoakTest, ::testing::ValuesIn(BuildListScenes()),
                         [](const ::testing::TestParamInfo<std::string>& p) { return TestNameOf(p.param); });

// A button that leads to a scene the build lacks fails the soak: the loader's line is no allowed line.
TEST(SoakCatches, AButtonToAnAbsentSceneFailsTheRun) {
  PlayHarness h;
  ASSERT_TRUE(Scenes::LoadBuildList());
  ASSERT_TRUE(h.LoadSceneFile(std::string(PLAYBOX_TEST_FIXTURES) + "/scene_targets/scenes/Start.json", "Start"));
  const std::vector<std::string> unexpected = Soak(h, SoakSeed(), 300);
  ASSERT_FALSE(unexpected.empty());
  EXPECT_EQ(unexpected.front(), "MySceneLoader: no scene \"Level9\" in the build list; nothing is loaded");
}
