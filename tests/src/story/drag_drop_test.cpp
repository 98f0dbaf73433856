// The story levels' drag images and drop targets, played through the real drag path.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudio.h"
#include "engine/host/desktop/PlayDriver.h"
#include "engine/host/desktop/PlayHarness.h"
#include "engine/time/Clock.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "src/scenes/story/ClickRock.h"
#include "src/scenes/story/DragImage.h"
#include "src/scenes/story/DragImage_lv2.h"
#include "src/scenes/story/DragImage_lv5.h"
#include "src/scenes/story/DragImage_lv6.h"
#include "src/scenes/story/LV1.h"
#include "src/scenes/story/LV2.h"
#include "src/scenes/story/LV5.h"
#include "tests/support/CameraCanvasScene.h"

using namespace engine;  // NOLINT(google-build-using-namespace)

namespace {

// Builds small scenes as JSON text, loads them into a PlayHarness and drives them with simulated
// presses, drags, taps and frames. The string helpers assemble the objects, linking them by
// numeric id, and the fixtures load the result, step one frame and clear the recorded sounds so
// that counts start at zero. Each test then reads back component state, positions, log text and
// the play counts of the silent audio. Those counts add up over a test, so the order of its steps
// matters.
int PlayCount(const std::string& name) { return Audio::Silent()->PlayCount(name); }

// The canvas group starts with blocksRaycasts off, the disarmed state. Hits() reads this flag to
// tell whether a drag has armed the target.
std::string Target(int id, const std::string& name, int x, int y) {
  return R"({"id": )" + std::to_string(id) + R"(, "name": ")" + name + R"(", "rect": {"position": [)" +
         std::to_string(x) + ", " + std::to_string(y) +
         R"(], "size": [200, 200]}, "components": [{"Image": {}}, {"CanvasGroup": {"blocksRaycasts": false}}]})";
}
// With raycastTarget off, these objects do not catch the pointer, so they can overlap the tools
// without disturbing a drag.
std::string Plain(int id, const std::string& name, bool active = true) {
  return R"({"id": )" + std::to_string(id) + R"(, "name": ")" + name + R"(", "active": )" + (active ? "true" : "false") +
         R"(, "rect": {"size": [50, 50]}, "components": [{"Image": {"raycastTarget": false}}]})";
}
// The copy sits right under the finger during a drag, so its image must not take pointer rays or
// it would cover the target below it.
std::string Copy(int id) {
  return R"({"id": )" + std::to_string(id) +
         R"(, "name": "Copy", "active": false, "rect": {"size": [80, 80]}, "components": [{"Image": {"raycastTarget": false}}]})";
}

// A level-2 tool and a level-5 tool over the same targets and hints, a used-up spare of each, and
// thirteen more level-2 tools for the count.
std::string ToolScene() {
  // Ids are what the ref fields below point at, so they must stay unique and match. Both brushes
  // share the targets, hints and shadow but have a copy each, 26 and 30, under the same name.
  std::string kids = Target(20, "Face", 300, 100) + "," + Target(21, "Hair", 300, -150) + "," + Plain(22, "Hint", false) +
                     "," + Plain(23, "Hint1", false) + "," + Plain(24, "NoHint") + "," + Plain(25, "Shadow") + "," +
                     Copy(26) + "," + Plain(27, "Next", false) + "," + Plain(28, "Game1", false) + "," +
                     Plain(29, "Game2") + "," + Copy(30);
  // The test without a level searches for this exact component text to cut it out, so a change
  // here has to be repeated there.
  kids += R"(, {"name": "Lv2", "rect": {}, "components": [{"LV2": {"xiayiguan": {"ref": 27}}}, {"LV5": {}}]})";
  // The Label child is there to show that the images of children are enabled again after a
  // release, not just the tool's own.
  kids += R"(, {"name": "Brush2", "rect": {"position": [-400, 0], "size": [100, 100]},
     "components": [{"Image": {"sprite": "Art/panel"}}, {"CanvasGroup": {}},
       {"DragImage_lv2": {"go": {"ref": 26}, "target": {"ref": 20}, "target1": {"ref": 21}, "showtarget_": {"ref": 22},
        "showtarget1_": {"ref": 23}, "showtarget1_no": {"ref": 24}, "yz": {"ref": 25}, "isSound": true}},
       {"ClickRock": {}}],
     "children": [{"name": "Label", "rect": {"size": [20, 20]}, "components": [{"Image": {"raycastTarget": false}}]}]})";
  kids += R"(, {"name": "Brush5", "rect": {"position": [-400, -200], "size": [100, 100]},
     "components": [{"Image": {"sprite": "Art/panel"}}, {"CanvasGroup": {}},
       {"DragImage_lv5": {"go": {"ref": 30}, "target": {"ref": 20}, "target1": {"ref": 21}, "showtarget_": {"ref": 22},
        "showtarget1_": {"ref": 23}, "showtarget1_game": {"ref": 28}, "showtarget2_game": {"ref": 29}, "yz": {"ref": 25},
        "isSound": true}},
       {"ClickRock": {}}]})";
  // Steps of 90 leave a gap of 10 between tools 80 wide, so a press lands on one tool only. T0 is
  // at x -600 and T11 at 390, inside the half width of 667. They leave out target1 and the hints,
  // so those references also get tested unset. Together with Brush2 these twelve make thirteen.
  for (int i = 0; i < 12; ++i)
    kids += R"(, {"name": "T)" + std::to_string(i) + R"(", "rect": {"position": [)" + std::to_string(-600 + 90 * i) +
            R"(, 300], "size": [80, 80]}, "components": [{"Image": {"sprite": "Art/panel"}},
       {"DragImage_lv2": {"go": {"ref": 26}, "target": {"ref": 20}, "yz": {"ref": 25}}}]})";
  return CameraCanvasScene(kids);
}

class StoryToolTest : public ::testing::Test {
 protected:
  // A scene text with a mistake should stop the test here, with the log printed, and not show up
  // later as a puzzling failure. The frame comes before ClearEvents so that sounds made on
  // start-up are not counted.
  void SetUp() override {
    ASSERT_TRUE(h.LoadSceneText("S", ToolScene())) << h.Logs().Dump();
    ASSERT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Dump();
    h.Frame();
    Audio::Silent()->ClearEvents();
  }
  bool Hits(const std::string& path) { return h.Find(path)->GetComponent<CanvasGroup>()->blocksRaycasts; }
  // An object without a canvas group counts as fully visible. The hints have none in the scene
  // text, so a result of 0 for one of them also shows that a group was added while playing.
  float Alpha(const std::string& path) {
    auto* g = h.FindAny(path)->GetComponent<CanvasGroup>();
    return g ? g->Alpha() : 1;
  }
  bool On(const std::string& path) { return h.FindAny(path)->ActiveInHierarchy(); }
  PlayHarness h;
};

struct ReleaseCase {
  // Object name directly under Canvas. The test compares it with Brush2 to choose between the
  // level-2 and level-5 checks.
  const char* tool;
  // Whether the test sets isActivation just before the release, standing in for a target that
  // accepted the tool.
  bool activated;
};

class StoryToolRelease : public StoryToolTest, public ::testing::WithParamInterface<ReleaseCase> {};

// The drag ends at the same point in all four cases, so only the isActivation flag can cause the
// differences checked after the release. The two levels hide things differently: level 2 switches
// images and objects off, while level 5 sets the alpha of canvas groups, hence the separate
// branches.
TEST_P(StoryToolRelease, RestoresTheToolAndDisarmsTheTargetsUnlessOneTookIt) {
  const ReleaseCase c = GetParam();
  const std::string tool = std::string("Canvas/") + c.tool;
  const bool lv2 = std::string(c.tool) == "Brush2";
  ASSERT_TRUE(h.Press(tool));
  h.DragTo(Vec2{120, 640}, 8);
  // While dragging: the tool is hidden, a copy follows the finger, the targets and hints are armed.
  SceneObject* copy = lv2 ? h.Find(tool)->GetComponent<DragImage_lv2>()->go.Get()
                          : h.Find(tool)->GetComponent<DragImage_lv5>()->go.Get();
  ASSERT_TRUE(copy->ActiveInHierarchy());
  Vec2 at;
  ASSERT_TRUE(PlayDriver::ScreenPointOf(copy, at));
  EXPECT_NEAR(at.x, 120, 2);
  EXPECT_NEAR(at.y, 640, 2);
  EXPECT_TRUE(Hits("Canvas/Face"));
  EXPECT_TRUE(Hits("Canvas/Hair"));
  EXPECT_FALSE(h.Find("Canvas/Shadow")->GetComponent<Image>()->Enabled());
  if (lv2) {
    EXPECT_FALSE(h.Find(tool)->GetComponent<Image>()->Enabled());
    EXPECT_TRUE(On("Canvas/Hint"));
    EXPECT_FALSE(On("Canvas/NoHint"));
    EXPECT_EQ(PlayCount("click_btn"), 1);
  } else {
    EXPECT_EQ(Alpha(tool), 0);
    EXPECT_EQ(Alpha("Canvas/Hint"), 1);
    EXPECT_TRUE(On("Canvas/Game1"));
    EXPECT_FALSE(On("Canvas/Game2"));
    // The level's go field has to name the tool being dragged.
    EXPECT_EQ(LV5::instance->go.Get(), h.Find(tool));
  }
  EXPECT_EQ(PlayCount("冲水"), 1);
  // The flag must be set while the drag is still on, since the release acts on it and leaves it
  // false, as checked below.
  if (c.activated) {
    if (lv2) h.Find(tool)->GetComponent<DragImage_lv2>()->isActivation = true;
    else h.Find(tool)->GetComponent<DragImage_lv5>()->isActivation = true;
  }
  h.Release();
  h.Frame();

  EXPECT_FALSE(copy->ActiveInHierarchy());
  EXPECT_TRUE(h.Find("Canvas/Shadow")->GetComponent<Image>()->Enabled());
  if (lv2) {
    EXPECT_TRUE(h.Find(tool)->GetComponent<Image>()->Enabled());
    EXPECT_TRUE(h.Find(tool + "/Label")->GetComponent<Image>()->Enabled());
    EXPECT_FALSE(h.Find(tool)->GetComponent<DragImage_lv2>()->isActivation);
    // The two hints are opposites: a tool that was taken leaves Hint showing and NoHint hidden,
    // and any other release swaps them back.
    EXPECT_EQ(On("Canvas/Hint"), c.activated);
    EXPECT_EQ(On("Canvas/NoHint"), !c.activated);
  } else {
    EXPECT_EQ(Alpha(tool), 1);
    // The tool has to take pointer rays after the release, or it could not be picked up again.
    EXPECT_TRUE(Hits(tool));
    EXPECT_FALSE(h.Find(tool)->GetComponent<DragImage_lv5>()->isActivation);
    EXPECT_EQ(Alpha("Canvas/Hint"), c.activated ? 1 : 0);
    EXPECT_EQ(On("Canvas/Game1"), c.activated);
  }
  // A taken tool leaves both targets armed, not only one of them. Otherwise both go back to
  // ignoring rays.
  EXPECT_EQ(Hits("Canvas/Face"), c.activated);
  EXPECT_EQ(Hits("Canvas/Hair"), c.activated);
  // The sound started by the drag goes on after the release only when the tool was taken.
  // PlayCount would not show this, as it counts starts and not what is still sounding.
  EXPECT_EQ(Audio::Silent()->PlayingCount("冲水") > 0, c.activated);
}

INSTANTIATE_TEST_SUITE_P(Tools, StoryToolRelease,
                         ::testing::Values(ReleaseCase{"Brush2", false}, ReleaseCase{"Brush2", true},
                                           ReleaseCase{"Brush5", false}, ReleaseCase{"Brush5", true}),
                         [](const ::testing::TestParamInfo<ReleaseCase>& i) {
                           // Gives names such as Brush2Taken and Brush5OverNothing. They must be
                           // unique and made of plain letters, digits or underscores for the test
                           // framework to accept them.
                           return std::string(i.param.tool) + (i.param.activated ? "Taken" : "OverNothing");
                         });

TEST_F(StoryToolTest, TheThirteenthToolUsedBringsOutTheNextButtonAndRepeatsDoNotCount) {
  // A failed ASSERT leaves only this lambda, not the test, so the drags after it still run. None
  // of these drags sets isActivation: being dragged and released is enough to count as used.
  auto drag = [&](const std::string& tool) {
    ASSERT_TRUE(h.Press("Canvas/" + tool));
    h.DragTo(Vec2{100, 650}, 6);
    h.Release();
    h.Frame();
  };
  drag("Brush2");
  // The second drag of the same tool must leave the count at 1. T0 to T10 then bring it to 12, one
  // short of the button, and T11 makes it 13.
  drag("Brush2");
  EXPECT_EQ(LV2::instance->newComplete_index, 1);
  for (int i = 0; i < 11; ++i) drag("T" + std::to_string(i));
  EXPECT_EQ(LV2::instance->newComplete_index, 12);
  EXPECT_FALSE(On("Canvas/Next"));
  drag("T11");
  EXPECT_EQ(LV2::instance->newComplete_index, 13);
  EXPECT_TRUE(On("Canvas/Next"));
}

TEST_F(StoryToolTest, OnlyUsedUpToolsWiggleAndOneWiggleAtATime) {
  for (const char* name : {"Brush2", "Brush5"}) {
    SCOPED_TRACE(name);
    const std::string tool = std::string("Canvas/") + name;
    // Both tools run in the same scene, so the sounds of the first are cleared to let the second
    // count from zero.
    Audio::Silent()->ClearEvents();
    ASSERT_TRUE(h.Tap(tool));
    h.Seconds(0.1);
    EXPECT_EQ(PlayCount("click_btn"), 0) << "a tool in play does not wiggle";
    EXPECT_FALSE(h.Find(tool)->GetComponent<ClickRock>()->isClick);

    // Brush5 has no level-2 component, so the look-up gives null and falls through to the level-5
    // one. The shared base type is enough, since all that is needed is to disable it.
    Component* drag = h.Find(tool)->GetComponent<DragImage_lv2>();
    if (!drag) drag = h.Find(tool)->GetComponent<DragImage_lv5>();
    // A disabled drag component is what marks a tool as used up; from here on the same tap makes
    // it wiggle.
    drag->SetEnabled(false);
    ASSERT_TRUE(h.Tap(tool));
    h.Seconds(0.1);
    EXPECT_EQ(PlayCount("click_btn"), 1);
    EXPECT_TRUE(h.Find(tool)->GetComponent<ClickRock>()->isClick);
    EXPECT_GT(h.Find(tool)->GetTransform()->LocalEulerAngles().z, 1);
    // This tap comes 0.1 s into the wiggle, so it must neither restart it nor play the sound
    // again. After one more second the wiggle is over, the tool is upright and the next tap
    // counts.
    ASSERT_TRUE(h.Tap(tool));
    EXPECT_EQ(PlayCount("click_btn"), 1) << "ignored during the wiggle";
    h.Seconds(1.0);
    EXPECT_FALSE(h.Find(tool)->GetComponent<ClickRock>()->isClick);
    EXPECT_NEAR(h.Find(tool)->GetTransform()->LocalEulerAngles().z, 0, 0.01);
    ASSERT_TRUE(h.Tap(tool));
    EXPECT_EQ(PlayCount("click_btn"), 2);
    // Lets the last wiggle run out before the loop moves on to the next tool.
    h.Seconds(1.2);
  }
}

TEST(StoryToolsWithoutTheirLevel, DoNothing) {
  PlayHarness h;
  std::string scene = ToolScene();
  // Swaps both level components for a plain image. If the text is not found, replace throws
  // out_of_range, so the test cannot pass by accident with the levels still in place.
  scene.replace(scene.find(R"({"LV2": {"xiayiguan": {"ref": 27}}}, {"LV5": {}})"),
                std::string(R"({"LV2": {"xiayiguan": {"ref": 27}}}, {"LV5": {}})").size(), R"({"Image": {}})");
  ASSERT_TRUE(h.LoadSceneText("S", scene));
  h.Frame();
  for (const char* tool : {"Canvas/Brush2", "Canvas/Brush5"}) {
    ASSERT_TRUE(h.Press(tool));
    h.DragTo(Vec2{100, 650}, 6);
    EXPECT_FALSE(h.FindAny("Canvas/Copy")->ActiveInHierarchy());
    h.Release();
    h.Frame();
  }
  EXPECT_EQ(Audio::Silent()->PlayCount("click_btn"), 0);
  EXPECT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Dump();
}

// Level 6: a foundation brush and a powder puff over the face.
std::string Lv6Scene() {
  // The %s and %d are filled in by text replacement below, not by printf. Both tools get the same
  // components and references, so the name is the only thing besides position that can make them
  // act differently.
  std::string tool = R"({"name": "%s", "rect": {"position": [%d, -200], "size": [100, 100]},
     "components": [{"Image": {"sprite": "Art/panel"}}, {"DragImage_lv6": {"go": {"ref": 26}, "target": {"ref": 20}, "moveY_num": 30}}]})";
  auto make = [&](const char* name, int x) {
    std::string t = tool;
    t.replace(t.find("%s"), 2, name);
    t.replace(t.find("%d"), 2, std::to_string(x));
    return t;
  };
  return CameraCanvasScene(R"({"id": 20, "name": "Face", "rect": {"position": [300, 100], "size": [300, 300]},
      "components": [{"CanvasGroup": {"blocksRaycasts": false}}, {"DropImage_lv6": {"fendixingguang": {"ref": 21}}}]},
    {"id": 21, "name": "Glow", "active": false, "rect": {}},
    {"name": "Fx", "rect": {}, "components": [{"ParticleManager": {"particlePathArray": ["Particle/Star", "Particle/Star",
      "Particle/Star", "Particle/Star", "Particle/Sparkles"]}}]},)" +
                           Copy(26) + "," + make("fendi", -400) + "," + make("puff", -150));
}

// The puff goes first to show that it brushes without success sound or glow, so whatever appears
// later comes from fendi. The brush count then goes from 1 to 2, one for each drag.
TEST(StoryLevel6Tools, OnlyTheFoundationSparklesAndEveryToolBrushes) {
  PlayHarness h;
  ASSERT_TRUE(h.LoadSceneText("S", Lv6Scene())) << h.Logs().Dump();
  h.Frame();
  Audio::Silent()->ClearEvents();
  ASSERT_TRUE(h.Press("Canvas/puff"));
  h.DragTo("Canvas/Face", 8);
  h.Release();
  h.Frame();
  EXPECT_EQ(Audio::Silent()->PlayCount("shua"), 1);
  EXPECT_EQ(Audio::Silent()->PlayCount("小成功"), 0);
  EXPECT_FALSE(h.FindAny("Canvas/Glow")->ActiveInHierarchy());
  EXPECT_FALSE(h.Find("Canvas/Face")->GetComponent<CanvasGroup>()->blocksRaycasts) << "disarmed after the drag";

  ASSERT_TRUE(h.Press("Canvas/fendi"));
  h.DragTo("Canvas/Face", 8);
  // These checks come before the release: the effect belongs to reaching the face during the drag,
  // not to letting go over it.
  EXPECT_EQ(Audio::Silent()->PlayCount("shua"), 2);
  EXPECT_EQ(Audio::Silent()->PlayCount("小成功"), 1);
  EXPECT_TRUE(h.FindAny("Canvas/Glow")->ActiveInHierarchy());
  EXPECT_TRUE(h.Logs().Contains("fangguang"));
  h.Release();
}

TEST(StoryLevel6Tools, APressBouncesTheToolAndTheNextOneFirstLiftsIt) {
  PlayHarness h;
  ASSERT_TRUE(h.LoadSceneText("S", Lv6Scene())) << h.Logs().Dump();
  h.Frame();
  Transform* t = h.Find("Canvas/fendi")->GetTransform();
  // The scene places the tool at y -200 and moveY_num is 30, so the rest height is -230 and the
  // bounce ends at -240.
  const float rest = -200 - 30;
  // The heights passed over the next seconds: lowest, highest, and the turns between them.
  struct Path {
    // Start values beyond any real height, so the first frame replaces both.
    float low = 1e9f, high = -1e9f;
    int turns = 0;
  };
  auto follow = [&](double seconds) {
    Path p;
    float last = t->LocalPosition().y;
    int dir = 0;
    // Counts time in frames of a sixtieth of a second, so 1.5 seconds is about 90 frames.
    for (double at = 0; at < seconds; at += 1.0 / 60) {
      h.Frame();
      float y = t->LocalPosition().y;
      p.low = std::min(p.low, y);
      p.high = std::max(p.high, y);
      // Changes under 0.0001 count as standing still, so rounding noise does not add turns.
      int d = y > last + 1e-4f ? 1 : (y < last - 1e-4f ? -1 : 0);
      // The direction is compared before it is updated, and a pause leaves it as it was. Going
      // down, stopping and going down again is therefore no turn.
      if (d != 0 && dir != 0 && d != dir) ++p.turns;
      if (d != 0) dir = d;
      last = y;
    }
    return p;
  };
  ASSERT_TRUE(h.Press("Canvas/fendi"));
  h.Release();
  Path first = follow(1.5);
  EXPECT_NEAR(first.low, rest - 10, 0.01);
  EXPECT_EQ(first.turns, 2);  // down to r (from -200), down 10, up, down
  EXPECT_NEAR(t->LocalPosition().y, rest - 10, 0.01) << "ends 10 below the rest height";
  ASSERT_TRUE(h.Press("Canvas/fendi"));
  h.Release();
  Path second = follow(1.5);
  EXPECT_NEAR(second.high, rest, 0.01) << "first lifted back to the rest height";
  // The second press starts at -240: up to -230, down to -240, up and down again, which makes
  // three turns. The first began above the rest height and so had one fewer.
  EXPECT_EQ(second.turns, 3);
  EXPECT_NEAR(t->LocalPosition().y, rest - 10, 0.01);
  EXPECT_TRUE(h.Logs().Contains("PointerDown"));
}

// Level 1's letter and the carrier pigeon.
std::string PigeonScene() {
  // Only Catch takes the pointer, as the pigeon's own image ignores rays. Landing and Catch are
  // children of the pigeon and move with it. The level's go starts null, the state in which a tap
  // is expected to do nothing.
  return CameraCanvasScene(R"(
    {"name": "Level", "rect": {}, "components": [{"LV1": {"go": null, "xinge": {"ref": 30}, "xiaoshoumove": {"ref": 40},
       "xiayiguan": {"ref": 41}}}]},
    {"id": 30, "name": "Pigeon", "rect": {"position": [350, 100], "size": [200, 150]}, "components": [{"Image": {"raycastTarget": false}}],
     "children": [{"name": "Landing", "rect": {"position": [0, -20], "size": [10, 10]}},
                  {"name": "Catch", "rect": {"size": [220, 180]}, "components": [{"DropImage": {"moveY_num": 0}}]}]},
    {"name": "Letter", "rect": {"position": [-350, -100], "size": [160, 110]},
     "components": [{"Image": {"sprite": "Art/panel"}}, {"DragImage": {}}]},
    {"id": 40, "name": "Hand", "rect": {"size": [50, 50]}, "components": [{"Image": {"raycastTarget": false}}]},
    {"id": 41, "name": "Next", "active": false, "rect": {"position": [500, -300], "size": [100, 100]}})");
}

class PigeonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.LoadSceneText("S", PigeonScene())) << h.Logs().Dump();
    h.Frame();
    Audio::Silent()->ClearEvents();
  }
  PlayHarness h;
};

// Three seconds are enough for the whole flight to play out, so a wrongly started one would show
// up in the sound or the Next button.
TEST_F(PigeonTest, ATapOnThePigeonBeforeAnyDragDoesNothing) {
  ASSERT_TRUE(h.Tap("Canvas/Pigeon/Catch"));
  h.Seconds(3);
  EXPECT_EQ(Audio::Silent()->PlayCount("小成功"), 0);
  EXPECT_TRUE(h.Find("Canvas/Pigeon/Catch")->GetComponent<Image>()->Enabled());
  EXPECT_FALSE(h.FindAny("Canvas/Next")->ActiveInHierarchy());
}

TEST_F(PigeonTest, TheLetterFliesToThePigeonWhichHopsAndFliesOffWithIt) {
  Transform* letter = h.Find("Canvas/Letter")->GetTransform();
  Transform* pigeon = h.Find("Canvas/Pigeon")->GetTransform();
  const Vec3 home = letter->Position();
  // Read before anything moves: Landing is a child of the pigeon, so its position changes once the
  // hops begin.
  const Vec3 landing = h.Find("Canvas/Pigeon/Landing")->GetTransform()->Position();
  ASSERT_TRUE(h.Press("Canvas/Letter"));
  h.DragTo("Canvas/Pigeon/Catch", 10);
  // Reaching the pigeon is enough: the success sound, the hidden hand and the disabled drag are
  // all checked before the finger lifts.
  EXPECT_EQ(Audio::Silent()->PlayCount("小成功"), 1);
  EXPECT_FALSE(h.FindAny("Canvas/Hand")->ActiveSelf());
  EXPECT_FALSE(h.Find("Canvas/Letter")->GetComponent<DragImage>()->Enabled());
  h.Release();
  h.Frame();
  EXPECT_GT((letter->Position() - home).Length(), 0.1f) << "the disabled drag does not put the letter back";
  ASSERT_TRUE(h.FramesUntil([&] { return std::fabs(letter->Position().x - landing.x) < 0.001f; }, 0.25));
  EXPECT_EQ(Audio::Silent()->PlayCount("开心女1 (2)"), 1);
  // Four hops of 20 over 1.2 s, back on the rest height, then off to the right.
  const float rest = 100;
  float high = rest;
  int ups = 0;
  float last = pigeon->LocalPosition().y;
  bool rising = false;
  // 72 frames of a sixtieth of a second are the 1.2 s of hopping. The moves go up, down, up, down
  // at 0.3 s each, so the pigeon rises twice.
  for (int f = 0; f < 72; ++f) {
    h.Frame();
    float y = pigeon->LocalPosition().y;
    high = std::max(high, y);
    // The rising flag makes a rise that lasts many frames count once; it is cleared as soon as the
    // height drops.
    if (y > last + 1e-4f && !rising) ++ups, rising = true;
    if (y < last - 1e-4f) rising = false;
    last = y;
  }
  EXPECT_NEAR(high, rest + 20, 0.01);
  EXPECT_EQ(ups, 2);
  EXPECT_NEAR(pigeon->LocalPosition().y, rest, 0.01);
  EXPECT_FALSE(h.FindAny("Canvas/Next")->ActiveInHierarchy());
  h.Seconds(1.05);
  // At 0.01 world units to a canvas unit, 8 is 800 canvas units, past the half width of 667 and so
  // out of view. The letter has to end at the same x, carried along.
  EXPECT_NEAR(pigeon->Position().x, 8, 0.01);
  EXPECT_NEAR(letter->Position().x, 8, 0.01);
  EXPECT_TRUE(h.FindAny("Canvas/Next")->ActiveInHierarchy());
  EXPECT_FALSE(h.Find("Canvas/Pigeon/Catch")->GetComponent<Image>()->raycastTarget) << "reacts once";
}

TEST_F(PigeonTest, ATapOnThePigeonAfterALetterDragThatEndedElsewhereSendsTheLetter) {
  ASSERT_TRUE(h.Press("Canvas/Letter"));
  // Ends away from the pigeon, so nothing is sent yet, but the drag has now taken place and the
  // tap below is no longer ignored.
  h.DragTo(Vec2{600, 650}, 6);
  h.Release();
  h.Frame();
  EXPECT_EQ(Audio::Silent()->PlayCount("小成功"), 0);
  ASSERT_TRUE(h.Tap("Canvas/Pigeon/Catch"));
  h.Seconds(3);
  EXPECT_EQ(Audio::Silent()->PlayCount("小成功"), 1);
  EXPECT_TRUE(h.FindAny("Canvas/Next")->ActiveInHierarchy());
}

}  // namespace

namespace {

// A crown whose bar has no image, and a level without a crown: the level still goes on.
TEST(StoryCrown, TheActionRunsWithoutABarAndWithoutACrown) {
  PlayHarness h;
  ASSERT_TRUE(h.LoadSceneText("S", CameraCanvasScene(R"(
    {"name": "Stars", "rect": {}, "components": [{"MarkDisplayEffect": {}}]},
    {"name": "Crown", "rect": {}, "components": [{"HuangGuanJinDu": {}}], "children": [{"name": "2", "rect": {}}]})")));
  h.Frame();
  int done = 0;
  // The action holds a reference to done, so done must outlive the 3.5 seconds stepped below. The
  // crown has a child 2 with nothing under it, which leads to the logged message but must not keep
  // the action from running.
  LV1::ShowJinDu([&] { ++done; });
  h.Seconds(3.5);
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(h.Logs().Contains("no image at 2/24"));

  ASSERT_TRUE(h.LoadSceneText("T", CameraCanvasScene(R"({"name": "Empty", "rect": {}})")));
  h.Frame();
  // No frame is stepped between this call and the check, so without a crown the action has to run
  // inside the call itself. The count carries on from the first scene, hence 2.
  LV1::ShowJinDu([&] { ++done; });
  EXPECT_EQ(done, 2) << "at once";
}

}  // namespace
