#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Slider.h"
#include "src/core/presentation/widgets/ProgressBar.h"
#include "src/scenes/pethouse/FightBugsGame.h"
#include "tests/play/PetHousePlay.h"

// A pet-house game's points on the scene's bar, played in the bath's insect game: the bar hidden
// until the first insect, a fifth further for each, full at the last, and gone with the game's
// finish half a second later.
namespace {

using namespace play;

}  // namespace

TEST(ScoreBarTest, TheInsectsFillTheBarAndItGoesWithTheFinish) {
  PlayHarness h;
  EnterFromHouse(h, 0, "BathroomBtn", "浴室");
  h.Seconds(1.5);
  ProgressBar* bar = ProgressBar::Instance();
  ASSERT_TRUE(bar && bar->slider);
  auto* bugs = h.FindAny("Canvas/FightBugsGame")->GetComponent<FightBugsGame>();
  bugs->Play();
  ASSERT_TRUE(FramesUntil(h, [&] { return DisplayShowing(h, "Canvas/FightBugsGame"); }, 2));
  h.Seconds(0.5);
  ASSERT_EQ(bugs->scoreMax, 5);
  EXPECT_FALSE(bar->isShowing) << "shown before the first insect";
  int finished = 0;
  bugs->finEvent.AddListener([&] { ++finished; }, bugs);
  const int small = Count("小成功");
  double lastAt = 0;
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    h.Tap(PointOf(h.FindAny("Canvas/FightBugsGame/Bug" + std::to_string(i))));
    ASSERT_EQ(bugs->score, i + 1);
    lastAt = Clock::Time();
    EXPECT_TRUE(bar->isShowing);
    h.Seconds(0.25);
    EXPECT_NEAR(bar->slider->Value(), 0.2f * static_cast<float>(i + 1), 1e-4);
    EXPECT_EQ(finished, 0);
  }
  // The last insect was 0.25 s ago: the full bar stays until the finish comes.
  EXPECT_TRUE(bar->isShowing);
  ASSERT_TRUE(FramesUntil(h, [&] { return finished > 0; }, 1));
  EXPECT_NEAR(Clock::Time() - lastAt, 0.5, 2.0 / 60);
  EXPECT_FALSE(bar->isShowing) << "still up at the finish";
  EXPECT_EQ(Count("小成功"), small + 1);
  h.Seconds(2);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(bar->isShowing);
  EXPECT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Dump();
}
