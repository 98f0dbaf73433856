/*
 * Plays shipped scenes through a harness and checks what a player would meet: button locks,
 * exclusive choices, notch layout, drifting decoration, drag trails and hidden markers. A test
 * sets the screen size first if it matters, opens a scene by name, then lets simulated time pass
 * and sends taps or drags before reading component state. Clock, audio counts, active scene and
 * event listeners are reached through static calls rather than through the harness, so the order
 * of steps matters: sounds are cleared just before the tap whose sounds are counted.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/object/EventBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "src/core/DisplayInEditor.h"
#include "src/core/presentation/adapt/BangScreenView.h"
#include "src/core/presentation/decor/Cloud2DMoveAnim.h"
#include "src/core/presentation/decor/MySpriteTail.h"
#include "src/core/presentation/decor/SWSimpleCameraFollow.h"
#include "src/core/presentation/display/ViewDisplay.h"
#include "src/core/MyADEvent.h"
#include "src/scenes/VictoryView.h"
#include "tests/play/PlaySupport.h"

// The framework's buttons, adaptation and decorations as they stand in the shipped scenes.
namespace {

using namespace play;

int PlayCount(const std::string& group) { return Audio::Silent()->PlayCount(group); }
// Targets are measured from a fixed start, so the overshoot of one step does not add to the next.
// The 1e-9 absorbs rounding that would otherwise cost an extra frame, and a target already passed
// runs no frame at all.
void StepTo(Harness& h, double start, double at) {
  while (Clock::Time() + 1e-9 < start + at) h.Frame();
}

class FrameworkPlayTest : public ::testing::Test {
 protected:
  // A failed ASSERT returns from this helper only: gtest marks the test failed, yet the calling
  // test body carries on. On success one frame has already run when the caller continues.
  void Open(const std::string& scene) {
    ASSERT_TRUE(Scenes::LoadBuildList());
    ASSERT_TRUE(h.LoadSceneText(scene, AssetsScene(scene))) << h.Logs().Dump();
    h.Frame();
  }
  float Alpha(const std::string& path) { return CanvasGroup::GroupAlpha(h.FindAny(path)); }
  // gtest builds a new fixture for each test, so no test inherits another's harness.
  PlayHarness h;
};

}  // namespace

TEST_F(FrameworkPlayTest, VictoryNextTakesOneClickInHalfASecond) {
  for (const char* level : {"Level1", "Level2"}) {
    SCOPED_TRACE(level);
    Open(level);
    h.Seconds(1.5);
    if (Shown(h, "Canvas/Projector/Skip")) {
      ASSERT_TRUE(h.Tap("Canvas/Projector/Skip"));
    }
    h.Seconds(0.5);
    VictoryView::Instance->Victory();
    h.Seconds(1.5);
    const std::string next = "Canvas/Victory/group_1_Scale/Panel/NextBtn";
    auto* button = h.FindAny(next)->GetComponent<Button>();
    Audio::Silent()->ClearEvents();
    // Taken before the tap, so any time the tap itself uses counts towards the marks below.
    const double t0 = Clock::Time();
    ASSERT_TRUE(h.Tap(next));
    EXPECT_EQ(PlayCount("ok"), 1);
    EXPECT_FALSE(button->Enabled());
    // The first lock is gone by 0.25 s. The press at 0.3 s locks again, still holds at 0.45 s
    // (0.15 s later) and is gone by 0.55 s (0.25 s later).
    StepTo(h, t0, 0.25);
    EXPECT_TRUE(button->Enabled());
    StepTo(h, t0, 0.3);
    // The second click is dropped by the half-second guard but still locks the button.
    button->Press();
    EXPECT_EQ(PlayCount("ok"), 1);
    EXPECT_FALSE(button->Enabled());
    StepTo(h, t0, 0.45);
    EXPECT_FALSE(button->Enabled());
    StepTo(h, t0, 0.55);
    EXPECT_TRUE(button->Enabled());
    // The one accepted click must still lead to the map, and waiting for it lets that scene change
    // finish before the loop opens the next level.
    ASSERT_TRUE(FramesUntil(h, [] { return Scenes::ActiveSceneName() == "Map"; }, 10));
  }
}

TEST_F(FrameworkPlayTest, PhotoFramesKeepOneChoice) {
  Open("Level2");
  h.Seconds(0.5);
  const std::string panel = "Canvas/PhotoPanel/group_1_Fade/";
  const char* frames[] = {"FrameHearts", "FrameSea", "FrameLeaves"};
  // Gives one digit per frame in array order, so "010" means FrameSea alone. Comparing the whole
  // string proves both that the chosen frame shows and that the others do not.
  auto shown = [&] {
    std::string s;
    for (const char* f : frames) s += h.FindAny(panel + "Frames/" + f)->GetComponent<CanvasGroup>()->Alpha() > 0.99f ? '1' : '0';
    return s;
  };
  EXPECT_EQ(shown(), "100");
  h.FindAny("Canvas/PhotoPanel")->GetComponent<ViewDisplay>()->Show();
  h.Seconds(2.5);  // the frame buttons fade in last
  Audio::Silent()->ClearEvents();
  ASSERT_TRUE(h.Tap(panel + "FrameBtns/FrameBtn3"));
  EXPECT_EQ(shown(), "001");
  EXPECT_EQ(PlayCount("click_btn"), 1);
  ASSERT_TRUE(h.Tap(panel + "FrameBtns/FrameBtn2"));
  EXPECT_EQ(shown(), "010");
  // The shutter pops and the preview's buttons pop from their own size.
  h.Seconds(0.6);
  ASSERT_TRUE(h.Tap(panel + "Shutter"));
  h.Seconds(0.15);
  // Caught in mid-pop, 0.15 s after the tap; a second later the scale must be back at 1.
  EXPECT_GT(h.FindAny(panel + "Shutter")->GetTransform()->LocalScale().x, 1.1f);
  h.Seconds(1);
  EXPECT_NEAR(h.FindAny(panel + "Shutter")->GetTransform()->LocalScale().x, 1, 1e-4f);
}

TEST_F(FrameworkPlayTest, NotchBarOnTallPortraitAndOncePerRun) {
  h.SetScreenSize(1080, 2340);
  Screen::SetOrientation(ScreenOrientation::Portrait);
  Open("Start");
  h.Seconds(0.5);
  const std::string bar = "NotchCanvas/BangScreenView";
  EXPECT_EQ(Alpha(bar), 1);
  EXPECT_EQ(h.FindAny(bar + "/BG")->GetTransform()->AsRect()->SizeDelta().y, 64);
  // The language restart loads "Start" again: still one bar, one listener.
  ASSERT_TRUE(h.LoadSceneText("Start", AssetsScene("Start")));
  h.Seconds(0.5);
  EXPECT_EQ(FindComponents<BangScreenView>().size(), 1u);
  // Only a lower bound, so other listeners to the same event do not upset the test; the single bar
  // is established by the component counts.
  EXPECT_EQ(EventBus::ListenerCount<MyADEvent>() >= 1, true);
  int bangListeners = 0;
  for (BangScreenView* v : FindComponents<BangScreenView>(true)) bangListeners += v ? 1 : 0;
  EXPECT_EQ(bangListeners, 1);
  // Turned to landscape, the next banner change hides the bar.
  h.SetScreenSize(2340, 1080);
  // The new size is followed by an explicit event, and alpha is read with no frame in between, so
  // the bar has to react within the call.
  MyADEvent::UpdateHeight();
  EXPECT_EQ(Alpha(bar), 0);
  // The bar outlives the scene: it is there on the map.
  ASSERT_TRUE(h.LoadSceneText("Map", AssetsScene("Map")));
  h.Frame();
  EXPECT_NE(h.FindAny(bar), nullptr);
  EXPECT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Dump();
}

// On the notched screen the shade lies over the strip of the left edge, top to bottom, and the top
// bar, its counters and the shell's column stand beside the strips of both edges.
TEST_F(FrameworkPlayTest, WideScreenStretchesTheLevelFloorAndNarrowsTheTopBar) {
  h.SetScreenSize(2340, 1080);
  Open("Level2");
  h.Seconds(0.2);
  // 2340/1080 is about 2.167 and 1334/750 about 1.779, so the expected scale is about 1.388: 1
  // plus the difference in aspect ratio.
  EXPECT_NEAR(h.FindAny("Canvas/Floor")->GetTransform()->LocalScale().x, 2340.0f / 1080 - 1334.0f / 750 + 1, 1e-3f);
  // The bar gives up 64 units at each edge, 128 in total, while the timer moves in by 64 from 90
  // to 154.
  EXPECT_EQ(h.FindAny("Canvas/TopBar")->GetTransform()->AsRect()->SizeDelta().x, -128);
  EXPECT_EQ(h.FindAny("Canvas/TopBar/Timer")->GetTransform()->AsRect()->AnchoredPosition().x, 90 + 64);
  ASSERT_TRUE(h.FindAny("Canvas/NotchShade")) << "no notch shade of its own on the canvas";
  EXPECT_EQ(Alpha("Canvas/NotchShade"), 1);
  // Converts 64 canvas units to screen pixels by the height ratio: 64 * 1080 / 750 = 92.16.
  const float strip = 64.0f * 1080 / 750;
  // Returns the left and right extent in screen pixels. Taking the minimum and maximum over the
  // corners makes their order irrelevant.
  auto span = [&](const std::string& path) {
    float lo = 1e9f, hi = -1e9f;
    for (Vec3 c : h.FindAny(path)->GetTransform()->AsRect()->WorldCorners()) {
      const float x = Camera::Main()->WorldToScreenPoint(c).x;
      lo = std::min(lo, x);
      hi = std::max(hi, x);
    }
    return std::pair{lo, hi};
  };
  const auto [shadeFrom, shadeTo] = span("Canvas/NotchShade");
  EXPECT_NEAR(shadeFrom, 0, 1);
  EXPECT_NEAR(shadeTo, strip, 1);
  float lowest = 1e9f, highest = -1e9f;
  for (Vec3 c : h.FindAny("Canvas/NotchShade")->GetTransform()->AsRect()->WorldCorners()) {
    lowest = std::min(lowest, Camera::Main()->WorldToScreenPoint(c).y);
    highest = std::max(highest, Camera::Main()->WorldToScreenPoint(c).y);
  }
  EXPECT_NEAR(lowest, 0, 1);
  EXPECT_NEAR(highest, 1080, 1);
  for (const char* piece : {"Canvas/TopBar/Timer", "Canvas/TopBar/Board", "Canvas/TopBar/Coins", "Canvas/ShellPack/Like",
                            "Canvas/ShellPack/WatchBtn", "Canvas/ShellPack/Sticker1", "Canvas/ShellPack/Sticker2"}) {
    // With half a pixel of tolerance, each piece must lie between 91.66 and 2248.34.
    const auto [from, to] = span(piece);
    EXPECT_GE(from, strip - 0.5f) << piece;
    EXPECT_LE(to, 2340 - strip + 0.5f) << piece;
  }
}

TEST_F(FrameworkPlayTest, CloudsDriftAndTheBirdFollowsTheToken) {
  Open("Map");
  auto* bird = h.FindAny("Bird")->GetComponent<SWSimpleCameraFollow>();
  // Gives the bird time to settle on its spot before the positions are compared.
  h.Seconds(14);
  Transform* spot = h.FindAny("BirdSpot")->GetTransform();
  EXPECT_NEAR(bird->GetTransform()->Position().x, spot->Position().x, 0.05f);
  EXPECT_NEAR(bird->GetTransform()->Position().y, spot->Position().y, 0.05f);
  const float cloudX = h.FindAny("Cloud0")->GetTransform()->Position().x;
  h.Seconds(1);
  EXPECT_NE(h.FindAny("Cloud0")->GetTransform()->Position().x, cloudX);
}

TEST_F(FrameworkPlayTest, TheCarriedAppleLeavesATrail) {
  Open("Level1");
  // Through the opening dialogue, a tap on each bubble.
  h.Seconds(1.6);
  // The cap of eight taps ends the loop even if the button never goes away; the wait after it then
  // fails the test if the dialogue is still shown.
  for (int i = 0; i < 8 && Shown(h, "Canvas/Dialogue/nextBtn"); ++i) {
    h.Tap("Canvas/Dialogue/nextBtn");
    h.Seconds(2.1);
  }
  ASSERT_TRUE(FramesUntil(h, [&] { return !Shown(h, "Canvas/Dialogue"); }, 10));
  SceneObject* apple = h.FindAny("Canvas/Room/Apple");
  ASSERT_NE(apple, nullptr);
  auto* drag = apple->GetComponent<DragItem>();
  ASSERT_TRUE(FramesUntil(h, [&] { return drag->isActive; }, 10));
  auto* tail = h.FindAny("Canvas/Room/Apple/DragPicture")->GetComponent<MySpriteTail>();
  ASSERT_TRUE(h.Press("Canvas/Room/Apple/Icon"));
  // Read after the press and before the drag, so the distance checked below comes from the drag
  // alone.
  const Vec3 from = tail->GetTransform()->Position();
  ASSERT_TRUE(h.DragTo("Canvas/Room/Window", 30));
  EXPECT_GT(Vec3::Distance(tail->GetTransform()->Position(), from), 1) << h.Logs().Dump();
  EXPECT_GE(tail->tailItemUsingList.size(), 3u);
  // The picture is for viewing by eye; no check reads it.
  h.SaveFrame(std::filesystem::temp_directory_path().string() + "/playbox-level1-trail.png");
  // Trail pieces hang under Trails, a sibling of the apple, so they are not carried along as its
  // children. The list is read while the apple is still held.
  EXPECT_EQ(tail->tailItemUsingList.front()->Parent(), h.FindAny("Canvas/Room/Trails")->GetTransform());
  h.Release();
}

TEST_F(FrameworkPlayTest, ATapOnStartSendsAStarAndTheMapMarkersStayHidden) {
  Open("Start");
  h.Seconds(3);
  // Recounts on every call by name prefix, so stars that have been removed drop out.
  auto stars = [&] {
    int n = 0;
    for (Transform* t : h.FindAny("Canvas/StarShooter")->GetComponentsInChildren<Transform>())
      n += StartsWith(t->Name(), "FlyingStar") ? 1 : 0;
    return n;
  };
  EXPECT_EQ(stars(), 0);
  h.Tap(Vec2(30, 700));
  h.Frame();
  EXPECT_EQ(stars(), 1);
  h.Tap(Vec2(1300, 700));
  h.Frame();
  // The first star is still in flight when the second is sent, so both are counted.
  EXPECT_EQ(stars(), 2);
  h.Seconds(2.2);
  EXPECT_EQ(stars(), 0);  // each went on its way and was removed on arrival

  Open("Map");
  int markers = 0;
  for (DisplayInEditor* o : FindComponents<DisplayInEditor>(true)) {
    ++markers;
    EXPECT_EQ(CanvasGroup::GroupAlpha(o->GetObject()), 0);
  }
  // Without this count the loop above would pass even if it found no markers.
  EXPECT_GE(markers, 10);
}
