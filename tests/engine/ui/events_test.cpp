/*
 * Checks which object gets which pointer step, and in what order, when fingers and the mouse
 * press, slide, drag and release over a scene. Tapper and Dragger components write their steps as
 * "Name:step" into the shared journal, and Take hands over what has gathered and empties it. An
 * expectation therefore covers just the steps since the last Take or clear, which makes the order
 * of calls in a test part of what it checks. Later tests look at which object wins a ray: by
 * sibling order, canvas order, sprite transparency or a collider.
 */
#include <gtest/gtest.h>

#include "TestHandlers.h"
#include "UITestScenes.h"
#include "engine/host/desktop/PlayHarness.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/object/UIRect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/object/Find.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/PointerReceiver.h"

using namespace engine;
using namespace ui_test;

namespace {

using Steps = std::vector<std::string>;

class PointerSteps : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterTestHandlers();
    Journal().clear();
  }
  void Load(const std::string& children, const std::string& canvasFields = "") {
    ASSERT_TRUE(h.LoadSceneText("Play", CanvasScene(children, canvasFields))) << h.Logs().Dump();
    h.Frame();
    // Cleared a second time so that nothing written while the scene loads or runs its first frame
    // counts as a step of the test.
    Journal().clear();
  }
  // Copies the journal before clearing it, so a second call straight after returns an empty list.
  Steps Take() {
    Steps s = Journal();
    Journal().clear();
    return s;
  }
  PlayHarness h;
};

// Two squares side by side, left at screen x 417, right at 917, both at y 375.
const char* kTwoTappers = R"(
  {"name": "Left", "rect": {"position": [-250, 0], "size": [200, 200]}, "components": [{"Image": {}}, {"Tapper": {}}]},
  {"name": "Right", "rect": {"position": [250, 0], "size": [200, 200]}, "components": [{"Image": {}}, {"Tapper": {}}]})";

}  // namespace

TEST_F(PointerSteps, StepsBubbleToTheNearestAncestorThatHandlesThem) {
  Load(R"({"name": "Card", "rect": {"size": [300, 300]}, "components": [{"Image": {}}, {"Tapper": {}}],
           "children": [{"name": "Picture", "rect": {"size": [100, 100]}, "components": [{"Image": {}}]}]})");
  ASSERT_TRUE(h.Press("Canvas/Card/Picture"));
  EXPECT_EQ(Take(), (Steps{"Card:enter", "Card:press"}));
  // Looked up while the finger is still down. Picture is what the ray hit, so it is the raw press
  // and the entered object, while pointerPress names Card, the ancestor that handled the press.
  const PointerEventData* finger = EventSystem::Pointer(0);
  ASSERT_NE(finger, nullptr);
  EXPECT_EQ(finger->pointerPress.Get(), h.Find("Canvas/Card"));
  EXPECT_EQ(finger->rawPointerPress.Get(), h.Find("Canvas/Card/Picture"));
  EXPECT_EQ(finger->pointerEnter.Get(), h.Find("Canvas/Card/Picture"));
  EXPECT_TRUE(ApproxEqual(finger->pressPosition, {667, 375}, 1e-3f));
  h.Release();
  // Lifting a finger also takes it off the object, so an exit follows the click.
  EXPECT_EQ(Take(), (Steps{"Card:release", "Card:click", "Card:exit"}));
}

TEST_F(PointerSteps, EnterAndExitFollowAFingerThatSlidesWhilePressedAndReleaseGoesToThePressedObject) {
  Load(kTwoTappers);
  ASSERT_TRUE(h.Press("Canvas/Left"));
  EXPECT_EQ(Take(), (Steps{"Left:enter", "Left:press"}));
  ASSERT_TRUE(h.DragTo("Canvas/Right", 5));
  // The old object is left before the new one is entered.
  EXPECT_EQ(Take(), (Steps{"Left:exit", "Right:enter"}));
  h.Release();
  // Released over another object: the pressed one hears it, nobody clicks, the finger leaves.
  EXPECT_EQ(Take(), (Steps{"Left:release", "Right:exit"}));
}

TEST_F(PointerSteps, ReleaseAndClickOnTheSameObjectAfterWanderingOff) {
  Load(kTwoTappers);
  ASSERT_TRUE(h.Press("Canvas/Left"));
  // Left ends at x 517 and Right begins at 817, so 667 is over neither. The later click shows that
  // press and release must meet on one object, not that the finger must stay there.
  h.DragTo({667, 375}, 3);  // the empty middle
  ASSERT_TRUE(h.DragTo("Canvas/Left", 3));
  h.Release();
  EXPECT_EQ(Take(), (Steps{"Left:enter", "Left:press", "Left:exit", "Left:enter", "Left:release", "Left:click",
                           "Left:exit"}));
}

TEST_F(PointerSteps, ACanvasGroupThatStopsRaysLetsThemThroughToWhatIsBelow) {
  Load(R"(
    {"name": "Back", "rect": {"size": [300, 300]}, "components": [{"Image": {}}, {"Tapper": {}}]},
    {"name": "Group", "rect": {"size": [300, 300]}, "components": [{"CanvasGroup": {"blocksRaycasts": false}}],
     "children": [{"name": "Front", "rect": {"size": [300, 300]}, "components": [{"Image": {}}, {"Tapper": {}}]}]})");
  // Front is drawn over Back and has the same size, so the ray reaches Back just because the group
  // lets it pass.
  h.Tap({667, 375});
  EXPECT_EQ(Take(), (Steps{"Back:enter", "Back:press", "Back:release", "Back:click", "Back:exit"}));
  h.Find("Canvas/Group")->GetComponent<CanvasGroup>()->blocksRaycasts = true;
  h.Tap({667, 375});
  EXPECT_EQ(Take(), (Steps{"Front:enter", "Front:press", "Front:release", "Front:click", "Front:exit"}));
  // A graphic that is not a raycast target lets rays through as well.
  h.Find("Canvas/Group/Front")->GetComponent<Image>()->raycastTarget = false;
  h.Press({667, 375});
  EXPECT_EQ(Take(), (Steps{"Back:enter", "Back:press"}));
}

TEST_F(PointerSteps, DisabledHandlersAndInactiveObjectsGetNoSteps) {
  Load(R"({"name": "Parent", "rect": {"size": [300, 300]}, "components": [{"Image": {}}, {"Tapper": {}}],
           "children": [{"name": "Child", "rect": {"size": [100, 100]},
                         "components": [{"Image": {}}, {"Tapper": {"enabled": false}}]}]})");
  // The finger hits Child, whose handler is disabled. The steps pass it by and bubble up to
  // Parent.
  h.Tap({667, 375});
  EXPECT_EQ(Take(), (Steps{"Parent:enter", "Parent:press", "Parent:release", "Parent:click", "Parent:exit"}));
  h.Find("Canvas/Parent")->GetComponent<Tapper>()->SetEnabled(false);
  h.Tap({667, 375});
  EXPECT_TRUE(Take().empty());
  // Enabled again first, so that the inactive object is the one reason left for the silence.
  h.Find("Canvas/Parent")->GetComponent<Tapper>()->SetEnabled(true);
  h.Find("Canvas/Parent")->SetActive(false);
  h.Tap({667, 375});
  EXPECT_TRUE(Take().empty());
}

// What a press starts belongs to the finger that pressed: while a pointer's steps are sent, its press
// is the acting one, whatever finger rests on the screen since before; outside them none is, but one
// lent by a scope.
TEST_F(PointerSteps, ThePressWhoseStepsAreSentIsTheActingOne) {
  Load(kTwoTappers);
  // Finger 7 rests near the left edge, away from both squares. It is there so that the acting
  // press has to be told apart from an older one.
  h.Press({2, 250}, 7);
  ASSERT_TRUE(h.Press("Canvas/Left", 0));
  // The Tapper stored this inside OnPress, the moment at which the press is the acting one. Asking
  // the event system now, after the step, gives press 0, which means none.
  const PointerPress acting = h.Find("Canvas/Left")->GetComponent<Tapper>()->acting;
  EXPECT_EQ(acting.id, 0);
  EXPECT_EQ(acting.press, Input::GetPointer(0).press);
  EXPECT_EQ(EventSystem::ActingPointer().press, 0u);
  {
    // The loan lasts as long as this object, so the closing brace ends it and the check after the
    // block finds no acting press again.
    EventSystem::ActingAs lent({7, Input::GetPointer(7).press});
    EXPECT_EQ(EventSystem::ActingPointer().id, 7);
  }
  EXPECT_EQ(EventSystem::ActingPointer().press, 0u);
}

TEST_F(PointerSteps, EnablingAHandlerUnderARestingFingerSendsNoEnter) {
  Load(R"({"name": "Pad", "rect": {"size": [300, 300]}, "components": [{"Image": {}}, {"Tapper": {"enabled": false}}]})");
  h.Press({667, 375});
  // The finger entered the pad while the handler was off. Enter is sent when the finger comes onto
  // an object, not when a handler wakes under it, so moving about inside the pad stays silent too.
  h.Find("Canvas/Pad")->GetComponent<Tapper>()->SetEnabled(true);
  h.Frames(3);
  h.MoveTo({680, 380});
  EXPECT_TRUE(Take().empty());
  h.MoveTo({100, 100});  // leaving it does count
  EXPECT_EQ(Take(), (Steps{"Pad:exit"}));
}

TEST_F(PointerSteps, DragBeginsOnlyPastTheThresholdAndEndsWithADropOnTheTarget) {
  Load(R"(
    {"name": "Target", "rect": {"position": [300, 0], "size": [200, 200]}, "components": [{"Image": {}}, {"Dragger": {}}]},
    {"name": "Piece", "rect": {"position": [-300, 0], "size": [200, 200]}, "components": [{"Image": {}}, {"Dragger": {}}]})");
  EXPECT_FLOAT_EQ(EventSystem::DragThreshold(), 10);
  Vec2 start = h.ScreenPointOf("Canvas/Piece");
  h.Press(start);
  h.MoveTo(start + Vec2{6, 0});
  // The finger has now travelled about 17 px, yet it is just 9 px from where it pressed. The
  // threshold of 10 is held against that distance and not against the length of the path.
  h.MoveTo(start + Vec2{0, 9});
  EXPECT_EQ(Take(), (Steps{"Piece:enter", "Piece:press"}));
  h.MoveTo(start + Vec2{12, 0});
  EXPECT_EQ(Take(), (Steps{"Piece:dragBegin"}));
  auto* piece = h.Find("Canvas/Piece")->GetComponent<Dragger>();
  EXPECT_EQ(piece->drags, 1);  // the first drag step comes in the frame the drag begins
  ASSERT_TRUE(h.DragTo("Canvas/Target", 8));
  // One drag step came with the beginning and eight more from DragTo.
  EXPECT_EQ(piece->drags, 9);
  EXPECT_TRUE(piece->last.dragging);
  EXPECT_EQ(piece->last.pointerDrag.Get(), h.Find("Canvas/Piece"));
  // Drops the steps of crossing from Piece to Target, so that the next list holds just those of
  // the release.
  Take();
  h.Release();
  // The pressed object was the dragged one: it still hears its release.
  EXPECT_EQ(Take(), (Steps{"Piece:release", "Target:drop", "Piece:dragEnd", "Target:exit"}));
  auto* target = h.Find("Canvas/Target")->GetComponent<Dragger>();
  // atDrop keeps the data of the drop itself, as the exit that follows overwrites last. It shows
  // that the target can still learn from pointerDrag which object was dropped on it.
  EXPECT_EQ(target->atDrop.pointerDrag.Get(), h.Find("Canvas/Piece"));

  // A larger threshold is a setting.
  EventSystem::SetDragThreshold(30);
  h.Press(start);
  // 20 px would have begun a drag under the old threshold of 10 and must not under 30; the 31 px
  // further down do.
  h.MoveTo(start + Vec2{20, 0});
  EXPECT_EQ(Take(), (Steps{"Piece:enter", "Piece:press"}));
  h.MoveTo(start + Vec2{31, 0});
  EXPECT_EQ(Take(), (Steps{"Piece:dragBegin"}));
}

TEST_F(PointerSteps, AnAlphaThresholdLetsRaysThroughTheTransparentPartsOfASprite) {
  HarnessOptions o;
  o.assetsRoot = std::string(PLAYBOX_TEST_FIXTURES) + "/ui/assets";
  // A harness of its own, because the fixture's h has no assets folder and the star needs its
  // picture. Both write into the same journal, which is cleared by hand here since Load is not
  // used.
  PlayHarness sh(o);
  ASSERT_TRUE(sh.LoadSceneText("Play", CanvasScene(R"(
    {"name": "Back", "rect": {"size": [400, 400]}, "components": [{"Image": {}}, {"Tapper": {}}]},
    {"name": "Star", "rect": {"size": [320, 320]},
     "components": [{"Image": {"sprite": "Sprites/star", "alphaHitTestMinimumThreshold": 0.5}}, {"Tapper": {}}]})")));
  sh.Frame();
  Journal().clear();
  sh.Press({667, 375});  // the star's centre
  sh.Release();
  // The point (517, 225) is inside the star's rectangle, which begins at (507, 215), but the
  // picture's alpha there is below 0.5, so the ray goes on to Back.
  sh.Press({667 - 150, 375 - 150});  // its transparent corner
  EXPECT_EQ(Take(), (Steps{"Star:enter", "Star:press", "Star:release", "Star:click", "Star:exit", "Back:enter",
                           "Back:press"}));
}

TEST_F(PointerSteps, ACanvasTakesRaysOnlyWithAPointerReceiverAndTheHigherCanvasWins) {
  Load(kTwoTappers);
  // Without a receiver the canvas still draws but takes no rays.
  DestroyNow(h.Find("Canvas")->GetComponent<PointerReceiver>());
  h.Tap("Canvas/Left");
  EXPECT_TRUE(Take().empty());
  h.Find("Canvas")->AddComponent<PointerReceiver>();
  // A nested canvas with its own order over the sibling drawn later.
  SceneObject* left = h.Find("Canvas/Left");
  // Both squares move to the centre, so one tap lies over both and the order alone decides.
  left->GetRect()->SetAnchoredPosition({0, 0});
  h.Find("Canvas/Right")->GetRect()->SetAnchoredPosition({0, 0});
  h.Tap({667, 375});
  // at(0) throws on an empty list, so a tap that reaches nothing fails here as well.
  EXPECT_EQ(Take().at(0), "Right:enter");  // later siblings draw on top
  auto* c = left->AddComponent<Canvas>();
  c->overrideSorting = true;
  c->sortingOrder = 5;
  h.Tap({667, 375});
  EXPECT_EQ(Take().at(0), "Right:enter");  // a nested canvas needs its own receiver
  // With its own receiver the nested canvas takes part, and its order of 5 now beats the later
  // sibling.
  left->AddComponent<PointerReceiver>();
  h.Tap({667, 375});
  EXPECT_EQ(Take().at(0), "Left:enter");
}

TEST_F(PointerSteps, TwoFingersPressTwoObjectsAtOnce) {
  Load(kTwoTappers);
  ASSERT_TRUE(h.Press("Canvas/Left", 0));
  ASSERT_TRUE(h.Press("Canvas/Right", 1));
  EXPECT_EQ(Input::TouchCount(), 2);
  // Fingers count as the left mouse button, which stays down until the last of them is lifted.
  EXPECT_TRUE(Input::GetMouseButton(0));
  h.Release(0);
  EXPECT_TRUE(Input::GetMouseButton(0));  // one finger still down
  h.Release(1);
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_EQ(Take(), (Steps{"Left:enter", "Left:press", "Right:enter", "Right:press", "Left:release", "Left:click",
                           "Left:exit", "Right:release", "Right:click", "Right:exit"}));
}

TEST_F(PointerSteps, TheMouseHoversWithoutAPress) {
  Load(kTwoTappers);
  // The mouse enters and leaves objects by moving alone, so no press, release or click appears in
  // the list.
  h.MoveTo(h.ScreenPointOf("Canvas/Left"), PlayDriver::kMouse);
  h.MoveTo(h.ScreenPointOf("Canvas/Right"), PlayDriver::kMouse);
  h.MoveTo({5, 5}, PlayDriver::kMouse);
  EXPECT_EQ(Take(), (Steps{"Left:enter", "Left:exit", "Right:enter", "Right:exit"}));
  EXPECT_FALSE(EventSystem::IsPointerOverObject(-1));
}

namespace {

// Stands in for the physics module's collider raycaster: a box the size of its object's rectangle
// (or one world unit), hit through the main camera, sorted with SortingKeyOf.
class FakeCollider : public Component {};

class FakeColliderRaycaster : public Raycaster {
 public:
  // Adds a hit for each collider under the point and leaves hits from others in place. The hits
  // are not put in order here; each carries a sorting key by which it can be ranked against the
  // graphics.
  void Raycast(Vec2 screen, std::vector<RaycastHit>& hits) override {
    Camera* cam = Camera::Main();
    if (!cam) return;
    // The scene's camera stands at z -10, so a depth of 10 gives the point on the plane z = 0,
    // where the scene's objects lie.
    Vec3 world = cam->ScreenToWorldPoint({screen.x, screen.y, 10});
    for (FakeCollider* c : FindComponents<FakeCollider>()) {
      SceneObject* o = c->GetObject();
      // An object with a rectangle is tested against it. One without counts as hit within 0.5
      // units of its position, measured in x and y.
      bool inside = o->GetRect() ? o->GetRect()->ContainsWorldPoint(world)
                                 : Vec2::Distance(o->GetTransform()->Position().xy(), world.xy()) < 0.5f;
      if (!inside) continue;
      RaycastHit h;
      h.object.Reset(o);
      h.module = this;
      h.sorting = SortingKeyOf(o);
      h.worldPosition = world;
      h.camera.Reset(cam);
      hits.push_back(h);
    }
  }
};

}  // namespace

TEST_F(PointerSteps, AGraphicAndAColliderCompeteInOneSortingSpace) {
  auto& r = TypeRegistry::Get();
  // The type registry outlives a single test, so the type is registered just once per process, and
  // before the scene that names it is loaded.
  if (r.FirstTime("tests.ui.fakecollider")) r.ComponentType<FakeCollider>("FakeCollider");
  // Ties the raycaster to this test's engine, so its hits enter the same contest as those of the
  // canvas.
  AddRaycaster(h.GetEngine(), std::make_shared<FakeColliderRaycaster>());
  std::string scene = CanvasScene(
      R"({"name": "Graphic", "rect": {"size": [300, 300]}, "components": [{"Image": {}}, {"Tapper": {}}]})", "",
      R"({"id": 5, "name": "Upper", "rect": {},
          "components": [{"Canvas": {"renderMode": "Camera", "sortingOrder": 5}}],
          "children": [{"name": "Item", "rect": {"size": [100, 100]}, "components": [{"FakeCollider": {}}, {"Tapper": {}}]}]},
         {"name": "Ball", "transform": {"position": [3, 0, 0]},
          "components": [{"SpriteRenderer": {"sortingOrder": 3}}, {"FakeCollider": {}}, {"Tapper": {}}]})");
  ASSERT_TRUE(h.LoadSceneText("Mixed", scene)) << h.Logs().Dump();
  h.Frame();
  Journal().clear();
  // The collider on a rectangle counts at its canvas's order, above the graphic's canvas.
  h.Press({667, 375});
  h.Release();
  EXPECT_EQ(Take().at(0), "Item:enter");
  // The canvas falls from 5 to -1, below the graphic's canvas, and its collider sinks with it.
  h.Find("Upper")->GetComponent<Canvas>()->sortingOrder = -1;
  h.Tap({667, 375});
  EXPECT_EQ(Take().at(0), "Graphic:enter");
  // A world collider counts at its renderer's order. Move the graphic under the ball first.
  h.Find("Canvas/Graphic")->GetRect()->SetAnchoredPosition({300, 0});
  // A world unit is 100 px here, so the ball at x 3 appears at 667 + 300 = 967. The graphic was
  // moved by the same 300 and lies under the same point.
  h.Tap({967, 375});
  EXPECT_EQ(Take().at(0), "Ball:enter");
  // From 3 down to -3: the ball passes below the graphic's canvas, and the same tap now goes to
  // the graphic.
  h.Find("Ball")->GetComponent<SpriteRenderer>()->sortingOrder = -3;
  h.Tap({967, 375});
  EXPECT_EQ(Take().at(0), "Graphic:enter");
}
