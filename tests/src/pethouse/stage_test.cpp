/*
 * Checks the stage's light and effect buttons, the random flashes beside it, and what both do when
 * their object lists are too short. SetUp loads the scene and finds the stage; the tests then tap
 * buttons or call the controllers directly and read back which objects are active. The flash test
 * samples every frame, since the moments of the flashes are not known beforehand.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudio.h"
#include "engine/host/desktop/PlayHarness.h"
#include "engine/ui/CanvasGroup.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/scenes/pethouse/Lv5BiaoYanCtrl.h"

// The stage show on a fixture: three spotlights, three effects, a flash over two slots.
namespace {

class StageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.LoadSceneFile(std::string(PLAYBOX_TEST_FIXTURES) + "/pethouse/stage.json", "Stage"));
    h.Frame();
    stage = h.Find("Canvas/Stage")->GetComponent<Lv5BiaoYanCtrl>();
  }
  // Returns the indices of the active objects among prefix0 to prefix2, so a single comparison
  // covers both the lit ones and the dark ones.
  std::set<int> On(const std::string& prefix) {
    std::set<int> on;
    for (int i = 0; i < 3; ++i)
      if (h.FindAny("Canvas/Stage/" + prefix + std::to_string(i))->ActiveInHierarchy()) on.insert(i);
    return on;
  }
  PlayHarness h;
  Lv5BiaoYanCtrl* stage = nullptr;
};

}  // namespace

TEST_F(StageTest, LightsStepThroughTheTableAndEffectsCycle) {
  EXPECT_TRUE(On("Light").empty());
  EXPECT_TRUE(On("Effect").empty());
  stage->Play();
  h.Seconds(1.2);
  EXPECT_TRUE(stage->GetObject()->GetComponent<ViewItemDisplay>()->isShowing());
  EXPECT_EQ(Audio::Silent()->PlayCount("2欢呼音效"), 1);

  // These are the seven non-empty combinations of three lights. The first press gives {1} and {0}
  // comes only seventh, so a press moves on before it lights; the eighth press wraps round to {1}.
  const std::vector<std::set<int>> presses = {{1}, {2}, {0, 1}, {0, 2}, {1, 2}, {0, 1, 2}, {0}, {1}};
  for (size_t i = 0; i < presses.size(); ++i) {
    ASSERT_TRUE(h.Tap("Canvas/Stage/LightBtn"));
    EXPECT_EQ(On("Light"), presses[i]) << "press " << i + 1;
  }
  for (int expected : {1, 2, 0, 1}) {
    ASSERT_TRUE(h.Tap("Canvas/Stage/EffectBtn"));
    EXPECT_EQ(On("Effect"), std::set<int>{expected});
  }
  stage->Stop();
  h.Seconds(1.2);
  EXPECT_FALSE(stage->GetObject()->GetComponent<ViewItemDisplay>()->isShowing());
  EXPECT_EQ(h.Logs().ErrorCount(), 0);
}

TEST_F(StageTest, FlashesComeThreeToSevenSecondsApartAndNeverOverlap) {
  SceneObject* flash = h.FindAny("Canvas/Flashes/Flash");
  auto visible = [&] { return flash->GetOrAddComponent<CanvasGroup>()->Alpha() > 0.01f; };
  EXPECT_FALSE(visible()) << "hidden at the start";
  std::vector<double> starts;
  bool was = false;
  std::set<std::string> slots;
  // 2400 frames are 40 s at 60 frames a second. Even with the longest waits, 3 s and then 7 s
  // each, flashes start at 3, 10, 17, 24, 31 and 38 s, which leaves room for the five required
  // below.
  for (int f = 0; f < 60 * 40; ++f) {
    h.Frame();
    const bool now = visible();
    // Only the change from hidden to visible counts as a start, so a flash that lasts many frames
    // is recorded once.
    if (now && !was) {
      starts.push_back(Clock::Time());
      slots.insert(flash->GetTransform()->Parent()->GetObject()->Name());
    }
    was = now;
  }
  ASSERT_GE(starts.size(), 5u);
  EXPECT_GE(starts[0], 1 - 0.05);
  EXPECT_LE(starts[0], 3 + 0.05);
  for (size_t i = 1; i < starts.size(); ++i) {
    EXPECT_GE(starts[i] - starts[i - 1], 3 - 0.05) << i;
    EXPECT_LE(starts[i] - starts[i - 1], 7 + 0.05) << i;
  }
  EXPECT_EQ(slots.size(), 2u) << "both slots are used";
}

TEST_F(StageTest, ListsTooShortGiveOneLineAndTheStepSkips) {
  stage->guangGOArray.resize(2);
  stage->liZiArray.clear();
  stage->ChangeLight();
  stage->ChangeParticle();
  // The index stays where it was, so a skipped step does not move through the table.
  EXPECT_EQ(stage->lightIndex, 0);
  EXPECT_TRUE(h.Logs().ContainsError("guangGOArray"));
  EXPECT_TRUE(h.Logs().ContainsError("liZiArray"));
  auto* flashes = h.Find("Canvas/Flashes")->GetComponent<Lv5FlashCtrl>();
  flashes->slots.clear();
  flashes->Play();
  EXPECT_TRUE(h.Logs().ContainsError("slots"));
  // One error from each of the three short lists and none besides.
  EXPECT_EQ(h.Logs().ErrorCount(), 3);
}
