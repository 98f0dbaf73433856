// The level button pack: layouts per direction and slot, the mask, the edition's "more" rule, the
// cancel button with the photo panel, and the ways to the opening and the map.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudio.h"
#include "engine/host/desktop/PlayHarness.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/CanvasGroup.h"
#include "src/dressup/ScreenShotManager.h"
#include "src/scenes/ButtonPackage.h"
#include "src/scenes/MySceneLoader.h"
#include "tests/support/CameraCanvasScene.h"

using namespace engine;  // NOLINT(google-build-using-namespace)

namespace {

// Builds one button with two layouts. displayInfo1 is the closed one, at slot 0 and visible only
// if asked for; displayInfo2 is the open one, at the given slot and visible. The id is what the
// pack's references point to. Names go into the JSON unescaped, so they must not contain quotes.
std::string Item(int id, const std::string& name, const std::string& dir, int index, bool shownWhenClosed = false) {
  return R"({"id": )" + std::to_string(id) + R"(, "name": ")" + name + R"(", "rect": {"size": [120, 120]},
     "components": [{"Image": {}}, {"Button": {}}, {"ButtonItem": {"displayInfo1": {"direction": ")" + dir +
         R"(", "index": 0, "isDisplay": )" + (shownWhenClosed ? "true" : "false") + R"(}, "displayInfo2": {"direction": ")" +
         dir + R"(", "index": )" + std::to_string(index) + R"(, "isDisplay": true}}}]})";
}

// A pack at the top right: settings (shown when closed), opening, map, like and more.
std::string PackScene() {
  // Setting, Cancel, Start and Map are wired to the pack by id, while Like and More are merely its
  // children and still take part in the layouts. The direction string "horizonta" has to keep this
  // spelling, as it is the value that lays buttons out along x in these tests.
  std::string pack = R"({"name": "Pack", "rect": {"position": [500, 250], "size": [120, 120]},
     "components": [{"ButtonPackage": {"settingBtn": {"ref": 10}, "cancelBtn": {"ref": 11}, "startBtn": {"ref": 12},
        "mapBtn": {"ref": 13}, "finEvent": []}}, {"SceneChangeCtrl": {}}],
     "children": [)" + Item(10, "Setting", "vertical", 0, true) + "," + Item(11, "Cancel", "vertical", 0) + "," +
                     Item(12, "Start", "vertical", 1) + "," + Item(13, "Map", "vertical", 2) + "," +
                     Item(14, "Like", "horizonta", 1) + "," + Item(15, "More", "horizonta", 2) + "]}";
  // The object names make up the path by which the cancel test finds the ScreenShotManager, so
  // they must match it exactly.
  std::string photo = R"({"name": "Canvas_public_相机", "rect": {}, "components": [{"Canvas": {"renderMode": "Camera",
        "worldCamera": {"ref": 1}, "sortingOrder": 20}}, {"CanvasScaler": {}}, {"PointerReceiver": {}}],
     "children": [{"name": "View", "rect": {}, "children": [{"name": "ScreenShotPackage横屏", "rect": {},
        "components": [{"CanvasGroup": {}}, {"ViewDisplay": {}}, {"ScreenShotManager": {}}]}]}]})";
  return CameraCanvasScene(pack, photo);
}

class ButtonPackTest : public ::testing::Test {
 protected:
  // Called by each test rather than from SetUp, because the edition test has to load another scene
  // before this one.
  void Load(const std::string& scene) {
    // The buttons that leave the level load scenes by name, so the build list has to be there
    // before they are tapped.
    ASSERT_TRUE(Scenes::LoadBuildList());
    ASSERT_TRUE(h.LoadSceneText("LV1", scene)) << h.Logs().Dump();
    h.Frame();
    pack = ButtonPackage::Instance();
    ASSERT_TRUE(pack);
  }
  // Uses FindAny so that the button is found even while it is switched off.
  CanvasGroup* Group(const std::string& name) { return h.FindAny("Canvas/Pack/" + name)->GetComponent<CanvasGroup>(); }
  Vec3 Local(const std::string& name) { return h.FindAny("Canvas/Pack/" + name)->GetTransform()->LocalPosition(); }
  PlayHarness h;
  ButtonPackage* pack = nullptr;
};

// Slots lie 200 units apart, vertical ones downwards and horizontal ones to the right: Map at
// index 2 opens to y = -400 and More at index 2 to x = 400. Setting and Cancel both have index 0
// and share the origin.
TEST_F(ButtonPackTest, EachButtonTakesItsSlotOpacityAndTouchPerLayout) {
  Load(PackScene());
  struct Case {
    const char* name;
    Vec3 open;
  };
  const Case cases[] = {{"Setting", {0, 0, 0}}, {"Cancel", {0, 0, 0}}, {"Start", {0, -200, 0}},
                        {"Map", {0, -400, 0}},  {"Like", {200, 0, 0}},  {"More", {400, 0, 0}}};
  // Closed at once when made: everything at the origin, only the settings button shown.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Local(c.name), Vec3(0, 0, 0));
    const bool shown = std::string(c.name) == "Setting";
    EXPECT_EQ(Group(c.name)->Alpha(), shown ? 1 : 0);
    // All six buttons lie on the same spot when closed, so a hidden one that still took touches
    // could swallow the tap meant for Setting.
    EXPECT_EQ(Group(c.name)->blocksRaycasts, shown);
  }
  ASSERT_TRUE(h.Tap("Canvas/Pack/Setting"));
  EXPECT_TRUE(pack->isOpen);
  EXPECT_EQ(Group("Map")->Alpha(), 1) << "shown at once on the way out";
  h.Seconds(0.2);
  EXPECT_GT(h.FindAny("Canvas/Pack/Map")->GetTransform()->LocalEulerAngles().z, 1) << "turning on the way";
  // 0.55 s after the tap, when the buttons have stopped both moving and turning.
  h.Seconds(0.35);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR((Local(c.name) - c.open).Length(), 0, 0.01);
    EXPECT_NEAR(h.FindAny(std::string("Canvas/Pack/") + c.name)->GetTransform()->LocalEulerAngles().z, 0, 0.01);
    EXPECT_EQ(Group(c.name)->Alpha(), 1);
    EXPECT_TRUE(Group(c.name)->blocksRaycasts);
  }
  // Cancel covers Setting in the shared slot because it is the later sibling, so it is the one
  // that gets the tap.
  ASSERT_TRUE(h.Tap("Canvas/Pack/Cancel"));
  EXPECT_FALSE(pack->isOpen);
  h.Seconds(0.2);
  EXPECT_EQ(Group("Map")->Alpha(), 1) << "hidden only when back home";
  h.Seconds(0.35);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(Local(c.name).Length(), 0, 0.01);
    const bool shown = std::string(c.name) == "Setting";
    EXPECT_EQ(Group(c.name)->Alpha(), shown ? 1 : 0);
    EXPECT_EQ(Group(c.name)->blocksRaycasts, shown);
  }
}

// Calls the layout methods directly: DisplayType1 opens the pack and DisplayType2 closes it.
TEST_F(ButtonPackTest, OneMaskBehindEverythingThatATapReleases) {
  Load(PackScene());
  pack->DisplayType1();
  h.Seconds(0.1);
  pack->DisplayType1();  // again mid-way: the second layout replaces the first
  h.Seconds(0.5);
  EXPECT_NEAR(Local("Map").y, -400, 0.01);
  Transform* canvas = h.Find("Canvas")->GetTransform();
  int masks = 0;
  // The comparison adds 1 for each child with the mask's name, so a second mask would raise the
  // sum to 2.
  for (int i = 0; i < canvas->ChildCount(); ++i) masks += canvas->GetChild(i)->Name() == ButtonPackage::kMaskName;
  EXPECT_EQ(masks, 1);
  // The first child lies behind its siblings, so the mask catches just the taps that miss the
  // buttons.
  EXPECT_EQ(canvas->GetChild(0)->Name(), ButtonPackage::kMaskName);
  SceneObject* mask = pack->mask.Get();
  // The mask is invisible yet still catches taps: opacity and blocksRaycasts are set
  // independently.
  EXPECT_EQ(mask->GetComponent<CanvasGroup>()->Alpha(), 0);
  EXPECT_TRUE(mask->GetComponent<CanvasGroup>()->blocksRaycasts);
  // The cancel button leaves the mask catching; a tap on it closes again and releases it.
  pack->DisplayType2();
  h.Seconds(0.5);
  EXPECT_TRUE(mask->GetComponent<CanvasGroup>()->blocksRaycasts);
  // A point far from the pack at the top right, so the tap falls on the mask.
  h.Tap(Vec2{100, 100});
  h.Frame();
  EXPECT_FALSE(mask->GetComponent<CanvasGroup>()->blocksRaycasts);
  pack->DisplayType1();
  masks = 0;
  for (int i = 0; i < canvas->ChildCount(); ++i) masks += canvas->GetChild(i)->Name() == ButtonPackage::kMaskName;
  EXPECT_EQ(masks, 1) << "made once per scene";
  // The pointer was taken after the first opening, so this also shows that the same mask is used
  // again rather than replaced.
  EXPECT_TRUE(mask->GetComponent<CanvasGroup>()->blocksRaycasts);
}

// More is hidden just for the combination of Vivo and no aggregated ads. Vivo with the flag set
// shows it, and so does Oppo without the flag. Like stays active in all three cases, so the rule
// touches one button and not the whole row.
TEST_F(ButtonPackTest, VivoWithoutAggregatedAdsHidesMoreWhateverItsCase) {
  struct Case {
    const char* edition;
    bool juHe;
    bool moreShown;
  };
  for (const Case& c : {Case{"Vivo", false, false}, Case{"Vivo", true, true}, Case{"Oppo", false, true}}) {
    SCOPED_TRACE(std::string(c.edition) + (c.juHe ? " juhe" : ""));
    h.Restart();
    // PackScene has no MyADManager of its own, so the edition must carry over from this earlier
    // scene into the next. The restart before it clears the manager of the previous case.
    ASSERT_TRUE(h.LoadSceneText("Start", std::string(R"({"objects": [{"name": "MyADManager", "components": [{"MyADManager": {"aDType": ")") +
                                             c.edition + R"(", "isVivoJuHe": )" + (c.juHe ? "true" : "false") + "}}]}]}"));
    h.Frame();
    Load(PackScene());
    EXPECT_EQ(h.FindAny("Canvas/Pack/More")->ActiveSelf(), c.moreShown);
    EXPECT_TRUE(h.FindAny("Canvas/Pack/Like")->ActiveSelf());
  }
}

// The first round of opening and closing runs without a photo panel and must raise neither event.
// The second runs while the panel shows, and each event must come exactly once.
TEST_F(ButtonPackTest, CancelClosesPhotoModeOnlyWhileThePanelShows) {
  Load(PackScene());
  int finished = 0, photoClosed = 0;
  pack->finEvent.AddListener([&] { ++finished; });
  auto* photo = h.FindAny("Canvas_public_相机/View/ScreenShotPackage横屏")->GetComponent<ScreenShotManager>();
  photo->FinishEvent.AddListener([&] { ++photoClosed; });
  pack->DisplayType1();
  h.Seconds(0.5);
  pack->DisplayType2();
  h.Seconds(0.5);
  EXPECT_EQ(finished, 0) << "no photo panel showing: the level does not move on";
  EXPECT_EQ(photoClosed, 0);
  photo->Show();
  // Gives the panel time to finish appearing, since the cancel button acts on it only while it
  // shows.
  h.Seconds(1);
  pack->DisplayType1();
  h.Seconds(0.5);
  pack->DisplayType2();
  // No time is stepped after DisplayType2, so both events must be raised within that call and not
  // at the end of the closing animation.
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(photoClosed, 1);
}

struct WayCase {
  // Serves both as the name of the pack's child to tap and as the name of the generated test.
  const char* button;
  const char* scene;
};

// ButtonPackTest already derives from testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test base.
class ButtonPackWays : public ButtonPackTest, public ::testing::WithParamInterface<WayCase> {};

TEST_P(ButtonPackWays, LeadsThroughTheSceneChangeOnThePack) {
  Load(PackScene());
  ASSERT_TRUE(h.Tap("Canvas/Pack/Setting"));
  // Waits until the buttons have reached their slots, so that each can be tapped clear of the
  // others.
  h.Seconds(0.5);
  ASSERT_TRUE(h.Tap(std::string("Canvas/Pack/") + GetParam().button));
  ASSERT_TRUE(h.FramesUntil([&] { return Scenes::ActiveSceneName() == GetParam().scene; }, 8)) << h.Logs().Dump();
}

// These are the same scenes that the scene-target cases expect from ToStart and ToMap on a
// SceneChangeCtrl.
INSTANTIATE_TEST_SUITE_P(Buttons, ButtonPackWays, ::testing::Values(WayCase{"Start", "KaiChang"}, WayCase{"Map", "DiTu"}),
                         [](const ::testing::TestParamInfo<WayCase>& i) { return std::string(i.param.button); });

}  // namespace
