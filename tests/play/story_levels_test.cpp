#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/core/PlayerSaveDataEx.h"
#include "src/core/presentation/screens/ChengJiDanCtrl.h"
#include "src/core/presentation/widgets/CountDown2.h"
#include "src/core/presentation/widgets/Scoreboard.h"
#include "src/core/presentation/display/ViewDisplay.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/interaction/drags/DragItem.h"
#include "tests/play/PlaySupport.h"
#include "tests/play/SoakWatch.h"

// The openings and endings of the two story levels, played by taps and drags under the fixed step:
// the dialogue, the fade through black into the room, the comic and the report card of "Level1";
// the slide show, the countdown, the timer, the clock, the coins and the score board of "Level2".
namespace {

using namespace play;

class StoryLevelsTest : public ::testing::Test {
 protected:
  void Load(const char* scene) {
    ASSERT_TRUE(Scenes::LoadBuildList());
    ASSERT_TRUE(h.LoadScene(scene));
  }
  SceneObject* At(const std::string& path) { return h.FindAny("Canvas/" + path); }
  bool Showing(const std::string& path) { return At(path)->GetComponent<ViewItemDisplay>()->isShowing(); }
  std::string TextOf(const std::string& path) { return At(path)->GetComponent<Text>()->GetText(); }
  static int Heard(const std::string& sound) { return Audio::Silent()->PlayCount(sound); }
  static double Now() { return Clock::Time(); }
  void StepTo(double start, double at) {
    while (Now() + 1e-9 < start + at) h.Frame();
  }
  void Shot(const std::string& name) {
    h.SaveFrame(std::filesystem::temp_directory_path().string() + "/playbox-" + name + ".png");
  }
  PlayHarness h;
};

}  // namespace

TEST_F(StoryLevelsTest, Level1TellsItsStoryAroundTheFeeding) {
  Load("Level1");
  CanvasGroup* dialogue = At("Dialogue")->GetComponent<CanvasGroup>();
  EXPECT_FALSE(At("Room")->ActiveSelf());
  ASSERT_TRUE(FramesUntil(h, [&] { return dialogue->blocksRaycasts; }, 2));  // Play
  const double play = Now();
  StepTo(play, 0.95);
  EXPECT_FALSE(Showing("Dialogue/T1"));
  EXPECT_EQ(Heard("dianji"), 0);
  StepTo(play, 1.02);
  EXPECT_TRUE(Showing("Dialogue/T1"));
  EXPECT_EQ(Heard("dianji"), 1);
  EXPECT_EQ(Heard("chuxian"), 1);
  h.Seconds(0.6);
  Shot("level1-dialogue");

  const std::string next = "Canvas/Dialogue/nextBtn";
  // 0.5 s after the accepted (automatic) request: dropped.
  StepTo(play, 1.5);
  ASSERT_TRUE(h.Tap(next));
  EXPECT_EQ(Heard("dianji"), 1);
  EXPECT_TRUE(Showing("Dialogue/T1"));
  // Accepted: the bubble goes and the next comes 1 s later; a tap 1.5 s after it is dropped.
  StepTo(play, 2.1);
  ASSERT_TRUE(h.Tap(next));
  double tap = Now();
  EXPECT_EQ(Heard("dianji"), 2);
  EXPECT_FALSE(Showing("Dialogue/T1"));
  StepTo(tap, 1.02);
  EXPECT_TRUE(Showing("Dialogue/T2"));
  StepTo(tap, 1.5);
  ASSERT_TRUE(h.Tap(next));
  EXPECT_EQ(Heard("dianji"), 2);
  EXPECT_TRUE(Showing("Dialogue/T2"));
  for (const char* bubble : {"Dialogue/T3", ""}) {
    StepTo(tap, 2.05);
    ASSERT_TRUE(h.Tap(next));
    tap = Now();
    StepTo(tap, 1.02);
    if (*bubble) {
      EXPECT_TRUE(Showing(bubble));
    }
  }
  // The last tap hid the last bubble; 1 s later the end began: the characters leave at 0.5 s and
  // Finish comes at 2 s, starting the fade through black.
  const double end = tap + 1;
  EXPECT_FALSE(Showing("Dialogue/nextBtn"));
  StepTo(end, 0.45);
  EXPECT_TRUE(Showing("Dialogue/CBear"));
  StepTo(end, 0.55);
  EXPECT_FALSE(Showing("Dialogue/CBear"));
  StepTo(end, 1.95);
  EXPECT_TRUE(dialogue->blocksRaycasts);
  EXPECT_FALSE(h.FindAny("Canvas/blackGO"));
  ASSERT_TRUE(FramesUntil(h, [&] { return h.FindAny("Canvas/blackGO") != nullptr; }, 0.1));
  EXPECT_NEAR(Now() - end, 2, 0.01);
  EXPECT_FALSE(dialogue->blocksRaycasts);
  const double fade = Now();
  auto* apple = At("Room/Apple")->GetComponent<DragItem>();
  StepTo(fade, 0.45);
  EXPECT_TRUE(At("Dialogue")->ActiveSelf());
  StepTo(fade, 0.52);
  EXPECT_FALSE(At("Dialogue")->ActiveSelf());
  EXPECT_TRUE(At("Room")->ActiveInHierarchy());
  EXPECT_FALSE(apple->isActive);
  StepTo(fade, 1.04);
  EXPECT_FALSE(h.FindAny("Canvas/blackGO"));
  EXPECT_TRUE(apple->isActive);  // the first drag is armed after the fade

  for (const char* item : {"Apple", "Carrot", "Honey"}) DragOnto(h, "Room/" + std::string(item), "Room/Bear");

  // The comic page: its caption after 0.5 s; two quick taps close it once.
  EXPECT_TRUE(Showing("Comic"));
  h.Seconds(1);
  EXPECT_TRUE(Showing("Comic/Caption"));
  Shot("level1-comic");
  const int clicks = Heard("click_btn");
  ASSERT_TRUE(h.Tap("Canvas/Comic/nextBtn"));
  h.Seconds(0.2);
  h.Tap("Canvas/Comic/nextBtn");
  EXPECT_EQ(Heard("click_btn"), clicks + 1);
  // finMsg 1 s after the tap opens the report card, whose show follows its message 1 s later.
  auto* card = At("ReportCard/group_1_Scale/Card")->GetComponent<ChengJiDanCtrl>();
  auto* screen = At("ReportCard")->GetComponent<ViewDisplay>();
  ASSERT_TRUE(FramesUntil(h, [&] { return card->score != 1000; }, 2));
  const double counting = Now() - Harness::kStep;  // the count shows from the frame after its start
  EXPECT_FALSE(screen->isShowing());
  const int smallSuccess = Heard("小成功");
  int highest = 1000;
  std::vector<double> clicked;
  while (Now() < counting + 4.6) {
    const int before = Heard("dianji");
    h.Frame();
    if (Heard("dianji") > before) clicked.push_back(Now());
    const int shown = std::stoi(TextOf("ReportCard/group_1_Scale/Card/Score"));
    EXPECT_LE(shown, card->scoreNew);
    EXPECT_GE(shown, highest);
    highest = shown;
  }
  EXPECT_EQ(highest, 1500);
  for (size_t i = 1; i < clicked.size(); ++i) EXPECT_GT(clicked[i] - clicked[i - 1], 0.1);
  EXPECT_TRUE(screen->isShowing());
  Shot("level1-report-card");
  EXPECT_EQ(TextOf("ReportCard/group_1_Scale/Card/Row5/Rank"), "3");  // the bear has climbed three places
  StepTo(counting, 4.95);
  EXPECT_EQ(Heard("小成功"), smallSuccess);
  StepTo(counting, 5.05);
  EXPECT_EQ(Heard("小成功"), smallSuccess + 1);
  EXPECT_TRUE(At("ReportCard/group_1_Scale/Card/Sparkle0")->ActiveSelf());
  // The card's end closes the screen; 1 s after, the victory view.
  auto* victory = At("Victory")->GetComponent<ViewDisplay>();
  StepTo(counting, 7.9);
  EXPECT_FALSE(victory->isShowing());
  StepTo(counting, 8.3);
  EXPECT_TRUE(victory->isShowing());
  EXPECT_FALSE(screen->isShowing());
  EXPECT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Dump();
}

TEST_F(StoryLevelsTest, Level2CountsTheRoundAndPaysItsCoins) {
  Load("Level2");
  const double start = Now();
  // The slide show: 1 s lead-in, then the projector's whirr and the first caption typing.
  ASSERT_TRUE(FramesUntil(h, [] { return Audio::Silent()->PlayingCount("放映机") == 1; }, 2));
  EXPECT_NEAR(Now() - start, 1.5, 0.05);
  h.Frames(4);
  const std::string typed = TextOf("Projector/CaptionBar/Caption");
  EXPECT_FALSE(typed.empty());
  EXPECT_LT(typed.size(), std::string("小熊的玩具撒了一地！ Toys everywhere!").size());
  h.Seconds(2.5);
  Shot("level2-slide");
  auto* ball = At("Ball")->GetComponent<DragItem>();
  EXPECT_FALSE(ball->isActive);
  // Skip: the whirr stops and the countdown starts, once.
  ASSERT_TRUE(h.Tap("Canvas/Projector/Skip"));
  h.Tap("Canvas/Projector/Skip");
  const double counting = Now();
  EXPECT_EQ(Audio::Silent()->PlayingCount("放映机"), 0);
  EXPECT_EQ(Heard("3倒数"), 1);
  const char* numbers[] = {"3", "2", "1", "Go"};
  for (int s = 0; s < 4; ++s) {
    StepTo(counting, s + 0.6);
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(CanvasGroup::GroupAlpha(At(std::string("CountDown/Numbers/") + numbers[i])) > 0.99f, i == s) << s << i;
    EXPECT_EQ(Heard("3倒数"), std::min(s + 1, 3));
    if (s == 1) Shot("level2-countdown");
  }
  StepTo(counting, 4.95);
  EXPECT_FALSE(ball->isActive);
  StepTo(counting, 5.02);
  EXPECT_TRUE(ball->isActive);
  auto* timer = At("TopBar/Timer")->GetComponent<CountDown2>();
  ASSERT_TRUE(timer->isPlaying);
  const double round = timer->gameStartTime;
  EXPECT_EQ(Heard("3倒数"), 3);
  // The timer: its first change just after 0.5 s, 59 shown 0.3 s later; the clock shows and ticks four times.
  EXPECT_EQ(TextOf("TopBar/Timer/Time"), "60");
  StepTo(round, 0.48);
  EXPECT_EQ(Heard("3倒数"), 3);
  ASSERT_TRUE(FramesUntil(h, [] { return Heard("3倒数") == 4; }, 0.1));
  const double changed = Now();
  EXPECT_NEAR(changed - round, 0.5, 0.02);
  StepTo(changed, 0.28);
  EXPECT_EQ(TextOf("TopBar/Timer/Time"), "60");
  StepTo(changed, 0.31);
  EXPECT_EQ(TextOf("TopBar/Timer/Time"), "59");
  EXPECT_TRUE(Showing("Clock"));
  StepTo(round, 3.1);
  EXPECT_EQ(Heard("钟表"), 4);
  Shot("level2-top-bar");

  const int coins = PlayerSaveDataEx::GetCoin();
  for (const char* item : {"Ball", "Duck", "Blocks"}) DragOnto(h, item, "ToyBox");
  // The last step's finish: the timer stops, the coins are stored at once and counted 2 s later.
  const double paid = Now() - 0.3;
  EXPECT_FALSE(timer->isPlaying);
  EXPECT_EQ(PlayerSaveDataEx::GetCoin(), coins + 3);
  EXPECT_EQ(TextOf("TopBar/Coins/Count"), std::to_string(coins));
  StepTo(paid, 2.1);
  EXPECT_EQ(TextOf("TopBar/Coins/Count"), std::to_string(coins + 3));
  EXPECT_GE(Heard("金币"), 1);
  auto* board = At("TopBar/Board")->GetComponent<Scoreboard>();
  StepTo(paid, 3.1);
  EXPECT_FALSE(board->scoreboardItem0->IsRolling());
  EXPECT_EQ(board->scoreboardItem1->currentValue, 3);
  EXPECT_EQ(board->scoreboardItem0->currentValue % 10, 0);
  const std::string stopped = TextOf("TopBar/Timer/Time");
  h.Seconds(2);
  EXPECT_EQ(TextOf("TopBar/Timer/Time"), stopped);
  EXPECT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Dump();
}

TEST_F(StoryLevelsTest, Level2CoinsOutliveALeaveDuringTheirFlight) {
  Load("Level2");
  ASSERT_TRUE(FramesUntil(h, [&] { return Shown(h, "Canvas/Projector/Skip"); }, 1));
  h.Seconds(1);
  ASSERT_TRUE(h.Tap("Canvas/Projector/Skip"));
  h.Seconds(5.1);
  const int coins = PlayerSaveDataEx::GetCoin();
  for (const char* item : {"Ball", "Duck", "Blocks"}) DragOnto(h, item, "ToyBox");
  ASSERT_TRUE(h.LoadScene("Map"));  // within the 2 s of the coins' flight
  h.Seconds(3);
  h.Restart();
  EXPECT_EQ(PlayerSaveDataEx::GetCoin(), coins + 3);
}

// Photo mode shows one tick, not two alike, no shell buttons over the photo, and a hint a child can
// read on the sky behind it.
TEST_F(StoryLevelsTest, Level2PhotoModeShowsOneTickAndAHintThatReads) {
  Load("Level2");
  ASSERT_TRUE(FramesUntil(h, [&] { return Shown(h, "Canvas/Projector/Skip"); }, 2));
  h.Seconds(1);
  ASSERT_TRUE(h.Tap("Canvas/Projector/Skip"));
  h.Seconds(5.2);
  for (const char* item : {"Ball", "Duck", "Blocks"}) DragOnto(h, item, "ToyBox");
  h.Seconds(1.5);
  ASSERT_TRUE(Shown(h, "Canvas/PhotoPanel/group_1_Fade/Shutter"));
  h.Seconds(0.6);
  Shot("level2-photo");
  EXPECT_LT(CanvasGroup::GroupAlpha(At("ShellPack/Like")), 0.01f) << "the shell's buttons step aside for the photo";
  int ticks = 0;
  for (Image* i : h.FindAny("Canvas")->GetComponentsInChildren<Image>())
    if (i->Enabled() && i->GetSprite() && i->GetSprite()->Path() == "Art/tick" && i->GetColor().a > 0.5f &&
        CanvasGroup::GroupAlpha(i->GetObject()) > 0.5f)
      ++ticks;
  EXPECT_LE(ticks, 1);

  // The hint's letters against the sky just beside them.
  auto luminance = [](Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; };
  Texture frame(1, 1);
  ASSERT_TRUE(h.ReadFrame(frame));
  SceneObject* hint = At("PhotoPanel/group_1_Fade/Hint");
  Rect box;
  ASSERT_TRUE(ShownBounds(hint, box));
  const Color sky = frame.GetPixel(static_cast<int>(box.x + 2), static_cast<int>(box.y + 2));
  const float letters = luminance(hint->GetComponent<Text>()->GetColor()), behind = luminance(sky);
  EXPECT_GE((std::max(letters, behind) + 0.05f) / (std::min(letters, behind) + 0.05f), 3.0f)
      << "letters " << letters << " on " << behind;
}
