/*
 * Sends finger input at screen pixels through a loaded scene and checks which components on
 * objects with colliders receive the pointer steps. A Feeler writes the steps it gets into a
 * shared journal, except drags, which it counts; tests press, move or release, then take and
 * compare the lines. The scene puts colliders in the world, under an overlay canvas and on a
 * camera canvas, so the tests cover who wins a pixel as well as who is hit. The last test calls
 * the raycaster directly, without a finger.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/host/desktop/PlayHarness.h"
#include "engine/input/PointerEvents.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics2d/BoxCollider.h"
#include "engine/physics2d/CircleCollider.h"
#include "engine/physics2d/input/ColliderRaycaster.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {

std::vector<std::string>& Journal() {
  static std::vector<std::string> j;
  return j;
}

// Writes the pointer steps its object gets.
class Feeler : public Component,
               public PressHandler,
               public ReleaseHandler,
               public ClickHandler,
               public PointerEnterHandler,
               public PointerExitHandler,
               public DragBeginHandler,
               public DragHandler,
               public DragEndHandler {
 public:
  // Counted instead of written, so the journal does not depend on how many drag steps a gesture
  // yields.
  int drags = 0;
  Vec3 lastWorld;
  void OnPress(PointerEventData& d) override { Note("press", d); }
  void OnRelease(PointerEventData&) override { Journal().push_back(Name() + ":release"); }
  void OnClick(PointerEventData&) override { Journal().push_back(Name() + ":click"); }
  void OnPointerEnter(PointerEventData&) override { Journal().push_back(Name() + ":enter"); }
  void OnPointerExit(PointerEventData&) override { Journal().push_back(Name() + ":exit"); }
  void OnDragBegin(PointerEventData&) override { Journal().push_back(Name() + ":dragBegin"); }
  void OnDrag(PointerEventData&) override { ++drags; }
  void OnDragEnd(PointerEventData&) override { Journal().push_back(Name() + ":dragEnd"); }
  // Only presses come through here, so lastWorld keeps the point of the latest press and is not
  // changed by later moves.
  void Note(const char* what, PointerEventData& d) {
    Journal().push_back(Name() + ":" + what);
    lastWorld = d.pointerPressRaycast.worldPosition;
  }
};

// The fixture calls this for each test, so registering the component type is guarded to happen
// once.
HarnessOptions Install() {
  InstallPhysics2DInputModule();
  if (TypeRegistry::Get().FirstTime("tests.physics2d.input")) TypeRegistry::Get().ComponentType<Feeler>("Feeler");
  return {};
}

// 100 pixels to the unit around the screen centre (667, 375).
const char* kScene = R"({"objects": [
  {"id": 1, "name": "Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
   "components": [{"Camera": {}}]},
  {"id": 2, "name": "Bug", "transform": {"position": [2, 1, 0]},
   "components": [{"CircleCollider": {"radius": 0.5}}, {"Feeler": {}}]},
  {"id": 3, "name": "Rock", "transform": {"position": [-2, 1, 0]},
   "components": [{"BoxCollider": {"size": [1, 1]}}, {"Feeler": {}}]},
  {"id": 10, "name": "Cover", "rect": {},
   "components": [{"Canvas": {"renderMode": "Overlay"}}, {"PointerReceiver": {}}],
   "children": [
     {"id": 11, "name": "Sheet", "rect": {"position": [-200, 100], "size": [150, 150]},
      "components": [{"Image": {"color": [1, 1, 1, 0.5]}}, {"Feeler": {}}]}]},
  {"id": 20, "name": "Board", "rect": {},
   "components": [{"Canvas": {"renderMode": "Camera", "worldCamera": {"ref": 1}}}, {"PointerReceiver": {}}],
   "children": [
     {"id": 21, "name": "Slot", "rect": {"position": [0, -200], "size": [120, 120]},
      "components": [{"BoxCollider": {"size": [120, 120]}}, {"Feeler": {}}]}]}
]})";

class ColliderPointerTest : public ::testing::Test {
 protected:
  // The journal is emptied before loading, and one frame runs before any input. A scene that fails
  // to load ends the test here with the logs.
  void SetUp() override {
    Journal().clear();
    ASSERT_TRUE(h.LoadSceneText("Pointer", kScene)) << h.Logs().Dump();
    h.Frame();
  }
  std::vector<std::string> Take() {
    auto j = Journal();
    Journal().clear();
    return j;
  }
  PlayHarness h{Install()};
};

using V = std::vector<std::string>;

}  // namespace

TEST_F(ColliderPointerTest, PressReleaseAndDragReachTheCollidersComponent) {
  // Two units right and one up from the centre: 667 + 200 and 375 + 100, the middle of the bug.
  h.Press({867, 475});
  EXPECT_EQ(Take(), (V{"Bug:enter", "Bug:press"}));
  auto* bug = h.Find("Bug")->GetComponent<Feeler>();
  EXPECT_TRUE(ApproxEqual(bug->lastWorld, {2, 1, 0}, 1e-3f));
  h.Release();
  EXPECT_EQ(Take(), (V{"Bug:release", "Bug:click", "Bug:exit"}));  // a lifted finger leaves

  // This is (2.13, 0.95) in the world, still within the bug's radius of 0.5; the drag then ends
  // well outside it, at (4.33, -0.75).
  h.Press({880, 470});
  h.DragTo(Vec2{1100, 300}, 5);
  h.Release();
  auto j = Take();
  // Stops the test before j[1] could be read past the end. Index 0 is the new enter, since the
  // earlier release made the pointer leave.
  ASSERT_GE(j.size(), 2u);
  EXPECT_EQ(j[1], "Bug:press");
  EXPECT_NE(std::find(j.begin(), j.end(), "Bug:dragBegin"), j.end());
  EXPECT_NE(std::find(j.begin(), j.end(), "Bug:dragEnd"), j.end());
  // The press and release belong to the same bug, but a drag in between means no click.
  EXPECT_EQ(std::count(j.begin(), j.end(), "Bug:click"), 0);
  EXPECT_GT(bug->drags, 0);
}

TEST_F(ColliderPointerTest, AHeldFingerEntersAndLeavesColliders) {
  h.Press({667, 600});  // empty sky
  EXPECT_TRUE(Take().empty());
  // The finger went down elsewhere, so the bug is entered but not pressed.
  h.MoveTo({860, 480});
  EXPECT_EQ(Take(), (V{"Bug:enter"}));
  h.MoveTo({870, 470});
  EXPECT_TRUE(Take().empty());
  // At x = 3.33 the finger is 1.33 from the bug's centre, beyond its radius.
  h.MoveTo({1000, 475});
  EXPECT_EQ(Take(), (V{"Bug:exit"}));
  h.Release();
}

TEST_F(ColliderPointerTest, AUIGraphicOverAColliderTakesThePress) {
  // The rock's centre at (-2, 1) and the sheet's centre share this pixel; only the sheet hears of
  // it.
  h.Press({467, 475});
  h.Release();
  EXPECT_EQ(Take(), (V{"Sheet:enter", "Sheet:press", "Sheet:release", "Sheet:click", "Sheet:exit"}));
  h.Find("Cover/Sheet")->SetActive(false);
  h.Frame();
  h.Press({467, 475});
  EXPECT_EQ(Take(), (V{"Rock:enter", "Rock:press"}));
  h.Release();
}

TEST_F(ColliderPointerTest, CollidersOnCanvasRectanglesAndTheCamerasCullingMask) {
  // The slot has no image, so its box collider is what takes the press, 200 pixels below the
  // centre.
  h.Press({667, 175});
  EXPECT_EQ(Take(), (V{"Slot:enter", "Slot:press"}));
  h.Release();
  // Drops the release lines so that the last check starts from an empty journal.
  Take();

  h.Find("Bug")->SetLayer(8);
  // Clears bit 8 alone; the other layers remain visible to the camera.
  h.Find("Camera")->GetComponent<Camera>()->cullingMask = ~(1u << 8);
  h.MoveTo({1300, 700});
  h.Press({867, 475});
  h.Release();
  EXPECT_TRUE(Take().empty());  // the camera does not see the bug's layer
}

// A pile of pieces with two colliders each: one hit per piece, the top of the pile first.
TEST_F(ColliderPointerTest, ARaycastHitsEachObjectOnceTopFirst) {
  SceneObject* pile = SceneObject::Create("Pile");
  pile->GetTransform()->SetPosition({0, 2.5f, 0});
  V expected;
  for (int i = 0; i < 20; ++i) {
    SceneObject* o = SceneObject::Create("P" + std::to_string(i), pile->GetTransform());
    o->AddComponent<BoxCollider>();
    // Both of a piece's colliders cover the ray's point, so a piece reported once per collider
    // would show up twice in the names.
    o->AddComponent<CircleCollider>()->radius = 0.4f;
    // Later siblings lie on top, so inserting at the front gives P19 down to P0.
    expected.insert(expected.begin(), o->Name());
  }
  ColliderRaycaster caster;
  std::vector<RaycastHit> hits;
  // The pile's height of 2.5 units is 250 pixels above the centre, hence 625.
  caster.Raycast({667, 625}, hits);
  V names;
  for (const RaycastHit& hit : hits) names.push_back(hit.object->Name());
  EXPECT_EQ(names, expected);
}
