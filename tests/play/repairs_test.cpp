/*
 * Plays one level from start to finish by simulated touches and checks what a player would see and
 * hear on the way. The fixture's helpers turn a drag, a circular rub or a traced arrow into frames
 * of play, and the long test chains them through the level's steps, each starting from the state
 * the last one left. Progress is read from the step index, from alphas and positions, and from
 * counts of sounds compared with a baseline taken beforehand. Timed effects are measured on the
 * game clock from the moment a gesture finished. A second, independent test compares the title's
 * place with the board's at several screen sizes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "engine/time/Clock.h"
#include "engine/ui/CanvasGroup.h"
#include "src/core/presentation/display/ViewDisplay.h"
#include "src/interaction/tracing/ArrowOrbitBtn.h"
#include "src/interaction/drags/DragItem.h"
#include "src/interaction/guides/Guide.h"
#include "src/interaction/drags/ItemActionTrigger.h"
#include "src/interaction/turning/RotatingTouchControl.h"
#include "src/interaction/steps/UIInteractiveManager.h"
#include "src/scenes/stepgames/BanShouLuoSiAnim2.h"
#include "src/scenes/stepgames/DianXianGame.h"
#include "src/scenes/stepgames/JieXianZhuAnim.h"
#include "src/scenes/stepgames/JianDaoWithArrowBtn.h"
#include "src/scenes/stepgames/YouQiTongGame.h"
#include "engine/host/desktop/LayoutCheck.h"
#include "tests/play/ArrowPlay.h"
#include "tests/play/PlaySupport.h"
#include "tests/play/SoakWatch.h"

// The repairs level played from its scene file: plugs, a wrench on two bolts, scissors, dough, paint.
namespace {

using namespace play;

// Turns a world point into touch pixels at 100 pixels a unit about (667, 375), the centre of a
// 1334 by 750 screen. Touch y counts downward, hence the minus: world (1, 2) becomes (767, 175).
// It holds for that screen size only.
Vec2 Screen(Vec3 w) { return {667 + 100 * w.x, 375 - 100 * w.y}; }

class RepairsTest : public StepSceneTest {
 protected:
  RepairsTest() : StepSceneTest("Repairs") {}
  // The alphas of a bolt's top and side pictures, in that order. Callers compare them exactly with
  // 1 and 0, so call this only once a fade has ended.
  std::pair<float, float> Views(const std::string& bolt) {
    return {Alpha("Bolts/" + bolt + "/Top"), Alpha("Bolts/" + bolt + "/Side")};
  }
  // Drags one plug to a socket, right or wrong. The wait comes first because a plug dropped on the
  // wrong socket flies home, and it must be home and active before it can be picked up again. The
  // closing 0.6 s gives the drop's sound and wire time to come before the caller checks them.
  void Plug(const std::string& name, const std::string& socket) {
    SCOPED_TRACE(name + " to " + socket);
    DragItem* plug = At("PlugGame/Anchors/" + name + "Anchor/" + name)->GetComponent<DragItem>();
    ASSERT_TRUE(FramesUntil(h, [&] { return plug->isActive && !plug->isBackHomeAniming; }, 3));
    ASSERT_TRUE(h.Press("Canvas/PlugGame/Anchors/" + name + "Anchor/" + name + "/Icon"));

    ASSERT_TRUE(h.DragTo("Canvas/PlugGame/Sockets/" + socket, 12));
    h.Release();
    h.Seconds(0.6);
  }
  // Circles the finger round a pad at a radius of 95 pixels for the given seconds of game time.
  void Rub(const std::string& pad, double seconds) {
    Vec2 centre = Screen(W(pad));
    // Around the wrench that sits in the middle of the pad.
    h.Press(centre + Vec2{95, 0});
    // Each move turns 0.3 radians, so about 21 moves make a full circle. The loop is bounded by
    // the game clock, so it ends only because the moves themselves let game time pass.
    const double end = Clock::Time() + seconds;
    for (int k = 1; Clock::Time() < end; ++k) {
      const float a = 0.3f * static_cast<float>(k);
      h.MoveTo(centre + Vec2{95 * std::cos(a), 95 * std::sin(a)});
    }
    h.Release();
  }
  // Traces an arrow gesture found under root by name (copies included) as a child does: the finger
  // down on its first segment, then on the way each arrow points.
  double Trace(const std::string& path, int segments) {
    // Returns the game time at which the gesture's finish event fired, which callers use as zero
    // for the effects that follow, or -1 with a failed expectation if it never fired. The arrow
    // must have faded in fully before the press. The press already covers the first segment, so
    // one fewer is left to follow: for 4 segments, 3 more arrows.
    SCOPED_TRACE(path);
    ArrowOrbitBtn* arrow = At(path)->GetComponent<ArrowOrbitBtn>();
    double at = -1;
    arrow->finishEvent.AddListener([&at] { at = Clock::Time(); });
    EXPECT_TRUE(FramesUntil(h, [&] { return Alpha(path) > 0.99f; }, 3));
    EXPECT_TRUE(h.Press("Canvas/" + path + "/Btns/Arrow0"));
    const std::vector<SceneObject*> arrows = ChildrenOf(At(path + "/Btns"));
    EXPECT_EQ(FollowArrows(h, arrows, arrows.front(), segments - 1).size(), static_cast<size_t>(segments));
    h.Release();
    EXPECT_GT(at, 0);
    return at;
  }
  // Plays on to an absolute game time. Aiming at a fixed time keeps the overshoot of earlier
  // frames from adding up, and successive targets must rise.
  void Until(double t) { h.Seconds(t - Clock::Time()); }
  void Shot(const std::string& name) {
    h.SaveFrame(std::filesystem::temp_directory_path().string() + "/playbox-repairs-" + name + ".png");
  }
};

}  // namespace

TEST_F(RepairsTest, PlugsWrenchScissorsDoughAndPaintToTheVictoryView) {
  auto* plugGame = At("PlugGame")->GetComponent<DianXianGame>();
  int ends = 0;
  plugGame->finEvent.AddListener([&] { ++ends; });
  h.Seconds(0.6);
  auto plug = [&](const std::string& n) {
    return At("PlugGame/Anchors/" + n + "Anchor/" + n)->GetComponent<DragItem>();
  };
  DragItem* green = plug("Green");
  // The wrong socket first, then three right ones: one end.
  const int wrong = Heard("错误音");
  // A wrong socket must sound the error exactly once and leave the plug free for the next try.
  Plug("Red", "Blue");
  EXPECT_EQ(Heard("错误音"), wrong + 1);
  Plug("Red", "Red");
  EXPECT_NEAR(Alpha("PlugGame/RedWire"), 1, 0.05f);
  Plug("Blue", "Blue");
  Shot("plugs");
  Plug("Yellow", "Yellow");
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(steps->currentIndex, 1);
  // A fourth plug still connects with its wire and success, and ends nothing.
  const int small = Heard("小成功");
  // Starts the socket's animation directly, without a drag. Three plugs have already ended the
  // step, so the end count and the step index must both stay at 1.
  At("PlugGame/Sockets/Green")->GetComponent<JieXianZhuAnim>()->AnimPlay(green->GetObject());
  h.Seconds(0.6);
  EXPECT_EQ(Heard("小成功"), small + 1);
  EXPECT_NEAR(Alpha("PlugGame/GreenWire"), 1, 0.05f);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(steps->currentIndex, 1);

  // The wrench: the pad turns the first bolt in; its views swap and it hides.
  EXPECT_EQ(Views("BoltIn"), std::make_pair(1.0f, 0.0f));
  // The two bolts start opposite: the one to screw in shows its top, the one to unscrew its side.
  EXPECT_EQ(Views("BoltOut"), std::make_pair(0.0f, 1.0f));
  auto* wrench = At("Wrench")->GetComponent<DragItem>();
  ASSERT_TRUE(FramesUntil(h, [&] { return wrench->isActive; }, 3));
  h.Seconds(0.5);
  ASSERT_TRUE(h.Press("Canvas/Wrench/Icon"));
  ASSERT_TRUE(h.DragTo("Canvas/Bolts/BoltIn", 12));
  h.Release();
  h.Seconds(0.8);
  Rub("Bolts/BoltIn/Pad", 4);
  ASSERT_GE(At("Bolts/BoltIn/Pad")->GetComponent<RotatingTouchControl>()->completion, 1.0f);
  h.Seconds(0.7);
  EXPECT_EQ(Views("BoltIn"), std::make_pair(0.0f, 1.0f));
  // The second bolt by the arrows: turns at 0, 0.5, 1 and 1.5 s, the views at 2 s, the wrench back at 2.1 s.
  ASSERT_TRUE(FramesUntil(h, [&] { return !wrench->isInAction; }, 3));
  // The wrench can be picked up again only after its action on the first bolt is over.
  ASSERT_TRUE(h.Press("Canvas/Wrench/Icon"));
  ASSERT_TRUE(h.DragTo("Canvas/Bolts/BoltOut", 12));
  h.Release();
  h.Seconds(0.8);
  EXPECT_EQ(Views("BoltOut"), std::make_pair(1.0f, 0.0f)) << "unscrewing shows the top once the wrench sits";
  auto* out = At("Bolts/BoltOut")->GetComponent<BanShouLuoSiAnim2>();
  int turns = -1;
  // Takes the baseline at the moment the trace finishes. The turn at 0 s is already in it, so the
  // difference is 0 just before 0.5 s and 1 just after.
  At("Bolts/BoltRing")->GetComponent<ArrowOrbitBtn>()->finishEvent.AddListener([&] { turns = Heard("转螺丝"); });
  const int back = Heard("daojuchuxian");
  const double traced = Trace("Bolts/BoltRing", 8);
  EXPECT_FALSE(out->Armed());
  for (int k = 1; k < 4; ++k) {
    // Looking 0.02 s before and after each half second pins both the number of turns and their
    // timing.
    Until(traced + 0.5 * k - 0.02);
    EXPECT_EQ(Heard("转螺丝") - turns, k - 1) << k;
    Until(traced + 0.5 * k + 0.02);
    EXPECT_EQ(Heard("转螺丝") - turns, k) << k;
  }
  // A pad report of 1 now ends nothing more.
  out->HandleValueAction(1);
  // The wrench's return sound must fall between 2.08 and 2.12 s, and half a second later there
  // must still be just one.
  Until(traced + 2.08);
  EXPECT_EQ(Heard("daojuchuxian"), back);
  Until(traced + 2.12);
  EXPECT_EQ(Heard("daojuchuxian"), back + 1);
  h.Seconds(0.5);
  EXPECT_EQ(Heard("daojuchuxian"), back + 1);
  EXPECT_EQ(Views("BoltOut"), std::make_pair(1.0f, 0.0f));
  ASSERT_TRUE(FramesUntil(h, [&] { return wrench->isFinish; }, 3));
  EXPECT_EQ(steps->currentIndex, 2);
  EXPECT_GT(Alpha("Bolts/BoltOut"), 0.99f) << "the bolt out stays without HideWhenFinish";

  // The scissors: for each line they jump to its start, its arrow shows, and they snip along it.
  Shot("bolts");
  auto* cutter = At("Cutting/Cutter")->GetComponent<JianDaoWithArrowBtn>();
  for (int line = 0; line < 2; ++line) {
    SCOPED_TRACE(line);
    const std::string n = std::to_string(line);
    const std::string arrow = "Cutting/CutArrow" + n;
    ASSERT_TRUE(FramesUntil(h, [&] { return cutter->index == line + 1; }, 3));
    const double jump = Clock::Time();
    Until(jump + 0.55);
    EXPECT_LT(Vec3::Distance(W("Cutting/Scissors"), W("Cutting/CutPath" + n + "/P0")), 0.02f) << "at the line's start";
    if (line == 0) {
      // Closed, the scissors still show two blades: their tips lie apart.
      auto tip = [&](const std::string& blade) {
        // The tip is taken as the midpoint between two neighbouring corners of the blade's edge.
        auto c = At("Cutting/Scissors/Blades/" + blade + "/Edge")->GetTransform()->AsRect()->WorldCorners();
        return (c[1] + c[2]) * 0.5f;
      };
      EXPECT_GT(Vec3::Distance(tip("Blade1"), tip("Blade2")), 0.25f);
    }
    // Counted before the trace, since the first snip comes as soon as the trace ends.
    const int snips = Heard("剪子");
    const double cut = Trace(arrow, 4);
    // Half of the 1.6 s line. Snips at 0, 0.5, 1 and 1.5 s make the 4 expected by 1.55 s.
    Until(cut + 0.8);
    if (line == 0) Shot("scissors");
    EXPECT_LT(Vec3::Distance(W("Cutting/Scissors"), W("Cutting/CutPath" + n + "/P1")), 0.05f) << "halfway along";
    Until(cut + 1.55);
    EXPECT_EQ(Heard("剪子") - snips, 4) << "a snip every 0.5 s along the 1.6 s line";
    Until(cut + 1.65);
    h.Seconds(1);
    EXPECT_EQ(Heard("剪子") - snips, 4) << "the snips stop with the line";
  }
  ASSERT_TRUE(FramesUntil(h, [&] { return steps->currentIndex == 3; }, 2));

  // The dough: down, up, down, each stroke a flatter picture.
  const char* ends_[] = {"Rolling/PinDown", "Rolling/PinUp", "Rolling/PinDown"};
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    const std::string arrow = std::string("Rolling/Roller/") + (k % 2 ? "UpArrow" : "DownArrow");
    // The arrow is looked up afresh each frame because it is a copy that may not exist yet, so a
    // null result just means waiting on.
    ASSERT_TRUE(FramesUntil(h, [&] {
      SceneObject* o = At(arrow);
      return o && o->GetComponent<ArrowOrbitBtn>() && Alpha(arrow) > 0.99f;
    }, 3)) << arrow;
    const int smallAt = Heard("小成功");
    const double rolled = Trace(arrow, 3);
    // The roll lasts 1 s, and the success sound comes with the pin's arrival, between 0.97 and
    // 1.03 s. The next dough picture is fully in by about 1.5 s, and only then does the old one
    // finish fading, by about 2 s. Stroke k goes from picture k to k + 1, so three strokes end on
    // Dough3.
    Until(rolled + 0.3);
    EXPECT_GT(Vec3::Distance(W("Rolling/RollingPin"), W(ends_[k])), 0.05f) << "still rolling";
    Until(rolled + 0.97);
    EXPECT_EQ(Heard("小成功"), smallAt);
    Until(rolled + 1.03);
    EXPECT_LT(Vec3::Distance(W("Rolling/RollingPin"), W(ends_[k])), 0.02f);
    EXPECT_EQ(Heard("小成功"), smallAt + 1);
    Until(rolled + 1.55);
    EXPECT_NEAR(Alpha("Rolling/Dough" + std::to_string(k + 1)), 1, 0.02f);
    Until(rolled + 2.05);
    EXPECT_NEAR(Alpha("Rolling/Dough" + std::to_string(k)), 0, 0.02f);
    // The used copy stays; the next one comes from the other template.
    Destroy(At(arrow));
    // Lets the removal take effect before the next search by name: the third stroke looks for
    // DownArrow again, the name the first stroke's copy had.
    h.Frame();
  }
  ASSERT_TRUE(FramesUntil(h, [&] { return steps->currentIndex == 4; }, 2)) << "0.8 s after the pin hides";

  // Paint: nothing before a colour; a touch on two parts colours both; the cursor only while held.
  auto* paint = At("PaintGame")->GetComponent<YouQiTongGame>();
  ASSERT_TRUE(FramesUntil(h, [&] { return paint->isPlaying; }, 2));
  h.Seconds(0.5);
  const int oks = Heard("ok");
  ASSERT_TRUE(h.Press("Canvas/PaintGame/Picture/Part0"));
  // The finger stays down for a few frames, so a late response to the touch would show too.
  h.Frames(3);
  EXPECT_EQ(Heard("ok"), oks);
  EXPECT_FALSE(At("PaintGame/Bucket")->ActiveSelf());
  h.Release();
  // After about 2 s without a touch the hint hand appears, and where it points depends on whether
  // a colour is chosen.
  h.Seconds(2.1);
  EXPECT_LT(Vec3::Distance(Guide::Instance()->hand->Position(), W("PaintGame/Palette/Colour0")), 0.3f)
      << "the hint points at the colours first";
  ASSERT_TRUE(h.Tap("Canvas/PaintGame/Palette/Colour1"));
  EXPECT_EQ(paint->colorIndex, 1);
  h.Seconds(2.1);
  EXPECT_LT(Vec3::Distance(Guide::Instance()->hand->Position(), W("PaintGame/Picture/Part1")), 0.3f)
      << "then at the picture";
  // Where the wing's picture meets the head's.
  Rect wing;
  ASSERT_TRUE(ShownBounds(At("PaintGame/Picture/Part0"), wing));
  // The right edge of Part0's bounds, at the height of its own touch point, lies on both Part0 and
  // Part1. Part2 must stay uncoloured, which shows that the touch does not spread to the whole
  // picture.
  h.Press({wing.x + wing.width, h.ScreenPointOf("Canvas/PaintGame/Picture/Part0").y});
  h.Frame();
  EXPECT_TRUE(At("PaintGame/Picture/Part0/Colour1")->ActiveSelf());
  EXPECT_TRUE(At("PaintGame/Picture/Part1/Colour1")->ActiveSelf());
  EXPECT_FALSE(At("PaintGame/Picture/Part2/Colour1")->ActiveSelf());
  EXPECT_TRUE(At("PaintGame/Bucket")->ActiveSelf());
  // Checked while the finger is still down, so the bucket cursor is part of the layout examined.
  for (const LayoutFinding& f : CheckLayout()) EXPECT_NE(f.kind, LayoutKind::kPlaceholder) << FormatFinding(f);
  EXPECT_TRUE(paint->GuideIsOver);
  Shot("paint");
  h.Release();
  h.Frame();
  EXPECT_FALSE(At("PaintGame/Bucket")->ActiveSelf());
  // Another colour replaces the first.
  ASSERT_TRUE(h.Tap("Canvas/PaintGame/Palette/Colour2"));
  ASSERT_TRUE(h.Tap("Canvas/PaintGame/Picture/Part0"));
  EXPECT_TRUE(At("PaintGame/Picture/Part0/Colour2")->ActiveSelf());
  EXPECT_FALSE(At("PaintGame/Picture/Part0/Colour1")->ActiveSelf());
  // The finish button ends the step once.
  int finished = 0;
  paint->finEvent.AddListener([&] { ++finished; });
  ASSERT_TRUE(h.Tap("Canvas/PaintGame/FinishBtn"));
  // The second tap must not raise the finish event again, or the step would be ended twice.
  ASSERT_TRUE(h.Tap("Canvas/PaintGame/FinishBtn"));
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(steps->isFinish);
  auto* victory = At("Victory")->GetComponent<ViewDisplay>();
  ASSERT_TRUE(FramesUntil(h, [&] { return victory->isShowing(); }, 3));
  Shot("victory");
  h.Seconds(1);
  ASSERT_TRUE(h.Tap("Canvas/Victory/group_1_Scale/Panel/NextBtn"));
  ASSERT_TRUE(FramesUntil(h, [&] { return Scenes::ActiveSceneName() == "Map" && !Loading(); }, 10));
  // The message after the check is built only on failure, so the first error is read only when
  // there is one.
  EXPECT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Errors().front();
}

// The level's title stands clear of the board drawn after it, at each screen shape.
TEST(StepGameTitles, StandClearOfTheirBoards) {
  struct Case {
    const char* scene;
    const char* board;
  };
  // Two scenes at three shapes, from 4:3 to wider than 2:1, make six runs.
  for (const Case& c : {Case{"Repairs", "Canvas/PlugGame/Board"}, Case{"Wiring", "Canvas/Board"}}) {
    for (Vec2 size : {Vec2{1334, 750}, Vec2{2340, 1080}, Vec2{1024, 768}}) {
      SCOPED_TRACE(std::string(c.scene) + " at " + std::to_string(static_cast<int>(size.x)));
      HarnessOptions options;
      options.screenWidth = static_cast<int>(size.x);
      options.screenHeight = static_cast<int>(size.y);
      // The screen size is fixed when the harness is built, so each run needs its own.
      PlayHarness h(options);
      ASSERT_TRUE(Scenes::LoadBuildList());
      ASSERT_TRUE(h.LoadScene(c.scene));
      h.Seconds(1);
      Rect title, board;
      ASSERT_TRUE(ShownBounds(h.FindAny("Canvas/TopUI/Title"), title));
      ASSERT_TRUE(ShownBounds(h.FindAny(c.board), board));
      // These bounds count y upward, so the title's y is its lower edge and the board's y plus
      // height its upper one. Edges that just touch pass.
      EXPECT_GE(title.y, board.y + board.height) << "the board's top runs into the title";
    }
  }
}
