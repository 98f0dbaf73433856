// Story level 3 on the shipped scene: the building puzzle played by a finger. Pieces pulled out of the
// palette onto the arm, put down on the ground, edited, thrown away; the sixth brings the next button,
// which saves the building under "Puzzle" and goes back to the story map.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudio.h"
#include "engine/host/desktop/LayoutCheck.h"
#include "engine/host/desktop/PlayHarness.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "src/core/Globe.h"
#include "src/core/presentation/effects/HuangGuanJinDu.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/interaction/turning/RotateBtn.h"
#include "src/interaction/triggers/TriggerActivation.h"
#include "src/scenes/story/ContactList.h"
#include "src/scenes/story/OperatingArmCtrl.h"
#include "src/scenes/story/PuzzleCtrl.h"
#include "src/scenes/story/PuzzleItem.h"
#include "src/scenes/story/PuzzleStartArea.h"
#include "src/scenes/story/TrashCan.h"
#include "tests/play/DressUpPlay.h"
#include "tests/play/PlaySupport.h"

namespace {

using namespace play;

int Heard(const std::string& sound) { return Audio::Silent()->PlayCount(sound); }

constexpr const char* kPalette = "Canvas/classBtn/Scroll View/Viewport/Content/";
// Screen points (pixels, lower-left origin) of the 1334 x 750 canvas.
constexpr Vec2 kSky{400, 560};      // above the ground, touching nothing
constexpr Vec2 kAside{250, 620};    // the arm's background, away from its controls
constexpr Vec2 kTrash{82, 95};

class BuildingTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(Scenes::LoadBuildList()); }
  void Start() {
    Globe::LV_Num() = 3;
    ASSERT_TRUE(h.LoadScene("LV3")) << h.Logs().Dump();
    h.Frame();
    ctrl = PuzzleCtrl::Instance.Get();
    ASSERT_TRUE(ctrl);
    arm = ctrl->operatingArmCtrl.Get();
    ASSERT_TRUE(arm);
  }
  // The pieces of the building, in child order (not the ones shrinking away).
  std::vector<PuzzleItem*> Pieces() {
    std::vector<PuzzleItem*> out;
    Transform* area = ctrl->factoryArea.Get();
    for (int i = 0; i < area->ChildCount(); ++i) {
      SceneObject* o = area->GetChild(i)->GetObject();
      if (auto* p = o->GetComponent<PuzzleItem>(); p && o->ActiveSelf() && !p->IsRemoved()) out.push_back(p);
    }
    return out;
  }
  int Objects(const std::string& name) {
    Transform* area = ctrl->factoryArea.Get();
    int n = 0;
    for (int i = 0; i < area->ChildCount(); ++i) n += area->GetChild(i)->Name() == name;
    return n;
  }
  PuzzleItem* Copy() { return arm->dragItem.Get(); }
  float Alpha(SceneObject* o) { return o->GetComponent<CanvasGroup>()->Alpha(); }
  // A finger pulls a piece out of its palette cell sideways and lets go at the point.
  void Pull(const std::string& key, Vec2 to) {
    SCOPED_TRACE(key);
    ASSERT_TRUE(h.Press(std::string(kPalette) + key));
    Vec2 from = h.ScreenPointOf(std::string(kPalette) + key);
    h.DragTo(from + Vec2{-60, 0}, 3);
    ASSERT_TRUE(arm->isActive) << "the swipe hands a new piece to the arm";
    h.DragTo(to, 8);
    h.Release();
    h.Frame();
  }
  // Pulled onto the ground at screen x and put down with a tap beside the arm.
  void Place(const std::string& key, float x) {
    Pull(key, {x, 150});
    ASSERT_TRUE(arm->isActive) << "a piece on the ground keeps the edit open";
    h.Seconds(0.3);
    h.Tap(kAside);
    h.Seconds(0.4);
  }
  PlayHarness h;
  PuzzleCtrl* ctrl = nullptr;
  OperatingArmCtrl* arm = nullptr;
};

TEST_F(BuildingTest, APieceLetGoInTheAirVanishesWithItsSparkleAndSound) {
  Start();
  ASSERT_TRUE(h.Press(std::string(kPalette) + "wuding"));
  h.DragTo(h.ScreenPointOf(std::string(kPalette) + "wuding") + Vec2{-60, 0}, 3);
  ASSERT_TRUE(arm->isActive);
  h.DragTo(kSky, 8);
  ASSERT_EQ(Pieces().size(), 0u) << "the piece itself is hidden while the arm holds its copy";
  ASSERT_TRUE(Copy());
  EXPECT_FALSE(Copy()->isFirm);
  EXPECT_NEAR(Alpha(Copy()->GetObject()), 0.4f, 1e-4) << "a loose copy shows faded";
  EXPECT_NEAR(Alpha(arm->scaleSlider->GetObject()), 0, 1e-4) << "no controls while it follows the finger";
  EXPECT_EQ(Heard("daojuchuxian"), 0);
  h.Release();
  h.Frame();
  EXPECT_EQ(Heard("daojuchuxian"), 1);
  EXPECT_EQ(Objects("Star(Clone)"), 1) << "the sparkle where the piece was";
  SceneObject* roof = h.FindAny("Canvas/factoryArea/wuding");
  ASSERT_TRUE(roof);
  EXPECT_FALSE(roof->GetComponent<Collider2D>()->Enabled()) << "a vanishing piece touches nothing";
  EXPECT_FALSE(arm->isActive);
  h.Seconds(1.1);
  EXPECT_EQ(Objects("wuding"), 0) << "gone after its shrink";
  EXPECT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Dump();
}

TEST_F(BuildingTest, PiecesOnTheGroundStayAndTheSixthBringsTheNextButtonThatSavesAndFinishes) {
  Start();
  SceneObject* next = ctrl->nextBtn.Get();
  auto* nextShown = next->GetComponent<ViewItemDisplay>();
  // The first cells of the palette, in view without scrolling.
  const char* keys[] = {"qiang", "men", "chuang", "qiang", "men"};
  float x = 230;
  for (const char* key : keys) {
    const int sparkles = Heard("小成功");
    Place(key, x);
    x += 80;
    ASSERT_EQ(Pieces().size(), static_cast<size_t>((x - 230) / 80)) << key;
    EXPECT_EQ(Heard("小成功"), sparkles + 1) << key << ": put down";
  }
  ASSERT_EQ(Pieces().size(), 5u);
  for (PuzzleItem* p : Pieces()) {
    EXPECT_TRUE(p->isFirm) << p->key;
    EXPECT_NEAR(Alpha(p->GetObject()), 1, 1e-4) << p->key;
  }
  EXPECT_FALSE(ctrl->nextBtnIsShow) << "five pieces are not enough";
  EXPECT_FALSE(nextShown->isShowing());

  // A loose sixth does not count, even while it shrinks away.
  Pull("chuang", kSky);
  EXPECT_FALSE(ctrl->nextBtnIsShow);
  h.Seconds(1.1);
  // The sixth on the ground, stood on the wall.
  Place("wuding", 230);
  ASSERT_EQ(Pieces().size(), 6u);
  EXPECT_TRUE(ctrl->nextBtnIsShow);
  h.Seconds(0.5);
  EXPECT_TRUE(nextShown->isShowing());
  h.SaveFrame(std::filesystem::temp_directory_path().string() + "/playbox-lv3.png");

  // Finish: the building saved at once, effect 0 and "ok", level 4 due, the map a second later.
  Audio::Silent()->ClearEvents();
  ASSERT_TRUE(h.Tap("Canvas/nextBtn"));
  EXPECT_TRUE(h.FindAny("Canvas/BigSuccess1(Clone)")) << "effect 0 of the story list";
  EXPECT_EQ(Heard("ok"), 1);
  EXPECT_EQ(Globe::LV_Num(), 4);
  const std::string saved = KeyValueStore::GetString("Puzzle");
  EXPECT_EQ(std::count(saved.begin(), saved.end(), '|'), 6);
  EXPECT_EQ(saved.rfind(R"({"key":"qiang","position":{"x":)", 0), 0u) << saved;
  EXPECT_EQ(saved.back(), '|');
  h.Seconds(0.9);
  EXPECT_EQ(Scenes::ActiveSceneName(), "LV3");
  EXPECT_FALSE(HuangGuanJinDu::instance()) << "nothing in the level fills a crown, so none waits empty";
  ASSERT_TRUE(FramesUntil(h, [&] { return Scenes::ActiveSceneName() == "DiTu" && !Loading(); }, 8));
  EXPECT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Dump();

  // Back in the level the same building stands, and saving it again writes the same text.
  Start();
  ASSERT_EQ(Pieces().size(), 6u);
  ctrl->Save();
  EXPECT_EQ(KeyValueStore::GetString("Puzzle"), saved);
}

TEST_F(BuildingTest, TheStoredBuildingRoundTripsAndABadRecordIsSkippedAlone) {
  const std::string a = R"({"key":"qiang","position":{"x":-40.5,"y":-3.0,"z":0.0},"angle":{"x":0.0,"y":0.0,"z":30.0},"scale":{"x":1.49,"y":1.49,"z":1.0}})";
  const std::string b = R"({"key":"wuding","position":{"x":-40.5,"y":80.0,"z":0.0},"angle":{"x":0.0,"y":0.0,"z":0.0},"scale":{"x":1.0,"y":1.0,"z":1.0}})";
  const std::string c = R"({"key":"men","position":{"x":120.0,"y":10.0,"z":0.0},"angle":{"x":0.0,"y":0.0,"z":330.0},"scale":{"x":0.8,"y":0.8,"z":1.0}})";
  struct Case {
    const char* name;
    std::string stored;
    std::string after;  // what saving the loaded building stores
    int warnings;
  };
  const Case cases[] = {
      {"whole", a + "|" + b + "|" + c + "|", a + "|" + b + "|" + c + "|", 0},
      {"garbage in the middle", a + "|{\"key\":|" + c + "|", a + "|" + c + "|", 1},
      {"missing template in the middle", a + "|" + R"({"key":"nosuch","position":{"x":0,"y":0,"z":0},"angle":{"x":0,"y":0,"z":0},"scale":{"x":1,"y":1,"z":1}})" + "|" + c + "|", a + "|" + c + "|", 1},
      {"key out of the folder", R"({"key":"../Particle/Star","position":{"x":0,"y":0,"z":0},"angle":{"x":0,"y":0,"z":0},"scale":{"x":1,"y":1,"z":1}})" "|" + c + "|", c + "|", 1},
      {"empty", "", "", 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    KeyValueStore::SetString("Puzzle", k.stored);
    Start();
    const int skipped = h.Logs().Count("skipped");
    EXPECT_EQ(skipped > 0, k.warnings > 0) << h.Logs().Dump();
    ctrl->Save();
    EXPECT_EQ(KeyValueStore::GetString("Puzzle"), k.after);
    h.Logs().Clear();
  }
}

TEST_F(BuildingTest, WithoutASaveKeyTheStoreIsLeftAloneAndFixedPiecesCannotBePickedUp) {
  KeyValueStore::SetString("Puzzle", "untouched");
  Start();
  ASSERT_EQ(Pieces().size(), 0u) << "the text does not read as pieces";
  ctrl->saveKey = "";
  ctrl->Save();
  EXPECT_EQ(KeyValueStore::GetString("Puzzle"), "untouched");
  EXPECT_FALSE(ctrl->Load());

  // Another key only switches saving on: the store key stays "Puzzle".
  ctrl->saveKey = "Other";
  KeyValueStore::SetString("Puzzle", R"({"key":"qiang","position":{"x":0,"y":0,"z":0},"angle":{"x":0,"y":0,"z":0},"scale":{"x":1,"y":1,"z":1}}|)");
  ctrl->PuzzleItemEditor = false;
  EXPECT_TRUE(ctrl->Load());
  h.Frame();
  SceneObject* wall = h.FindAny("Canvas/factoryArea/qiang");
  ASSERT_TRUE(wall);
  EXPECT_FALSE(wall->GetComponent<PuzzleItem>());
  EXPECT_FALSE(wall->GetComponent<Collider2D>());
  EXPECT_FALSE(wall->GetComponent<TriggerActivation>());
  h.Tap("Canvas/factoryArea/qiang");
  EXPECT_FALSE(arm->isActive) << "a fixed picture is not handed to the arm";
  EXPECT_FALSE(KeyValueStore::HasKey("Other"));
}

TEST_F(BuildingTest, TwoScaleStepsFromTheMiddleGiveOnePointFourNineAndTheKnobSetsTheTurn) {
  Start();
  Pull("qiang", {300, 150});
  ASSERT_TRUE(arm->isActive);
  h.Seconds(0.3);
  EXPECT_NEAR(arm->scaleSlider->Value(), 0.5f, 1e-5);
  EXPECT_NEAR(Alpha(arm->scaleSlider->GetObject()), 1, 1e-4) << "the controls fade in once the piece is let go";
  EXPECT_NEAR(Alpha(arm->rotateBtn->GetObject()), 1, 1e-4);
  const int boings = Heard("doudou");
  ASSERT_TRUE(h.Tap("Canvas/OperatingArm/hand/scaleSlider/scaleAddBtn"));
  ASSERT_TRUE(h.Tap("Canvas/OperatingArm/hand/scaleSlider/scaleAddBtn"));
  EXPECT_EQ(Heard("doudou"), boings + 2);
  EXPECT_NEAR(Copy()->scaleValue, 0.7f, 1e-5);
  EXPECT_NEAR(Copy()->GetTransform()->LocalScale().x, 1.49f, 1e-4);
  EXPECT_NEAR(Copy()->GetTransform()->LocalScale().y, 1.49f, 1e-4);
  // The turn buttons add to the turn; the knob then sets it outright.
  ASSERT_TRUE(h.Tap("Canvas/OperatingArm/hand/scaleSlider/rotateLeftBtn"));
  ASSERT_TRUE(h.Tap("Canvas/OperatingArm/hand/scaleSlider/rotateLeftBtn"));
  EXPECT_NEAR(arm->content->LocalEulerAngles().z, 60, 1e-3);
  // The knob dragged round to the left of the piece: a quarter turn, whatever the buttons did.
  const Vec2 centre = h.ScreenPointOf("Canvas/OperatingArm/hand");
  ASSERT_TRUE(h.Press("Canvas/OperatingArm/hand/rotateBtn"));
  h.DragTo(centre + Vec2{-150, -40}, 4);
  h.DragTo(centre + Vec2{-150, 0}, 2);
  h.Release();
  EXPECT_NEAR(arm->content->LocalEulerAngles().z, 270, 2) << "a quarter turn to the left side";
  arm->RotateChange(-20);
  EXPECT_NEAR(arm->content->LocalEulerAngles().z, 340, 1e-3);
  h.Tap(kAside);
  h.Seconds(0.4);
  ASSERT_EQ(Pieces().size(), 1u);
  PuzzleItem* wall = Pieces()[0];
  EXPECT_NEAR(wall->GetTransform()->LocalScale().x, 1.49f, 1e-4);
  EXPECT_NEAR(wall->scaleValue, 0.7f, 1e-5);
  EXPECT_NEAR(wall->GetTransform()->EulerAngles().z, 340, 1e-2);
  EXPECT_TRUE(wall->GetObject()->ActiveSelf());

  // Picked up again: it starts from its own turn, not the last edit's.
  h.Press(h.ScreenPointOf("Canvas/factoryArea/qiang"));
  h.Release();
  h.Seconds(0.3);
  ASSERT_TRUE(arm->isActive);
  EXPECT_NEAR(Copy()->GetTransform()->EulerAngles().z, 340, 1e-2);
  h.Tap(kAside);
  h.Frame();
  EXPECT_NEAR(Pieces()[0]->GetTransform()->EulerAngles().z, 340, 1e-2);
}

TEST_F(BuildingTest, APieceLeftOnTheArmIsCarriedOnByItsHandAndPutDownWhereItIsLeft) {
  Start();
  Pull("qiang", {300, 150});
  ASSERT_TRUE(arm->isActive);
  h.Seconds(0.3);
  const Vec3 was = Copy()->GetTransform()->Position();
  // Pressed on the piece, the hand carries it along the ground; the controls hide meanwhile.
  const int clicks = Heard("click_btn");
  h.Press(h.ScreenPointOf("Canvas/OperatingArm/hand") + Vec2{0, -20});
  EXPECT_EQ(Heard("click_btn"), clicks + 1);
  h.DragTo(h.ScreenPointOf("Canvas/OperatingArm/hand") + Vec2{150, -20}, 10);
  h.Seconds(0.3);
  EXPECT_NEAR(Alpha(arm->scaleSlider->GetObject()), 0, 1e-4);
  h.Release();
  h.Seconds(0.3);
  ASSERT_TRUE(arm->isActive) << "still on the ground: the edit stays open";
  EXPECT_NEAR(Alpha(arm->scaleSlider->GetObject()), 1, 1e-4);
  EXPECT_FALSE(h.FindAny("Canvas/factoryArea/qiang")->ActiveSelf()) << "the piece waits hidden";
  h.Tap(kAside);
  h.Seconds(0.4);
  ASSERT_EQ(Pieces().size(), 1u);
  const Vec3 now = Pieces()[0]->GetTransform()->Position();
  EXPECT_GT(now.x - was.x, 1.0f) << "about 150 canvas units to the right";
  EXPECT_NEAR(now.y, was.y, 1e-3);
}

// On a 4:3 screen, and on a phone held upright (the game letterboxed in a 4:3 band), a finger builds
// as on a wide one: six pieces pulled out of the palette, each let go where it touches the ground,
// near its ends too, and put down with a tap beside; the next button then shows and leads on.
TEST_F(BuildingTest, OnANarrowScreenPiecesPulledOntoTheGroundStayAndTheNextButtonLeadsOn) {
  for (auto [width, height] : {std::pair{1024, 768}, std::pair{750, 1334}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    h.Restart();
    KeyValueStore::DeleteAll();
    Screen::SetLandscapeOnly(true);
    h.SetScreenSize(width, height);
    ASSERT_TRUE(Scenes::LoadBuildList());
    Start();
    // The ground's top, where a piece let go touches it, from near its left end to near its right.
    const Rect ground = OnScreen(h.FindAny("Canvas/PuzzleCtrl/Ground"));
    const float top = ground.y + ground.height;
    const Vec2 aside{ground.x + 20, static_cast<float>(Screen::Height()) * 0.75f};
    const char* keys[] = {"qiang", "men", "chuang", "qiang", "men", "wuding"};
    for (int k = 0; k < 6; ++k) {
      SCOPED_TRACE(keys[k]);
      const float x = ground.x + 40 + (ground.width - 80) * static_cast<float>(k) / 5;
      Pull(keys[k], {x, top + 5});
      ASSERT_TRUE(arm->isActive) << "let go at (" << x << ", " << top + 5 << "), the piece stays on the ground";
      h.Seconds(0.3);
      h.Tap(aside);
      h.Seconds(0.4);
      ASSERT_EQ(Pieces().size(), static_cast<size_t>(k + 1));
    }
    h.Seconds(0.5);
    std::string why;
    ASSERT_TRUE(IsSeen(h.FindAny("Canvas/nextBtn"), why)) << why;
    ASSERT_TRUE(h.Tap("Canvas/nextBtn"));
    EXPECT_EQ(Globe::LV_Num(), 4);
    const std::string saved = KeyValueStore::GetString("Puzzle");
    EXPECT_EQ(std::count(saved.begin(), saved.end(), '|'), 6) << saved;
    ASSERT_TRUE(FramesUntil(h, [&] { return Scenes::ActiveSceneName() == "DiTu" && !Loading(); }, 8));
  }
}

// The test keys work on the arm's copy only, one step a frame while held.
TEST_F(BuildingTest, TestKeysSizeAndTurnOnlyTheCopyOnTheArm) {
  Start();
  Pull("qiang", {300, 150});
  ASSERT_TRUE(arm->isActive);
  h.Seconds(0.3);
  Transform* copy = Copy()->GetTransform();
  const float sx = copy->LocalScale().x;
  h.KeyDown(KeyCode::W);
  h.KeyUp(KeyCode::W);
  EXPECT_NEAR(copy->LocalScale().x, sx + 0.1f, 1e-4);
  EXPECT_NEAR(copy->LocalScale().y, sx + 0.1f, 1e-4);
  h.KeyDown(KeyCode::A);
  h.KeyUp(KeyCode::A);
  EXPECT_NEAR(copy->LocalEulerAngles().z, 10, 1e-3);
  for (int i = 0; i < 30; ++i) h.KeyDown(KeyCode::S);
  h.KeyUp(KeyCode::S);
  EXPECT_NEAR(copy->LocalScale().x, 0.3f, 1e-4) << "no smaller than scaleMin";
  h.Tap(kAside);
  h.Seconds(0.4);
  ASSERT_EQ(Pieces().size(), 1u);
  const Vec3 placed = Pieces()[0]->GetTransform()->LocalScale();
  h.KeyDown(KeyCode::W);
  h.KeyUp(KeyCode::W);
  EXPECT_EQ(Pieces()[0]->GetTransform()->LocalScale().x, placed.x) << "a placed piece ignores the keys";
}

TEST_F(BuildingTest, TheTrashCanTakesTheCopyAndTheHiddenPieceAndNothingMoreAfterwards) {
  Start();
  Place("qiang", 300);
  Place("men", 420);
  ASSERT_EQ(Pieces().size(), 2u);
  // The door picked up again and carried onto the can.
  Vec2 door = h.ScreenPointOf("Canvas/factoryArea/men");
  h.Press(door);
  h.Frame();
  ASSERT_TRUE(arm->isActive);
  EXPECT_FALSE(h.FindAny("Canvas/factoryArea/men")->ActiveSelf()) << "hidden while its copy is edited";
  h.DragTo(kTrash, 10);
  const int gone = Heard("daojuchuxian");
  h.Release();
  h.Frame();
  EXPECT_EQ(Heard("daojuchuxian"), gone + 1) << "the copy shrinks away";
  h.Seconds(1.1);
  ASSERT_EQ(Pieces().size(), 1u);
  EXPECT_EQ(Pieces()[0]->key, "qiang");
  EXPECT_EQ(Objects("men"), 0) << "the hidden door is gone too";
  // Later releases anywhere take nothing more.
  h.Tap(kTrash);
  h.Tap(kSky);
  h.Seconds(1.1);
  EXPECT_EQ(Heard("daojuchuxian"), gone + 1);
  ASSERT_EQ(Pieces().size(), 1u);
  EXPECT_TRUE(ctrl->operatingArmCtrl->GetObject()->GetComponent<ViewItemDisplay>()->isShowing() == false);
}

TEST_F(BuildingTest, ThePaletteScrollsAgainOnceThePulledPieceIsDown) {
  Start();
  auto* scroll = h.FindAny("Canvas/classBtn/Scroll View")->GetComponent<ScrollRect>();
  UIRect* content = scroll->content.Get();
  // Pulled, held: the list stands still under the finger.
  ASSERT_TRUE(h.Press(std::string(kPalette) + "qiang"));
  h.DragTo(h.ScreenPointOf(std::string(kPalette) + "qiang") + Vec2{-60, 0}, 3);
  ASSERT_TRUE(arm->isActive);
  EXPECT_FALSE(scroll->Enabled());
  h.DragTo(kSky, 6);
  h.Release();
  h.Frame();
  EXPECT_TRUE(scroll->Enabled()) << "on again at the put-down";
  h.Seconds(0.4);
  // Thrown away straight from the palette: on again too.
  ASSERT_TRUE(h.Press(std::string(kPalette) + "men"));
  h.DragTo(h.ScreenPointOf(std::string(kPalette) + "men") + Vec2{-60, 0}, 3);
  ASSERT_TRUE(arm->isActive);
  EXPECT_FALSE(scroll->Enabled());
  h.DragTo(kTrash, 10);
  h.Release();
  h.Frame();
  EXPECT_TRUE(scroll->Enabled());
  h.Seconds(1.1);
  // Drags on the list's margin beside the cells scroll it up to the pieces further down.
  const float before = content->AnchoredPosition().y;
  for (int stroke = 0; stroke < 2; ++stroke) {
    h.Press(Vec2{1142, 100});
    h.DragTo(Vec2{1142, 560}, 10);
    h.Release();
    h.Seconds(0.8);
  }
  EXPECT_GT(content->AnchoredPosition().y, before + 600);
  EXPECT_FALSE(arm->isActive) << "scrolling pulls no piece";
  // The last cell can now be tapped: a firm piece lands in the middle of the building.
  h.Seconds(1);
  ASSERT_TRUE(h.Tap(std::string(kPalette) + "qizi"));
  EXPECT_EQ(Heard("小升级"), 1);
  h.Seconds(0.6);
  ASSERT_EQ(Pieces().size(), 1u);
  EXPECT_EQ(Pieces()[0]->key, "qizi");
  EXPECT_TRUE(Pieces()[0]->isFirm);
  EXPECT_NEAR(Pieces()[0]->GetTransform()->LocalPosition().x, 0, 1e-3);
}

TEST_F(BuildingTest, CheckAllItemKeepsOnlyWhatTheGroundReachesThroughContacts) {
  auto rec = [](const char* key, float x, float y) {
    return std::string(R"({"key":")") + key + R"(","position":{"x":)" + std::to_string(x) + R"(,"y":)" + std::to_string(y) +
           R"(,"z":0},"angle":{"x":0,"y":0,"z":0},"scale":{"x":1,"y":1,"z":1}})" + "|";
  };
  // A wall on the ground with a roof on it; a chimney and a flag touching only each other, up in the air.
  KeyValueStore::SetString("Puzzle", rec("qiang", -100, 0) + rec("wuding", -100, 80) + rec("yancong", 150, 300) + rec("qizi", 170, 330));
  Start();
  h.Frames(2);
  auto pieces = Pieces();
  ASSERT_EQ(pieces.size(), 4u);
  for (PuzzleItem* p : pieces) EXPECT_TRUE(p->isFirm) << p->key << ": each touches something";
  ctrl->CheckAllItem();
  for (PuzzleItem* p : pieces) {
    const bool grounded = p->key == "qiang" || p->key == "wuding";
    EXPECT_EQ(p->isFirm, grounded) << p->key;
    EXPECT_NEAR(Alpha(p->GetObject()), grounded ? 1.0f : 0.4f, 1e-4) << p->key;
  }
}

// A stored building of small walls ten wide, each overlapping the walls around it, the bottom row on
// the ground.
std::string Walls(int pieces) {
  std::string s;
  for (int i = 0; i < pieces; ++i)
    s += R"({"key":"qiang","position":{"x":)" + std::to_string(-200 + 44 * (i % 10)) + R"(,"y":)" +
         std::to_string(-25 + 24 * (i / 10)) + R"(,"z":0},"angle":{"x":0,"y":0,"z":0},"scale":{"x":0.3,"y":0.3,"z":1}}|)";
  return s;
}

// The contact pass's work is counted, not timed: a building ten times as tall compares about ten
// times the pairs, not a hundred.
TEST_F(BuildingTest, ATenTimesTallerBuildingTakesAboutTenTimesTheContactWork) {
  const int sizes[] = {100, 1000};
  long long work[2] = {};
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(sizes[k]);
    KeyValueStore::SetString("Puzzle", Walls(sizes[k]));
    Start();
    h.Frame();
    work[k] = Physics2D::ContactPairTests();
    auto pieces = Pieces();
    ASSERT_EQ(pieces.size(), static_cast<size_t>(sizes[k]));
    // Every wall lists the walls beside, above, below and across its corners, each once; the bottom
    // row lists the ground too.
    const int rows = sizes[k] / 10;
    const size_t expected = 2 * (9 * rows + 10 * (rows - 1) + 18 * (rows - 1)) + 10;
    size_t contacts = 0;
    for (PuzzleItem* p : pieces) {
      EXPECT_TRUE(p->isFirm);
      contacts += p->collisionGOs.size();
    }
    EXPECT_EQ(contacts, expected);
    EXPECT_EQ(ctrl->puzzleStartArea->collisionGOs.size(), 10u);
  }
  EXPECT_LT(work[1], 20 * work[0]) << "pairs compared: " << work[0] << " for 100 pieces, " << work[1] << " for 1,000";
}

// A stored pile of walls at one spot on the ground, the first a little to the left: every wall
// touches every other and the ground, and lists each once. Whether a contact is listed already is
// looked up in an index, not scanned for, so the work counted stays near one probe a contact, and a
// few more where a wall comes back among others that listed later walls meanwhile.
TEST_F(BuildingTest, APileAtOneSpotListsEveryContactOnceWithoutScanningTheLists) {
  constexpr int kPile = 150;
  auto wall = [](int x) {
    return R"({"key":"qiang","position":{"x":)" + std::to_string(x) +
           R"(,"y":-25,"z":0},"angle":{"x":0,"y":0,"z":0},"scale":{"x":0.3,"y":0.3,"z":1}}|)";
  };
  std::string pile = wall(-40);
  for (int i = 1; i < kPile; ++i) pile += wall(0);
  KeyValueStore::SetString("Puzzle", pile);
  auto listsEveryOtherOnce = [&] {
    auto pieces = Pieces();
    ASSERT_EQ(pieces.size(), static_cast<size_t>(kPile));
    for (PuzzleItem* p : pieces) {
      SCOPED_TRACE(p->GetObject()->InstanceId());
      EXPECT_TRUE(p->isFirm);
      std::set<const SceneObject*> listed;
      for (const auto& r : p->collisionGOs) listed.insert(r.Get());
      EXPECT_EQ(listed.size(), p->collisionGOs.size()) << "each once";
      EXPECT_EQ(listed.size(), static_cast<size_t>(kPile)) << "the other walls and the ground";
      EXPECT_FALSE(listed.count(nullptr) || listed.count(p->GetObject()));
    }
    EXPECT_EQ(ctrl->puzzleStartArea->collisionGOs.size(), static_cast<size_t>(kPile));
  };
  const long long before = ContactList::Probes();
  Start();
  const long long contacts = static_cast<long long>(kPile) * kPile + kPile;
  listsEveryOtherOnce();
  EXPECT_LE(ContactList::Probes() - before, 2 * contacts) << "for " << contacts << " contacts";

  // The first wall, pressed where it sticks out, is carried onto the pile and put down there. The
  // others drop it while it is away and list it again after walls made later: out of their order.
  // Each list changes about six times a wall (the wall and its copy on the arm, each in and out),
  // each change a binary search.
  const long long moved = ContactList::Probes();
  SceneObject* first = Pieces()[0]->GetObject();
  Vec2 from, onPile;
  ASSERT_TRUE(PlayDriver::ScreenPointOf(first, from));
  ASSERT_TRUE(PlayDriver::ScreenPointOf(Pieces()[1]->GetObject(), onPile));
  h.Press(from);
  h.Frame();
  ASSERT_TRUE(arm->isActive);
  ASSERT_FALSE(first->ActiveSelf()) << "the first wall is the one picked up";
  h.DragTo(onPile, 4);
  h.Release();
  h.Seconds(0.3);
  ASSERT_TRUE(arm->isActive) << "on the pile: the edit stays open";
  h.Tap(kAside);
  h.Seconds(0.4);
  ASSERT_TRUE(first->ActiveSelf());
  listsEveryOtherOnce();
  EXPECT_LE(ContactList::Probes() - moved, 6 * kPile * (std::bit_width(static_cast<unsigned>(kPile)) + 2));
}

// A stored pile of walls at one spot, as the pile above. Once it stands, a frame where nothing moves
// does no contact work at all; the first wall carried over the pile on the arm makes each frame
// compare its copy's pairs, not the pile's, and every list is right once it is down again.
TEST_F(BuildingTest, AStillPileCostsNoContactWorkAndACarriedWallOnlyItsOwnPairs) {
  constexpr int kPile = 200;
  auto wall = [](int x) {
    return R"({"key":"qiang","position":{"x":)" + std::to_string(x) +
           R"(,"y":-25,"z":0},"angle":{"x":0,"y":0,"z":0},"scale":{"x":0.3,"y":0.3,"z":1}}|)";
  };
  std::string pile = wall(-40);
  for (int i = 1; i < kPile; ++i) pile += wall(0);
  KeyValueStore::SetString("Puzzle", pile);
  Start();
  h.Frame();  // the first stays: pieces and ground leave them alone
  const long long settled = Physics2D::ContactPairWork();
  h.Frames(10);
  EXPECT_EQ(Physics2D::ContactPairWork(), settled) << "ten frames of a still pile";

  SceneObject* first = Pieces()[0]->GetObject();
  Vec2 from, onPile;
  ASSERT_TRUE(PlayDriver::ScreenPointOf(first, from));
  ASSERT_TRUE(PlayDriver::ScreenPointOf(Pieces()[1]->GetObject(), onPile));
  h.Press(from);
  h.Frame();
  ASSERT_TRUE(arm->isActive);
  for (int step = 1; step <= 6; ++step) {
    SCOPED_TRACE(step);
    h.DragTo(from + (onPile + Vec2{30, 0} - from) * (static_cast<float>(step) / 6), 1);
    EXPECT_LE(Physics2D::ContactPairTests(), 8 * kPile) << "bounds compared while the copy moves";
  }
  h.Release();
  h.Seconds(0.3);
  ASSERT_TRUE(arm->isActive);
  h.Tap(kAside);
  h.Seconds(0.4);
  auto pieces = Pieces();
  ASSERT_EQ(pieces.size(), static_cast<size_t>(kPile));
  for (PuzzleItem* p : pieces) {
    SCOPED_TRACE(p->GetObject()->InstanceId());
    std::set<const SceneObject*> listed;
    for (const auto& r : p->collisionGOs) listed.insert(r.Get());
    EXPECT_EQ(listed.size(), p->collisionGOs.size()) << "each once";
    EXPECT_EQ(listed.size(), static_cast<size_t>(kPile)) << "the other walls and the ground";
    EXPECT_FALSE(listed.count(nullptr) || listed.count(p->GetObject()));
  }
}

// Two walls up in the air hold each other firm. When one is destroyed outright, not shrunk away, or
// only its collider is, the other hears the contact end with none for the collider, drops the wall
// from its list all the same, and is loose.
TEST_F(BuildingTest, AWallWhoseOnlyNeighbourIsDestroyedOutrightComesLoose) {
  auto rec = [](float x) {
    return R"({"key":"qiang","position":{"x":)" + std::to_string(x) +
           R"(,"y":300,"z":0},"angle":{"x":0,"y":0,"z":0},"scale":{"x":1,"y":1,"z":1}})" + std::string("|");
  };
  for (const bool wholeWall : {true, false}) {
    SCOPED_TRACE(wholeWall ? "the wall" : "its collider");
    KeyValueStore::SetString("Puzzle", rec(0) + rec(100));
    Start();
    h.Frame();
    auto pieces = Pieces();
    ASSERT_EQ(pieces.size(), 2u);
    PuzzleItem* kept = pieces[0];
    ASSERT_EQ(kept->collisionGOs.size(), 1u);
    ASSERT_TRUE(kept->isFirm);
    SceneObject* neighbour = pieces[1]->GetObject();
    if (wholeWall) {
      Destroy(neighbour);
      EXPECT_FALSE(kept->collisionGOs[0].Get()) << "a destroyed object reads as none at once";
    } else {
      Destroy(neighbour->GetComponent<Collider2D>());
    }
    h.Frame();
    EXPECT_TRUE(kept->collisionGOs.empty());
    EXPECT_FALSE(kept->isFirm);
    EXPECT_NEAR(Alpha(kept->GetObject()), 0.4f, 1e-4);
  }
}

// A list of contacts keeps the order they came in and finds each by its id in few steps, while they
// come in order, out of it, back in it, and with ids whose high halves differ.
TEST(ContactListTest, KeepsTheArrivalOrderAndFindsEveryIdInAFewSteps) {
  constexpr uint64_t kHigh = uint64_t{1} << 32;
  struct Case {
    const char* what;
    std::vector<uint64_t> added, removed, listed;
  } cases[] = {
      {"in order", {3, 5, 8, 13}, {}, {3, 5, 8, 13}},
      {"twice", {3, 5, 3, 5}, {}, {3, 5}},
      {"out of order", {8, 3, 13, 5, 3}, {}, {8, 3, 13, 5}},
      {"back in order", {8, 3, 13, 5}, {8}, {3, 13, 5}},
      {"the out of order one gone", {3, 8, 5, 13}, {5}, {3, 8, 13}},
      {"the newest gone", {3, 5, 8}, {8, 21}, {3, 5}},
      {"one gone between two still out of order", {5, 8, 3}, {8}, {5, 3}},
      {"high halves", {7, kHigh + 2, 4, kHigh + 2, kHigh}, {4}, {7, kHigh + 2, kHigh}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ContactList list;
    for (uint64_t id : c.added) list.Add(id);
    for (uint64_t id : c.removed) list.Remove(id);
    std::vector<uint64_t> got;
    for (ContactList::Entry e : list) got.push_back(e.Id());
    EXPECT_EQ(got, c.listed);
    for (uint64_t id : c.listed) {
      list.Add(id);
      EXPECT_EQ(list.size(), c.listed.size()) << id << " is listed";
    }
  }
  // A thousand out of order: each look-up a binary search, each id kept in four bytes.
  ContactList list;
  const long long before = ContactList::Probes();
  for (uint64_t i = 1000; i >= 1; --i) list.Add(i);
  for (uint64_t i = 1; i <= 1000; ++i) list.Add(i);
  EXPECT_EQ(list.size(), 1000u);
  EXPECT_LE(ContactList::Probes() - before, 2000 * 13);
  ContactList inOrder;
  for (uint64_t i = 1; i <= 1000; ++i) inOrder.Add(i);
  EXPECT_LE(inOrder.Bytes(), 1500 * sizeof(uint32_t));
}

// The lists are the components' registered fields: a scene file's references read as the objects,
// a copy's references into the copied tree move to the copies, and writing gives the references
// back. A listed object destroyed reads as none.
TEST(ContactListTest, AFieldOfReferencesInSceneFilesCopiesAndWrites) {
  PlayHarness h;
  const char* scene = R"({"objects": [
      {"id": 1, "name": "Can", "components": [{"TrashCan": {"collisionGOs": [{"ref": 2}, {"ref": 3}]}}],
       "children": [{"id": 2, "name": "Inside"}]},
      {"id": 3, "name": "Outside"}]})";
  ASSERT_TRUE(h.LoadSceneText("Lists", scene)) << h.Logs().Dump();
  SceneObject* can = h.FindAny("Can");
  SceneObject* inside = h.FindAny("Can/Inside");
  SceneObject* outside = h.FindAny("Outside");
  ASSERT_TRUE(can && inside && outside);
  auto names = [](const ContactList& list) {
    std::vector<std::string> out;
    for (ContactList::Entry e : list) out.push_back(e.Get() ? e.Get()->Name() : "(none)");
    return out;
  };
  const ContactList& read = can->GetComponent<TrashCan>()->collisionGOs;
  EXPECT_EQ(names(read), (std::vector<std::string>{"Inside", "Outside"}));

  SceneObject* copy = CreateCopy(can);
  ASSERT_TRUE(copy);
  const ContactList& copied = copy->GetComponent<TrashCan>()->collisionGOs;
  ASSERT_EQ(copied.size(), 2u);
  EXPECT_EQ(copied[0].Get(), copy->GetTransform()->GetChild(0)->GetObject()) << "the copy of the listed child";
  EXPECT_EQ(copied[1].Get(), outside) << "the same object outside the copied tree";

  WriteContext ctx;
  ctx.idsByObject = {{inside, 2}, {outside, 3}};
  const FieldInfo* field = TypeRegistry::Get().Find("TrashCan")->FindField("collisionGOs");
  ASSERT_TRUE(field);
  EXPECT_EQ(field->write(can->GetComponent<TrashCan>(), ctx), Json::parse(R"([{"ref": 2}, {"ref": 3}])"));

  DestroyNow(outside);
  EXPECT_EQ(names(read), (std::vector<std::string>{"Inside", "(none)"}));
  EXPECT_EQ(names(copied)[1], "(none)");
}

TEST(PuzzleCtrlTest, GetSameItemsKeepsTheFirstListsOrderOnce) {
  SceneObject* a = reinterpret_cast<SceneObject*>(0x10);
  SceneObject* b = reinterpret_cast<SceneObject*>(0x20);
  SceneObject* c = reinterpret_cast<SceneObject*>(0x30);
  EXPECT_EQ(PuzzleCtrl::GetSameItems({c, a, c, b}, {a, c}), (std::vector<SceneObject*>{c, a}));
  EXPECT_TRUE(PuzzleCtrl::GetSameItems({a}, {}).empty());
}

}  // namespace
