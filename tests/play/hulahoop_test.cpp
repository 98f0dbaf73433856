#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/time/Clock.h"
#include "engine/ui/Slider.h"
#include "src/core/presentation/widgets/ProgressBar.h"
#include "src/core/presentation/display/ViewDisplay.h"
#include "src/scenes/stepgames/Lv4WangGame.h"
#include "tests/play/PlaySupport.h"

// The hula-hoop game played from its scene file by presses through the real event path.
namespace {

using namespace play;

const std::string kGame = "Canvas/WangGame/";

struct Cue {
  Ref<Lv4WangItem> item;
  double born = 0;
};

class HulaHoopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Scenes::LoadBuildList());
    ASSERT_TRUE(h.LoadScene("HulaHoop"));
    h.Frames(1);
    game = h.Find(kGame.substr(0, kGame.size() - 1))->GetComponent<Lv4WangGame>();
    ASSERT_TRUE(game);
    ASSERT_TRUE(Step([&] { return game->isPlaying; }, 3));
    played = Clock::Time();
  }
  void TearDown() override { Clock::SetTimeScale(1); }
  // One frame at a time, noting every cue the moment it appears.
  void Frame() {
    h.Frame();
    Transform* items = h.Find(kGame + "Items")->GetTransform();
    for (int i = 0; i < items->ChildCount(); ++i) {
      auto* item = items->GetChild(i)->GetObject()->GetComponent<Lv4WangItem>();
      bool known = false;
      for (auto& c : cues) known = known || c.item.Get() == item;
      if (item && !known) cues.push_back({Ref<Lv4WangItem>(item), Clock::Time()});
    }
  }
  bool Step(const std::function<bool()>& until, double seconds) {
    const double end = Clock::UnscaledTime() + seconds;
    while (Clock::UnscaledTime() < end) {
      if (until()) return true;
      Frame();
    }
    return until();
  }
  void Run(double seconds) { Step([] { return false; }, seconds); }
  // Game time since the cue appeared.
  double Age(const Cue& c) const { return Clock::Time() - c.born; }
  void RunUntilAge(const Cue& c, double age) { Step([&] { return Age(c) >= age; }, 10); }
  // Answers the game time of the frame that took the press.
  double PressLane(bool left) {
    h.Press(left ? kGame + "LeftBtn" : kGame + "RightBtn");
    const double at = Clock::Time();
    Frame();
    h.Release();
    Frame();
    return at;
  }
  // Every cue hit at 2.9 s, the tutorial's in its freeze, up to the fifteenth hit; after(hits) runs
  // after each hit. Answers the game time of the last hit; next is then the first cue not yet pressed.
  double HitFifteen(const std::function<void(int)>& after = {}) {
    Frame();
    RunUntilAge(cues[0], 2.2);
    double lastHit = PressLane(true);
    int hits = 1;
    next = 1;
    while (hits < 15) {
      EXPECT_TRUE(Step([&] { return cues.size() > next; }, 3));
      if (cues.size() <= next) break;
      Cue c = cues[next++];
      RunUntilAge(c, 2.9);
      if (!c.item) break;
      lastHit = PressLane(c.item->isLeft);
      EXPECT_TRUE(c.item->isClick) << hits;
      ++hits;
      if (after) after(hits);
    }
    return lastHit;
  }
  static int Heard(const std::string& sound) { return Audio::Silent()->PlayCount(sound); }
  float Bar() { return ProgressBar::Instance()->slider->Value(); }

  PlayHarness h;
  Lv4WangGame* game = nullptr;
  double played = 0;
  size_t next = 0;
  std::deque<Cue> cues;  // a deque: tests hold references to cues while new ones arrive
};

}  // namespace

// The first cue comes at once on the left; pressed at 1.6 s it is not hit. 2 s after Play the world
// freezes with the hand on the left button; the right button scores nothing and leaves it frozen;
// the left one hits, and the score rises 2 s later.
TEST_F(HulaHoopTest, TheTutorialFreezesUntilTheLeftButtonAndAnEarlyPressMisses) {
  Frame();
  ASSERT_EQ(cues.size(), 1u);
  EXPECT_TRUE(cues[0].item->isLeft);
  RunUntilAge(cues[0], 1.6);
  PressLane(true);
  EXPECT_FALSE(cues[0].item->isClick) << "it listens only from 1.7 s";
  Step([&] { return Clock::Time() - played >= 2.01; }, 3);
  EXPECT_FLOAT_EQ(Clock::TimeScale(), 0.0001f);
  EXPECT_TRUE(game->isTeaching);
  EXPECT_LT(Vec3::Distance(h.Find("Canvas/Guide/Hand")->GetTransform()->Position(),
                           h.Find(kGame + "LeftBtn")->GetTransform()->Position()), 0.05f);
  // The whole hand, palm included, above the banner band (150 of 750 px at the bottom).
  float lowest = 1e9f;
  for (Vec3 corner : h.Find("Canvas/Guide/Hand")->GetRect()->WorldCorners()) lowest = std::min(lowest, 375 + 100 * corner.y);
  EXPECT_GE(lowest, 150) << "the palm runs under the banner";
  h.SaveFrame(std::filesystem::temp_directory_path().string() + "/playbox-hulahoop-tutorial.png");
  Run(1);
  PressLane(false);
  Run(1);
  EXPECT_FLOAT_EQ(Clock::TimeScale(), 0.0001f) << "the right button does not end the tutorial";
  EXPECT_EQ(game->score, 0);
  const double hit = PressLane(true);
  EXPECT_TRUE(cues[0].item->isClick);
  EXPECT_FLOAT_EQ(Clock::TimeScale(), 1);
  EXPECT_FALSE(game->isTeaching);
  Step([&] { return Clock::Time() - hit >= 1.97; }, 3);
  EXPECT_EQ(game->score, 0);
  Run(0.1);
  EXPECT_EQ(game->score, 1);
  EXPECT_EQ(h.Logs().ErrorCount(), 0);
}

// A hit between 1.7 and 2 s ends the tutorial before the freeze, which then never comes.
TEST_F(HulaHoopTest, AnEarlyHitNeverFreezes) {
  Frame();
  ASSERT_EQ(cues.size(), 1u);
  RunUntilAge(cues[0], 1.8);
  PressLane(true);
  EXPECT_TRUE(cues[0].item->isClick);
  Step([&] { return Clock::Time() - played >= 2.5; }, 3);
  EXPECT_FLOAT_EQ(Clock::TimeScale(), 1);
  EXPECT_FALSE(game->isTeaching);
}

// Fifteen hits: each cue pressed at 2.9 s; the game ends 2.5 s after the fifteenth hit, and the
// victory view says so. After each hit the reaching hand is back where it rests. Cues still on their
// lanes at the end: a late hit still counts, a late miss shows nothing.
TEST_F(HulaHoopTest, FifteenHitsEndTheGameWithTheVictoryViewLateHitsCountLateMissesShowNothing) {
  const Vec3 restLeft = h.Find(kGame + "Character/LeftArm/LeftHand")->GetTransform()->Position();
  const Vec3 restRight = h.Find(kGame + "Character/RightArm/RightHand")->GetTransform()->Position();
  auto* victory = h.Find("Canvas/Victory")->GetComponent<ViewDisplay>();
  const double lastHit = HitFifteen([&](int hits) {
    if (hits != 3) return;
    Run(0.6);
    EXPECT_LT(Vec3::Distance(h.Find(kGame + "Character/LeftArm/LeftHand")->GetTransform()->Position(), restLeft), 0.01f);
    EXPECT_LT(Vec3::Distance(h.Find(kGame + "Character/RightArm/RightHand")->GetTransform()->Position(), restRight), 0.01f);
  });
  ASSERT_FALSE(HasFailure());
  Step([&] { return Clock::Time() - lastHit >= 1.97; }, 3);
  EXPECT_EQ(game->score, 14) << "the score lags its hit by 2 s";
  Run(0.05);
  EXPECT_EQ(game->score, 15);
  Step([&] { return Clock::Time() - lastHit >= 2.47; }, 3);
  EXPECT_TRUE(game->isPlaying);
  EXPECT_EQ(game->score, 15);
  EXPECT_FLOAT_EQ(Bar(), 1);
  EXPECT_FALSE(victory->isShowing());
  Run(0.05);
  EXPECT_FALSE(game->isPlaying);
  EXPECT_TRUE(h.Logs().Contains("GameOver"));
  EXPECT_TRUE(victory->isShowing()) << "the end is told";
  // The cues created before the end still glide: one is hit late, the other is let go.
  std::vector<Cue> left;
  for (size_t i = next; i < cues.size(); ++i)
    if (cues[i].item && !cues[i].item->isClick && Age(cues[i]) < 2.8) left.push_back(cues[i]);
  ASSERT_EQ(left.size(), 2u);
  const int fails = Heard("呼啦圈失败");
  const int created = static_cast<int>(cues.size());
  RunUntilAge(left[0], 2.5);
  // The victory view lies over the lanes now; the button's own press still reaches the cue.
  h.Find(kGame + (left[0].item->isLeft ? "LeftBtn" : "RightBtn"))->GetComponent<Lv4WangBtn>()->Touch();
  EXPECT_TRUE(left[0].item->isClick);
  Run(2.1);
  EXPECT_EQ(game->score, 16) << "a late hit counts";
  Run(3.5);
  EXPECT_FALSE(left[1].item->isClick);
  EXPECT_EQ(Heard("呼啦圈失败"), fails) << "late misses show nothing";
  EXPECT_EQ(static_cast<int>(cues.size()), created) << "no cue after the end";
  h.SaveFrame(std::filesystem::temp_directory_path().string() + "/playbox-hulahoop-victory.png");
  ASSERT_TRUE(h.Tap("Canvas/Victory/group_1_Scale/Panel/NextBtn"));
  EXPECT_TRUE(FramesUntil(h, [&] { return Scenes::ActiveSceneName() == "Map" && !Loading(); }, 15));
}

// The house button leads home all along: over the victory view too it is drawn undimmed and answers,
// on a 4:3 screen as on the wide ones.
TEST_F(HulaHoopTest, TheHouseButtonLeadsHomeOverTheVictoryView) {
  for (auto [w, hgt] : {std::pair{1024, 768}, std::pair{1334, 750}, std::pair{2340, 1080}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(hgt));
    if (w != 1024) {
      h.Restart();
      cues.clear();
      SetUp();
    }
    h.SetScreenSize(w, hgt);
    h.Frame();
    const Color before = ColourAt(h, "Canvas/HomeBtn");
    HitFifteen();
    ASSERT_TRUE(Step([&] { return h.Find("Canvas/Victory")->GetComponent<ViewDisplay>()->isShowing(); }, 4));
    h.Seconds(1);
    h.SaveFrame(std::filesystem::temp_directory_path().string() + "/playbox-hulahoop-victory-" + std::to_string(w) +
                "x" + std::to_string(hgt) + ".png");
    ExpectHomeLeadsHomeOverTheVictory(h, before);
  }
}

// Home in the tutorial's freeze: the map that opens runs at scale 1.
TEST_F(HulaHoopTest, HomeInTheTutorialReachesAMapAtScaleOne) {
  Step([&] { return Clock::Time() - played >= 2.01; }, 3);
  ASSERT_FLOAT_EQ(Clock::TimeScale(), 0.0001f);
  ASSERT_TRUE(h.Tap("Canvas/HomeBtn"));
  ASSERT_TRUE(FramesUntil(h, [&] { return Scenes::ActiveSceneName() == "Map" && !Loading(); }, 15));
  EXPECT_FLOAT_EQ(Clock::TimeScale(), 1);
  h.Seconds(1.5);
  ASSERT_TRUE(h.Tap("Canvas/MapZoom/Scroll/Content/0"));

  ASSERT_TRUE(FramesUntil(h, [&] { return Scenes::ActiveSceneName() == "Level1" && !Loading(); }, 15))
      << "the map's level press is not held up";
}

// The game gone while it teaches takes its freeze with it, whatever scene comes next.
TEST_F(HulaHoopTest, TheGameDestroyedInItsTutorialSetsTheScaleBack) {
  Step([&] { return Clock::Time() - played >= 2.01; }, 3);
  ASSERT_FLOAT_EQ(Clock::TimeScale(), 0.0001f);
  Destroy(game->GetObject());
  h.Frame();
  EXPECT_FLOAT_EQ(Clock::TimeScale(), 1);
}

// Without praise words a hit says so once, naming the game, and still counts.
TEST_F(HulaHoopTest, AnEmptyPraiseListIsOneErrorAndTheHitsStillCount) {
  game->successEffectArray.clear();
  Frame();
  RunUntilAge(cues[0], 1.8);
  PressLane(true);
  Run(2.1);
  EXPECT_EQ(game->score, 1);
  game->AddScore();
  Run(2.1);
  EXPECT_EQ(game->score, 2);
  EXPECT_EQ(h.Logs().ErrorCount(), 1);
  EXPECT_TRUE(h.Logs().ContainsError("Lv4WangGame WangGame"));
}
