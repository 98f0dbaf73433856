#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/time/Clock.h"
#include "engine/ui/CanvasGroup.h"
#include "src/core/presentation/display/ViewDisplay.h"
#include "src/interaction/drags/DragItem.h"
#include "src/interaction/drags/ItemActionTrigger.h"
#include "src/interaction/turning/RotatingTouchControl.h"
#include "src/interaction/steps/UIInteractiveManager.h"
#include "src/scenes/stepgames/Lv2DianXianGame.h"
#include "src/scenes/stepgames/Lv2ShuGuiLuoSiAnim.h"
#include "tests/play/PlaySupport.h"

// The wiring level played from its scene file: three wires, a screw in and one out, the chocolates.
namespace {

using namespace play;

class WiringTest : public StepSceneTest {
 protected:
  WiringTest() : StepSceneTest("Wiring") {}
  void SetUp() override {
    StepSceneTest::SetUp();
    if (HasFatalFailure()) return;
    game = At("WireGame")->GetComponent<Lv2DianXianGame>();
    game->finEvent.AddListener([this] { ++ends; });
    h.Seconds(0.6);
  }
  // Carries a wire end onto a post and lets go there.
  void Plug(const std::string& end, const std::string& post) {
    SCOPED_TRACE(end + " to " + post);
    auto* drag = At("WireGame/Ends/" + end)->GetComponent<DragItem>();
    ASSERT_TRUE(FramesUntil(h, [&] { return drag->isActive && !drag->isBackHomeAniming; }, 3));
    ASSERT_TRUE(h.Press("Canvas/WireGame/Ends/" + end + "/Icon"));
    ASSERT_TRUE(h.DragTo("Canvas/WireGame/Posts/" + post, 12));
    h.Release();
    h.Seconds(0.6);
  }
  // Circles the finger over a screw's pad for the given seconds.
  void Rub(const std::string& screw, double seconds) {
    Vec3 c = At(screw + "/Pad")->GetTransform()->Position();
    Vec2 centre{667 + 100 * c.x, 375 - 100 * c.y};
    h.Press(centre + Vec2{60, 0});
    const double end = Clock::Time() + seconds;
    for (int k = 1; Clock::Time() < end; ++k) {
      const float a = 0.6f * static_cast<float>(k);
      h.MoveTo(centre + Vec2{60 * std::cos(a), 60 * std::sin(a)});
    }
    h.Release();
  }
  // Each view's alpha, top then side.
  std::pair<float, float> Views(const std::string& screw) { return {Alpha(screw + "/Top"), Alpha(screw + "/Side")}; }
  Lv2DianXianGame* game = nullptr;
  int ends = 0;
};

}  // namespace

TEST_F(WiringTest, WiresScrewsAndChocolatesToTheVictoryView) {
  // A carried end crackles on the next frame and every 0.5 s; letting go away from the posts stops it.
  int crackle = Heard("电流");
  ASSERT_TRUE(h.Press("Canvas/WireGame/Ends/Red/Icon"));
  h.MoveTo(Vec2{500, 400});
  h.Seconds(1.1);
  EXPECT_EQ(Heard("电流") - crackle, 3);
  h.Release();
  crackle = Heard("电流");
  h.Seconds(1.2);
  EXPECT_EQ(Heard("电流"), crackle) << "the crackle stops at release";
  EXPECT_EQ(game->count, 0);

  // The wrong post: the error sound, the end flies home and that post leaves its list.
  const int wrong = Heard("错误音");
  Plug("Red", "Blue");
  EXPECT_EQ(Heard("错误音"), wrong + 1);
  auto* red = At("WireGame/Ends/Red")->GetComponent<DragItem>();
  EXPECT_FALSE(red->isFinish);
  EXPECT_EQ(red->Trigger()->targetTrans.size(), 2u);
  EXPECT_NEAR(Alpha("WireGame/BlueWire"), 0, 0.01f);

  // The right post: the wire shows with the small success; three make one end.
  const int small = Heard("小成功");
  Plug("Red", "Red");
  EXPECT_EQ(Heard("小成功"), small + 1);
  EXPECT_NEAR(Alpha("WireGame/RedWire"), 1, 0.05f);
  EXPECT_EQ(red->GetObject()->GetComponent<CanvasGroup>()->Alpha(), 0);
  EXPECT_TRUE(red->isFinish);
  Plug("Blue", "Blue");
  EXPECT_EQ(ends, 0);
  Plug("Yellow", "Yellow");
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(steps->currentIndex, 1);
  h.SaveFrame(std::filesystem::temp_directory_path().string() + "/playbox-wiring-wires.png");

  // The screws' views at the start: in shows its top, out its side; neither shows the drawn driver.
  EXPECT_EQ(Views("ScrewIn"), std::make_pair(1.0f, 0.0f));
  EXPECT_EQ(Views("ScrewOut"), std::make_pair(0.0f, 1.0f));
  EXPECT_EQ(Alpha("ScrewIn/Driver"), 0);
  auto* in = At("ScrewIn")->GetComponent<Lv2ShuGuiLuoSiAnim>();
  auto* driver = At("Screwdriver")->GetComponent<DragItem>();
  ASSERT_TRUE(FramesUntil(h, [&] { return driver->isActive; }, 3));
  ASSERT_TRUE(h.Press("Canvas/Screwdriver/Icon"));
  ASSERT_TRUE(h.DragTo("Canvas/ScrewIn", 12));
  h.Release();
  EXPECT_TRUE(in->Armed());
  h.Seconds(0.75);
  EXPECT_NEAR(Alpha("ScrewIn/Pad"), 1, 0.05f);
  EXPECT_EQ(Alpha("ScrewIn/Driver"), 1);
  auto* driverLook = driver->GetObject()->GetComponent<CanvasGroup>();
  EXPECT_EQ(driverLook->Alpha(), 0) << "the drawn driver stands in for the dropped one";

  // Pad reports under 0.5 s apart: one turn.
  auto* pad = At("ScrewIn/Pad")->GetComponent<RotatingTouchControl>();
  int reports = 0;
  pad->ValueChangeEvent.AddListener([&](float) { ++reports; });
  const int turns = Heard("转螺丝");
  Rub("ScrewIn", 0.45);
  EXPECT_GE(reports, 3);
  EXPECT_EQ(Heard("转螺丝") - turns, 1);
  // On to the end: the views change, the tool goes on 0.1 s later, once even if the pad reports again.
  const int out = Heard("daojuchuxian");
  const int smallNow = Heard("小成功");
  Rub("ScrewIn", 1.2);
  ASSERT_GE(pad->completion, 1.0f);
  EXPECT_FALSE(in->Armed());
  pad->ValueChangeEvent.Invoke(1.1f);
  h.Seconds(0.6);
  EXPECT_EQ(Views("ScrewIn"), std::make_pair(0.0f, 1.0f));
  EXPECT_EQ(Heard("小成功"), smallNow + 1);
  EXPECT_EQ(Heard("daojuchuxian"), out + 1);
  EXPECT_EQ(driverLook->Alpha(), 1);

  double driverHome = -1;
  driver->finEvent.AddListener([&] { driverHome = Clock::Time(); });
  // Screwing out: the top fades in and the side out after the drop; its views stay at the end.
  ASSERT_TRUE(FramesUntil(h, [&] { return !driver->isInAction; }, 3));
  ASSERT_TRUE(h.Press("Canvas/Screwdriver/Icon"));
  ASSERT_TRUE(h.DragTo("Canvas/ScrewOut", 12));
  h.Release();
  h.Seconds(0.8);
  EXPECT_EQ(Views("ScrewOut"), std::make_pair(1.0f, 0.0f));
  Rub("ScrewOut", 2);
  ASSERT_GE(At("ScrewOut/Pad")->GetComponent<RotatingTouchControl>()->completion, 1.0f);
  h.Seconds(0.3);
  EXPECT_EQ(Views("ScrewOut"), std::make_pair(1.0f, 0.0f));
  EXPECT_EQ(Heard("daojuchuxian"), out + 2);

  // The screwdriver home, the chocolates drop in, and their event 2.5 s later shows the victory view.
  ASSERT_GT(driverHome, 0);
  h.Seconds(driverHome + 2.45 - Clock::Time());
  EXPECT_EQ(steps->currentIndex, 2);
  EXPECT_FALSE(steps->isFinish);
  h.Seconds(0.1);
  EXPECT_TRUE(steps->isFinish) << "the chocolates' event 2.5 s after they start";
  auto* victory = At("Victory")->GetComponent<ViewDisplay>();
  ASSERT_TRUE(FramesUntil(h, [&] { return victory->isShowing(); }, 3));
  EXPECT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Errors().front();
}

// Lifting a plug points the arrow at the socket of its colour, in both wiring games, whatever socket
// lies nearest.
TEST(WiringHint, TheArrowGoesToTheSocketThatTakesThePlug) {
  struct Game {
    const char* scene;
    const char* plugs;
    const char* sockets;
    std::vector<std::string> colours;
  };
  for (const Game& g : {Game{"Wiring", "WireGame/Ends/", "WireGame/Posts/", {"Red", "Blue", "Yellow"}},
                        Game{"Repairs", "PlugGame/Anchors/", "PlugGame/Sockets/", {"Red", "Blue", "Yellow", "Green"}}}) {
    SCOPED_TRACE(g.scene);
    PlayHarness h;
    ASSERT_TRUE(Scenes::LoadBuildList());
    ASSERT_TRUE(h.LoadScene(g.scene));
    h.Seconds(1);
    for (const std::string& colour : g.colours) {
      SCOPED_TRACE(colour);
      const std::string plug = std::string("Canvas/") + g.plugs + (g.scene == std::string("Repairs") ? colour + "Anchor/" : "") + colour;
      auto* drag = h.Find(plug)->GetComponent<DragItem>();
      ASSERT_TRUE(FramesUntil(h, [&] { return drag->isActive && !drag->isBackHomeAniming; }, 3));
      // The looped drag hint ends every hint when its slide ends: lift between two slides.
      ASSERT_TRUE(FramesUntil(h, [&] { return !Shown(h, "Canvas/Guide/Hand"); }, 3));
      ASSERT_TRUE(h.Press(plug + "/Icon"));
      h.Frames(2);
      SceneObject* arrow = h.FindAny("Canvas/Guide/Arrow");
      ASSERT_NE(arrow, nullptr);
      ASSERT_TRUE(arrow->ActiveInHierarchy());
      Vec3 at = arrow->GetTransform()->Position();
      std::string nearest;
      float best = 1e9f;
      for (const std::string& s : g.colours) {
        float d = Vec3::Distance(at, h.Find(std::string("Canvas/") + g.sockets + s)->GetTransform()->Position());
        if (d < best) best = d, nearest = s;
      }
      EXPECT_EQ(nearest, colour);
      EXPECT_LT(best, 0.05f);
      h.Release();
      h.Seconds(0.5);
    }
  }
}

// Two fingers on a screw's pad, as a child puts them: the finger that came first turns it, a second
// one neither stops it nor turns it, and takes over once the first has gone.
TEST_F(WiringTest, OfTwoFingersOnAPadTheFirstTurnsIt) {
  Plug("Red", "Red");
  Plug("Blue", "Blue");
  Plug("Yellow", "Yellow");
  auto* driver = At("Screwdriver")->GetComponent<DragItem>();
  ASSERT_TRUE(FramesUntil(h, [&] { return driver->isActive; }, 3));
  ASSERT_TRUE(h.Press("Canvas/Screwdriver/Icon"));
  ASSERT_TRUE(h.DragTo("Canvas/ScrewIn", 12));
  h.Release();
  h.Seconds(0.75);
  auto* pad = At("ScrewIn/Pad")->GetComponent<RotatingTouchControl>();
  pad->durationTime = 4;  // room for every case before the screw is in
  Vec2 centre;
  ASSERT_TRUE(PlayDriver::ScreenPointOf(pad->GetObject(), centre));
  const Vec2 beside = centre + Vec2{0, -220};
  int k = 0;
  // One finger circling over the pad for a while.
  auto circle = [&](int finger, double seconds) {
    const double end = Clock::Time() + seconds;
    while (Clock::Time() < end) {
      const float a = 0.6f * static_cast<float>(++k);
      h.MoveTo(centre + Vec2{60 * std::cos(a), 60 * std::sin(a)}, finger);
    }
  };
  // Each case gives the turning it measures: what the pad gained while the finger it names moved.
  struct Case {
    const char* what;
    std::function<float()> play;
    bool turns;
  };
  const Case cases[] = {
      {"a finger resting beside the pad before the turning one",
       [&] {
         h.Press(beside, 1);
         h.Press(centre + Vec2{60, 0}, 0);
         const float before = pad->completion;
         circle(0, 0.25);
         h.Release(0);
         h.Release(1);
         return pad->completion - before;
       },
       true},
      {"a second finger tapping the pad while the first turns",
       [&] {
         h.Press(centre + Vec2{60, 0}, 0);
         circle(0, 0.1);
         h.Tap(centre, 1);
         const float before = pad->completion;
         circle(0, 0.25);
         h.Release(0);
         return pad->completion - before;
       },
       true},
      {"the first finger resting on the pad while a second circles beside it",
       [&] {
         h.Press(centre, 0);
         h.Seconds(0.2);
         const float before = pad->completion;
         const double end = Clock::Time() + 0.4;
         for (float a = 0; Clock::Time() < end; a += 0.6f) h.MoveTo(beside + Vec2{60 * std::cos(a), 60 * std::sin(a)}, 1);
         const float gained = pad->completion - before;
         h.Release(1);
         h.Release(0);
         return gained;
       },
       false},
      {"a second finger laid on the pad and the first lifted: lifting turns nothing",
       [&] {
         h.Press(centre + Vec2{60, 0}, 0);
         circle(0, 0.1);
         h.Press(centre, 1);
         h.Seconds(0.2);
         const float before = pad->completion;
         h.Release(0);
         h.Seconds(0.2);
         const float gained = pad->completion - before;
         h.Release(1);
         return gained;
       },
       false},
      {"a second finger laid on the pad, the first lifted, then the second circling",
       [&] {
         h.Press(centre + Vec2{60, 0}, 0);
         h.Press(centre, 1);
         h.Frames(2);
         h.Release(0);
         h.Frames(2);
         const float before = pad->completion;
         circle(1, 0.25);
         h.Release(1);
         return pad->completion - before;
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    h.Seconds(0.2);
    const float gained = c.play();
    if (c.turns)
      EXPECT_GT(gained, 0.0f);
    else
      EXPECT_EQ(gained, 0.0f);
    ASSERT_LT(pad->completion, 1.0f);
  }
  EXPECT_EQ(h.Logs().ErrorCount(), 0);
}

// A palm laid at the left edge once the wires are in, as a child rests it: when the first screw is
// in, the screwdriver goes back to its place, not to the palm, and the working finger takes it on to
// the second screw and the level's end.
TEST_F(WiringTest, APalmRestingAtTheEdgeTakesNoScrewdriver) {
  Plug("Red", "Red");
  Plug("Blue", "Blue");
  Plug("Yellow", "Yellow");
  ASSERT_EQ(steps->currentIndex, 1);
  constexpr int kPalm = 7;
  h.Press(Vec2{2, 750 / 3.0f}, kPalm);
  auto* driver = At("Screwdriver")->GetComponent<DragItem>();
  const Vec3 home = driver->GetTransform()->Position();
  ASSERT_TRUE(FramesUntil(h, [&] { return driver->isActive; }, 3));
  ASSERT_TRUE(h.Press("Canvas/Screwdriver/Icon"));
  ASSERT_TRUE(h.DragTo("Canvas/ScrewIn", 12));
  h.Release();
  h.Seconds(0.75);
  Rub("ScrewIn", 2);
  ASSERT_TRUE(FramesUntil(h, [&] { return !driver->isInAction && !driver->isBackHomeAniming; }, 3));
  h.Seconds(0.3);
  EXPECT_FALSE(driver->isPickUp) << "the screwdriver follows the palm";
  EXPECT_LT(Vec3::Distance(driver->GetTransform()->Position(), home), 0.01f) << "the screwdriver is not back in its place";
  ASSERT_TRUE(h.Press("Canvas/Screwdriver/Icon"));
  ASSERT_TRUE(h.DragTo("Canvas/ScrewOut", 12));
  h.Release();
  h.Seconds(0.8);
  Rub("ScrewOut", 2);
  auto* victory = At("Victory")->GetComponent<ViewDisplay>();
  EXPECT_TRUE(FramesUntil(h, [&] { return victory->isShowing(); }, 8)) << "the level never ends";
  EXPECT_TRUE(h.Driver().IsDown(kPalm));
  EXPECT_EQ(h.Logs().ErrorCount(), 0);
}
