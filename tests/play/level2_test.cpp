// Level2 on the shipped scene: its opening slide show speaks the language chosen and its Skip button
// stands clear of the cards, its top bar's counters stand clear of one another on every screen, and
// the window's cloud brings a rainbow there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/host/desktop/LayoutCheck.h"
#include "engine/render/Rendering.h"
#include "engine/render/Texture.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Text.h"
#include "src/core/MyAppLanguage.h"
#include "src/core/presentation/screens/SlideProjector.h"
#include "tests/play/DressUpPlay.h"
#include "tests/play/PlaySupport.h"
#include "tests/play/WordsSupport.h"

namespace {

using namespace play;

// A harness whose screen is width x height from its start.
HarnessOptions OnScreenOf(int width, int height) {
  HarnessOptions options;
  options.screenWidth = width;
  options.screenHeight = height;
  return options;
}

struct Case {
  MyAppLanguageType language;
  std::vector<std::string> captions;
};

TEST(Level2Slides, EveryCaptionIsTypedInTheChosenLanguageOnly) {
  for (const Case& c : {Case{MyAppLanguageType::English, {"Toys everywhere!", "Tidy up in one minute!", "Tidy up, win coins!"}},
                        Case{MyAppLanguageType::Chinese, {"小熊的玩具撒了一地！", "一分钟内收拾好吧！", "收拾好就有金币哦！"}}}) {
    const bool english = c.language == MyAppLanguageType::English;
    SCOPED_TRACE(english ? "English" : "Chinese");
    PlayHarness h;
    KeyValueStore::SetInt("MyAppLanguage", static_cast<int>(c.language));
    ASSERT_TRUE(Scenes::LoadBuildList());
    ASSERT_TRUE(h.LoadScene("Level2")) << h.Logs().Dump();
    auto* show = h.FindAny("Canvas/Projector")->GetComponent<SlideProjector>();
    Text* caption = h.FindAny("Canvas/Projector/CaptionBar/Caption")->GetComponent<Text>();
    ASSERT_TRUE(show && caption);

    // The caption as it stood last on each slide, watched letter by letter until the show is over.
    std::vector<std::string> typed;
    std::string otherLanguage;
    const bool done = FramesUntil(h, [&] {
      const int slide = show->currentIndex;
      if (slide >= 0) {
        if (static_cast<int>(typed.size()) <= slide) typed.resize(static_cast<size_t>(slide) + 1);
        const std::string& now = caption->GetText();
        if (otherLanguage.empty() && (english ? HasChinese(now) : HasEnglish(now)))
          otherLanguage = "slide " + std::to_string(slide) + ": " + now;
        typed[static_cast<size_t>(slide)] = now;
      }
      return slide == static_cast<int>(c.captions.size()) - 1 && !show->HasPendingCall("PlayNext");
    }, 30);
    ASSERT_TRUE(done) << "the show never ended";
    EXPECT_EQ(otherLanguage, "") << "a caption in the other language";
    EXPECT_EQ(typed, c.captions);
    EXPECT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Dump();
  }
}

// The slide show as a child meets it on every screen: while each card stands in the middle, the Skip
// button in the corner lies on the screen and on neither the card nor the caption bar, and the card
// leaves the caption bar its own space.
TEST(Level2Slides, TheSkipButtonStandsClearOfEachCardAndOfTheCaption) {
  for (auto [width, height] : {std::pair{1334, 750}, std::pair{2340, 1080}, std::pair{1024, 768}, std::pair{2960, 1440}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    PlayHarness h(OnScreenOf(width, height));
    ASSERT_TRUE(Scenes::LoadBuildList());
    ASSERT_TRUE(h.LoadScene("Level2")) << h.Logs().Dump();
    const Rect caption = OnScreen(h.FindAny("Canvas/Projector/CaptionBar"));
    for (const char* slide : {"Slide1", "Slide2", "Slide3"}) {
      SCOPED_TRACE(slide);
      SceneObject* card = h.FindAny(std::string("Canvas/Projector/Strip/") + slide);
      ASSERT_TRUE(FramesUntil(h, [&] { return std::abs(OnScreen(card).Center().x - width * 0.5f) < 1; }, 20))
          << "the card never stood in the middle";
      const Rect skip = OnScreen(h.FindAny("Canvas/Projector/Skip"));
      EXPECT_TRUE(OnTheScreen(skip));
      EXPECT_FALSE(skip.Overlaps(OnScreen(card))) << "Skip from " << skip.y << " up, the card up to "
                                                  << OnScreen(card).Max().y;
      EXPECT_FALSE(skip.Overlaps(caption));
      EXPECT_FALSE(OnScreen(card).Overlaps(caption));
    }
  }
}

// The horizontal extent of an object's rectangle in world units.
std::pair<float, float> SpanX(SceneObject* o) {
  float lo = 1e9f, hi = -1e9f;
  for (const Vec3& c : o->GetTransform()->AsRect()->WorldCorners()) {
    lo = std::min(lo, c.x);
    hi = std::max(hi, c.x);
  }
  return {lo, hi};
}

// The scoreboard is drawn after the timer: where they overlap, it hides the time left.
TEST(Level2TopBar, TheScoreboardLeavesTheTimerWholeOnEveryScreen) {
  for (auto [width, height] : {std::pair{1334, 750}, std::pair{2340, 1080}, std::pair{1024, 768}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    PlayHarness h(OnScreenOf(width, height));
    ASSERT_TRUE(Scenes::LoadBuildList());
    ASSERT_TRUE(h.LoadScene("Level2")) << h.Logs().Dump();
    h.Frames(2);
    const auto timer = SpanX(h.FindAny("Canvas/TopBar/Timer"));
    const auto board = SpanX(h.FindAny("Canvas/TopBar/Board"));
    EXPECT_LE(timer.second, board.first) << "the timer ends at " << timer.second << ", the scoreboard begins at "
                                         << board.first;
  }
}

// The scoreboard reads as one number: in the drawn frame, the two digits' ink stands closer together
// than a digit is wide ("00", not "0  0").
TEST(Level2TopBar, TheScoreboardsDigitsReadAsOneNumber) {
  for (auto [width, height] : {std::pair{1334, 750}, std::pair{1024, 768}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    PlayHarness h(OnScreenOf(width, height));
    ASSERT_TRUE(Scenes::LoadBuildList());
    ASSERT_TRUE(h.LoadScene("Level2")) << h.Logs().Dump();
    ASSERT_TRUE(h.Tap("Canvas/Projector/Skip"));
    h.Seconds(4.5);
    const Rect board = OnScreen(h.FindAny("Canvas/TopBar/Board"));
    Texture frame(0, 0);
    ASSERT_TRUE(Rendering::ReadWindow(frame));
    // The columns of the board holding the digits' dark ink, as runs from left to right.
    std::vector<std::pair<int, int>> runs;
    for (int x = static_cast<int>(board.x) + 2; x < static_cast<int>(board.Max().x) - 2; ++x) {
      bool ink = false;
      for (int y = static_cast<int>(board.y) + 2; y < static_cast<int>(board.Max().y) - 2 && !ink; ++y) {
        const Color32 c = frame.GetPixel32(x, y);
        ink = c.r < 120 && c.g < 120 && c.b < 120;
      }
      if (!ink) continue;
      if (!runs.empty() && runs.back().second == x - 1)
        runs.back().second = x;
      else
        runs.push_back({x, x});
    }
    ASSERT_EQ(runs.size(), 2u) << "two digits";
    const int gap = runs[1].first - runs[0].second - 1, digit = runs[0].second - runs[0].first + 1;
    EXPECT_LT(gap, digit) << "the digits " << gap << " px apart, each " << digit << " px wide";
  }
}

// A tap on the window's cloud brings the rainbow into the window, on every screen: within it, behind
// the cloud, which stays in sight, and over no counter of the top bar.
TEST(Level2Window, TheCloudsRainbowShowsInTheWindowBehindTheCloud) {
  for (auto [width, height] : {std::pair{1334, 750}, std::pair{2340, 1080}, std::pair{1024, 768}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    PlayHarness h(OnScreenOf(width, height));
    ASSERT_TRUE(Scenes::LoadBuildList());
    ASSERT_TRUE(h.LoadScene("Level2")) << h.Logs().Dump();
    h.Seconds(1);
    ASSERT_TRUE(h.Tap("Canvas/Projector/Skip"));
    h.Seconds(4.5);
    auto shown = [&] { return CanvasGroup::GroupAlpha(h.FindAny("Canvas/Window/Rainbow")); };
    EXPECT_EQ(shown(), 0) << "hidden before the tap";
    ASSERT_TRUE(h.Tap("Canvas/Window/Cloud"));
    h.Seconds(1.5);
    EXPECT_NEAR(shown(), 1, 0.01f);
    std::string why;
    EXPECT_TRUE(IsSeen(h.FindAny("Canvas/Window/Cloud"), why)) << why;
    EXPECT_TRUE(Inside(OnScreen(h.FindAny("Canvas/Window/Rainbow")), OnScreen(h.FindAny("Canvas/Window"))));
    std::string found;
    for (const LayoutFinding& f : CheckLayout())
      if (f.kind == LayoutKind::kTextCovered || f.kind == LayoutKind::kBehind || f.kind == LayoutKind::kWholeCovered)
        found += FormatFinding(f) + "\n";
    EXPECT_EQ(found, "");
    EXPECT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Dump();
  }
}

}  // namespace
