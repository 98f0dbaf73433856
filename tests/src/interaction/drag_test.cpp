/*
 * Drives drag items with simulated fingers through small JSON scenes and checks where they come to
 * rest, which targets they reach and in what order messages arrive. DragScene splices the fields
 * under test into one fixed layout, DragTest loads it and keeps the item, its trigger and its
 * home, and LetGoTest runs one series of drops over three kinds of draggable. Expected message
 * orders are read from one shared Journal, so tests clear it between phases where older entries
 * would get in the way. Scenes are laid out in canvas units and checked in world units, 100 to 1:
 * B at [0, 200] lies at (0, 2).
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "src/core/PointerDown.h"
#include "src/interaction/guides/Guide.h"
#include "src/interaction/drags/ItemActionTrigger2.h"
#include "tests/src/interaction/InteractionScene.h"
#include "tests/src/interaction/RoadTypes.h"

namespace {

// Targets A, B, C in a row above an item on a shelf; a guide with its arrow.
std::string DragScene(const std::string& itemFields, const std::string& triggerType, const std::string& triggerFields,
                      const std::string& launcher = R"({"RecordingLauncher": {}})", bool withGuide = true) {
  // The fragment brings its own leading comma, so leaving the guide out adds an empty string and
  // the scene stays valid JSON. The arrow has raycastTarget off, so it takes no press meant for
  // what lies under it.
  std::string guide = withGuide ? R"(,
    {"id": 90, "name": "Guide", "rect": {}, "components": [{"Guide": {"arrow": {"ref": 91}, "ClickPosition": {"ref": 92}}}],
     "children": [{"id": 91, "name": "Arrow", "rect": {"size": [40, 60]}, "components": [{"Image": {"raycastTarget": false}}]},
                  {"id": 92, "name": "ClickPosition", "rect": {}}]})"
                                : "";
  // The launcher goes into all three targets, so a test chooses how a reached target reacts. In
  // world units A, B and C lie at (-3, 2), (0, 2) and (3, 2), the item at (-4, -2.5). Before and
  // After enclose the item so that its sibling index, 1, can be checked once it is put back. The
  // item fields follow a comma; each call here passes at least one.
  return CanvasScene(R"(
    {"id": 40, "name": "A", "rect": {"position": [-300, 200], "size": [100, 100]}, "components": [{"Image": {}}, )" + launcher + R"(]},
    {"id": 41, "name": "B", "rect": {"position": [0, 200], "size": [100, 100]}, "components": [{"Image": {}}, )" + launcher + R"(]},
    {"id": 42, "name": "C", "rect": {"position": [300, 200], "size": [100, 100]}, "components": [{"Image": {}}, )" + launcher + R"(]},
    {"id": 43, "name": "M0", "rect": {}, "components": [{"Recorder": {}}]},
    {"id": 44, "name": "M1", "rect": {}, "components": [{"Recorder": {}}]},
    {"id": 45, "name": "Journal", "components": [{"Recorder": {}}]},
    {"id": 20, "name": "Shelf", "rect": {"position": [-400, -250], "size": [300, 200]}, "children": [
      {"id": 21, "name": "Before", "rect": {}},
      {"id": 30, "name": "Item", "rect": {"size": [100, 100]},
       "components": [{"DragItem": {"UIIcon": {"ref": 31}, )" + itemFields + R"(}}, {"DragItemAnimReceiver": {}}],
       "children": [
         {"id": 31, "name": "Icon", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, "components": [{"Image": {}}]},
         {"id": 32, "name": "Mark", "rect": {"size": [30, 30]}, "components": [{"Image": {}}]},
         {"id": 33, "name": "Trigger", "rect": {}, "components": [{")" + triggerType + R"(": {)" + triggerFields + R"(}}]}]},
      {"id": 22, "name": "After", "rect": {}}]})" + guide);
}

// The order counts: the in-order, wrap-around and removal tests rely on A, B and C having indices
// 0, 1 and 2. It is a bare field without braces, so a test can append more trigger fields after a
// comma.
const char* kABC = R"("targetTrans": [{"ref": 40}, {"ref": 41}, {"ref": 42}])";

// Each test gets its own fixture and harness, while the journal outlives them. The item and
// trigger pointers belong to the loaded scene and must be taken again after another load.
class DragTest : public ::testing::Test {
 protected:
  // Runs in the initialiser of h, so the component types are registered before the harness is
  // built and before a scene names them. Clearing the journal here keeps entries of an earlier
  // test out of this one.
  static HarnessOptions Options() {
    RegisterRoadTypes();
    Journal().clear();
    return {};
  }
  // A frame runs before the lookups, so home is the position after the scene's first update. The
  // journal is not cleared here: a test that loads twice still holds the entries of its first
  // scene.
  void Load(const std::string& scene) {
    ASSERT_TRUE(h.LoadSceneText("Drag", scene));
    h.Frame();
    item = h.FindAny("Item")->GetComponent<DragItem>();
    trigger = h.FindAny("Item/Trigger")->GetComponent<ItemActionTrigger>();
    home = WorldOf(item->GetObject());
  }
  Vec3 At(const char* name) { return WorldOf(h.Find(std::string("Canvas/") + name)); }
  // A reference to a destroyed object tests as null and is listed as "gone", which tells it apart
  // from a target that was taken out of the list.
  std::vector<std::string> Targets() {
    std::vector<std::string> out;
    for (auto& t : trigger->targetTrans) out.push_back(t ? t->Name() : "gone");
    return out;
  }
  // Presses wherever the item is now, not at its home, and leaves the finger down until Release.
  void Lift() { h.Press(ScreenOf(WorldOf(item->GetObject()))); }
  SceneObject* Arrow() { return h.FindAny("Canvas/Guide/Arrow"); }

  PlayHarness h{Options()};
  DragItem* item = nullptr;
  ItemActionTrigger* trigger = nullptr;
  Vec3 home;
};

}  // namespace

// The scene sets no AutoPlay and Play is not called, so the press is refused. The shake turns the
// icon child alone: its z angle changes while the item stays exactly at home, even with the finger
// dragged away.
TEST_F(DragTest, APressWhileNotArmedShakesAndRaisesDisableEvent) {
  Load(DragScene(R"("disableEvent": [{"target": {"ref": 45}, "method": "Done"}])", "ItemActionTrigger", kABC));
  Lift();
  EXPECT_EQ(Played(), (std::vector<std::string>{"click_btn", "错误音"}));
  EXPECT_EQ(Journal(), std::vector<std::string>{"Journal Done"});
  EXPECT_FALSE(item->isPickUp);
  h.DragTo(ScreenOf({0, 0, 0}), 5);
  EXPECT_EQ(WorldOf(item->GetObject()), home);
  EXPECT_NE(h.FindAny("Item/Icon")->GetTransform()->LocalEulerAngles().z, 0);
  h.Release();
}

// The second argument of Press is the finger. Finger 1 does land on Second, but the pick-up is
// refused while finger 0 holds First. Once both are lifted and 0.3 s have passed, Second can be
// picked up, so the refusal does not outlast the first drag.
TEST_F(DragTest, OneDragAtATime) {
  ASSERT_TRUE(h.LoadSceneText("Drag", CanvasScene(R"(
    {"id": 10, "name": "First", "rect": {"position": [-200, 0]}, "components": [{"Image": {}}, {"DragItem": {"AutoPlay": true, "oneTimeOneDrag": true}}]},
    {"id": 11, "name": "Second", "rect": {"position": [200, 0]}, "components": [{"Image": {}}, {"DragItem": {"AutoPlay": true, "oneTimeOneDrag": true}}]})")));
  h.Frame();
  auto* first = h.Find("Canvas/First")->GetComponent<DragItem>();
  auto* second = h.Find("Canvas/Second")->GetComponent<DragItem>();
  ASSERT_TRUE(h.Press("Canvas/First", 0));
  ASSERT_TRUE(h.Press("Canvas/Second", 1));
  EXPECT_TRUE(first->isPickUp);
  EXPECT_FALSE(second->isPickUp);
  h.Release(1);
  h.Release(0);
  h.Seconds(0.3);
  ASSERT_TRUE(h.Press("Canvas/Second", 0));
  EXPECT_TRUE(second->isPickUp);
}

// (1, -1) is over 3 units from the nearest target, so the release counts as a cancel. With
// AutoBackWhenCancel off the item keeps its place, yet it must return to Shelf at its old index 1,
// between Before and After.
TEST_F(DragTest, DroppedWhereLetGoOrPutHomeAtOnce) {
  Load(DragScene(R"("AutoPlay": true, "AutoBackWhenCancel": false)", "ItemActionTrigger", kABC));
  Lift();
  h.DragTo(ScreenOf({1, -1, 0}), 6);
  h.Release();
  EXPECT_NEAR(WorldOf(item->GetObject()).x, 1, 1e-3);
  EXPECT_EQ(item->GetTransform()->Parent()->GetObject()->Name(), "Shelf");
  EXPECT_EQ(item->GetTransform()->SiblingIndex(), 1);
  EXPECT_FALSE(trigger->isActive);
  EXPECT_FALSE(item->isPickUp);
  // Put home at once, and not finished even with no target left.
  item->ChangeTarget(std::vector<Transform*>{});
  item->BackHomeImmediate();
  EXPECT_EQ(WorldOf(item->GetObject()), home);
  // Some frames are let through before the check, so a finish that came late would show too.
  h.Seconds(0.1);
  EXPECT_FALSE(item->isFinish);
}

TEST_F(DragTest, MoveToWithTheCheckPointAligned) {
  Load(DragScene(R"("AutoPlay": true)", "ItemActionTrigger", kABC));
  // Emptied first, so that the check point found afterwards can only come from AddPoint.
  trigger->checkPoint.Reset();
  trigger->AddPoint();
  ASSERT_NE(trigger->checkPoint, nullptr);
  EXPECT_EQ(trigger->checkPoint->GetObject()->Name(), "CheckPoint");
  // The check point is offset in x alone, by 0.1 to the left, so the alignment shows in x while y
  // must match B exactly.
  trigger->checkPoint->SetPosition(WorldOf(item->GetObject()) + Vec3{-0.1f, 0, 0});
  item->MoveTo(h.Find("Canvas/B")->GetTransform(), 0.2f, true);
  h.Seconds(0.3);
  EXPECT_NEAR(WorldOf(item->GetObject()).x, At("B").x + 0.2f, 1e-4);
  EXPECT_NEAR(WorldOf(item->GetObject()).y, At("B").y, 1e-4);
}

// While the item flies home its press handler is unbound, hence the count of 0. Play called in
// that time must not add a second handler to the one bound on arrival: with two, a single press
// would raise ChildActionStartEvent twice, which the lift counter would show.
TEST_F(DragTest, PlayDuringTheWayHomeBindsOnePressHandler) {
  Load(DragScene(R"("AutoPlay": true)", "ItemActionTrigger", kABC));
  auto* down = item->GetObject()->GetComponent<PointerDown>();
  Lift();
  h.DragTo(ScreenOf({0, -1, 0}), 4);
  h.Release();
  EXPECT_TRUE(item->isBackHomeAniming);
  EXPECT_EQ(down->trigger.ListenerCount(), 0u);
  item->Play();
  h.Seconds(0.3);
  EXPECT_FALSE(item->isBackHomeAniming);
  EXPECT_EQ(down->trigger.ListenerCount(), 1u);
  int lifts = 0;
  item->ChildActionStartEvent.AddListener([&] { ++lifts; });
  Lift();
  EXPECT_EQ(lifts, 1);
}

// With no Guide in the scene its instance is null, so each hint call has to pass over it quietly.
// The reach, the removal of A and the re-arming must still work, and the log must hold no error.
TEST_F(DragTest, WithoutAGuideEveryHintIsSkipped) {
  Load(DragScene(R"("AutoPlay": true)", "ItemActionTrigger", kABC, R"({"RecordingLauncher": {}})", false));
  EXPECT_EQ(Guide::Instance(), nullptr);
  item->ShowGuide();
  item->ShowGuideLoop();
  item->HideGuideLoop();
  Lift();
  EXPECT_TRUE(trigger->isActive);
  h.DragTo(ScreenOf(At("A")), 6);
  h.Seconds(1.1);  // the drop animation ends no hint and hands the item back
  EXPECT_EQ(Targets(), (std::vector<std::string>{"B", "C"}));
  EXPECT_TRUE(trigger->isActive);
  h.Release();
  EXPECT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Dump();
}

TEST_F(DragTest, TargetsInOrderAndTheFirstWithinReach) {
  Load(DragScene(R"("AutoPlay": true)", "ItemActionTrigger", std::string(kABC) + R"(, "IsTriggerInOrder": true)"));
  Lift();
  EXPECT_EQ(WorldOf(Arrow()), At("A"));  // in order: the first, not the nearest
  // B is within reach here but is second in the list, so waiting on it for three frames must take
  // nothing. Reaching A then removes A.
  h.DragTo(ScreenOf(At("B")), 6);
  h.Frames(3);
  EXPECT_EQ(Targets().size(), 3u);
  h.DragTo(ScreenOf(At("A")), 6);
  EXPECT_EQ(Targets(), (std::vector<std::string>{"B", "C"}));
  h.Release();

  // Out of order, two within reach: the earlier in the list wins.
  Load(DragScene(R"("AutoPlay": true)", "ItemActionTrigger", R"("targetTrans": [{"ref": 41}, {"ref": 40}], "distance": 200)"));
  Lift();
  // The point lies 1.5 units from both A and B, inside the reach of 200 canvas units, or 2 world
  // units. Neither is nearer, so list order decides and B wins. The count of 2 shows that B is
  // still listed while its reaction runs. Only the newest entry is read, as the first scene's
  // entries may still be there.
  h.MoveTo(ScreenOf({-1.5f, 2, 0}));
  EXPECT_EQ(Journal().back(), "B AnimPlay Item targets=2");
  h.Release();
}

TEST_F(DragTest, ReachIsUnderDistanceTimesTheUnitFactor) {
  Load(DragScene(R"("AutoPlay": true)", "ItemActionTrigger", R"("targetTrans": [{"ref": 41}])"));
  Lift();
  // Just outside 0.5 world units (the boundary itself is within a float's rounding).
  h.MoveTo(ScreenOf(At("B") + Vec3{0.505f, 0, 0}));
  // MoveTo goes there in one jump. A stepped drag from the previous point would cut the corner:
  // the midpoint is only about 0.36 from B, inside the reach.
  h.MoveTo(ScreenOf(At("B") + Vec3{0, -0.505f, 0}));
  h.Frames(2);
  EXPECT_TRUE(Journal().empty());
  h.MoveTo(ScreenOf(At("B") + Vec3{0.49f, 0, 0}));
  EXPECT_EQ(Journal().back(), "B AnimPlay Item targets=1");
  h.Release();
}

TEST_F(DragTest, MessageObjectsWrapAround) {
  Load(DragScene(R"("AutoPlay": true)", "ItemActionTrigger",
                 std::string(kABC) + R"(, "msgTargetGOs": [{"ref": 43}, {"ref": 44}])", R"({"QuickLauncher": {}})"));
  Lift();
  h.DragTo(ScreenOf(At("B")), 6);
  // B has index 1, so the second message object is told, ahead of the target's own AnimPlay. B and
  // M1 then leave their lists together.
  EXPECT_EQ(Journal().front(), "M1 ActionStart Item");
  EXPECT_EQ(Targets(), (std::vector<std::string>{"A", "C"}));
  ASSERT_EQ(trigger->msgTargetGOs.size(), 1u);
  EXPECT_EQ(trigger->msgTargetGOs[0]->Name(), "M0");
  Journal().clear();
  // C now has index 1 but one message object is left, so the index wraps to 1 % 1 = 0 and M0 is
  // told. M0 must stay listed, since A at index 0 uses it again.
  h.DragTo(ScreenOf(At("C")), 6);
  h.DragTo(ScreenOf(At("A")), 6);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"M0 ActionStart Item", "C AnimPlay", "M0 ActionStart Item", "A AnimPlay"}));
}

TEST_F(DragTest, AReactionThatHandsBackAtOnceSeesTheReachedTargetGone) {
  Load(DragScene(R"("AutoPlay": true, "MarkWhenFinish": true, "finEvent": [{"target": {"ref": 45}, "method": "Done"}])", "ItemActionTrigger",
                 std::string(kABC) + R"(, "IsTriggerInOrder": true, "finMsg": {"TargetGO": {"ref": 44}, "MessageName": "Done"})",
                 R"({"QuickLauncher": {}})"));
  Lift();
  h.DragTo(ScreenOf(At("A")), 6);
  // Re-armed inside the reaction: the hint points at the next target, not at the one just reached.
  EXPECT_TRUE(trigger->isActive);
  EXPECT_EQ(WorldOf(Arrow()), At("B"));
  EXPECT_EQ(Targets(), (std::vector<std::string>{"B", "C"}));
  // A reaction that also drops another target: the reached one still goes, by identity.
  h.FindAny("Canvas/B")->GetComponent<QuickLauncher>()->drop = "C";
  h.DragTo(ScreenOf(At("B")), 6);
  EXPECT_TRUE(Targets().empty());
  // The last one handed back at once: home and finished, the trigger's finish after the reaction.
  EXPECT_TRUE(item->isFinish);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"A AnimPlay", "B AnimPlay", "Journal Done", "M1 Done"}));
  h.Release();
  // Its done mark, transparent until now, shows 2 s after the item is home.
  auto* markGroup = h.FindAny("Item/Mark")->GetComponent<CanvasGroup>();
  ASSERT_NE(markGroup, nullptr);
  EXPECT_EQ(markGroup->Alpha(), 0);
  // The mark is sampled 2.1 s and 2.8 s after the drop: still fully transparent at the first,
  // opaque at the second, so the whole fade lies between them.
  h.Seconds(2.1);
  EXPECT_EQ(markGroup->Alpha(), 0);
  h.Seconds(0.7);
  EXPECT_NEAR(markGroup->Alpha(), 1, 1e-4);
}

// The reached target goes by identity: a reaction on C that drops A, before it in the list, still
// takes C (and only C) once it returns.
TEST_F(DragTest, AReactionThatDropsAnEarlierTargetStillTakesTheReachedOne) {
  Load(DragScene(R"("AutoPlay": true)", "ItemActionTrigger", kABC, R"({"QuickLauncher": {}})"));
  // Dropping A moves C from index 2 to index 1. Removal by an index noted before the reaction
  // would miss C in the list that is left, B and C.
  h.FindAny("Canvas/C")->GetComponent<QuickLauncher>()->drop = "A";
  Lift();
  h.DragTo(ScreenOf(At("C")), 6);
  EXPECT_EQ(Journal(), std::vector<std::string>{"C AnimPlay"});
  EXPECT_EQ(Targets(), std::vector<std::string>{"B"});
  EXPECT_FALSE(item->isFinish);
  h.Release();
}

// A reaction that finds the drop wrong sends the item home from inside AnimPlay: on the last target
// too it goes home unfinished, since the reached target is taken only after AnimPlay.
TEST_F(DragTest, AWrongDropOnTheLastTargetGoesHomeUnfinished) {
  Load(DragScene(R"("AutoPlay": true, "finEvent": [{"target": {"ref": 45}, "method": "Done"}])", "ItemActionTrigger",
                 R"("targetTrans": [{"ref": 40}], "finMsg": {"TargetGO": {"ref": 44}, "MessageName": "Done"})",
                 R"({"WrongDropLauncher": {}})"));
  Lift();
  h.DragTo(ScreenOf(At("A")), 6);
  EXPECT_FALSE(item->isFinish);
  EXPECT_TRUE(item->isBackHomeAniming);
  // The trigger still reports its list done; the item's own finish never comes.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"A AnimPlay", "M1 Done"}));
  h.Release();
  // The wait covers the whole way home, so a finish raised on arrival would show in the flag or as
  // an extra journal entry.
  h.Seconds(0.5);
  EXPECT_FALSE(item->isFinish);
  EXPECT_EQ(WorldOf(item->GetObject()), home);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"A AnimPlay", "M1 Done"}));
}

// This trigger removes nothing: the destroyed A keeps its slot as a null reference and is passed
// over both when hints are shown and when the reach is tested. Each arming shows the hints of B
// and C anew.
TEST_F(DragTest, SecondTriggerKeepsItsTargetsAndSkipsAbsentOnes) {
  Load(DragScene(R"("AutoPlay": true)", "ItemActionTrigger2", kABC, R"({"QuickLauncher": {}})"));
  DestroyNow(h.Find("Canvas/A"));
  Lift();
  EXPECT_EQ(Journal(), (std::vector<std::string>{"B ShowGuide", "C ShowGuide"}));
  Journal().clear();
  h.MoveTo(ScreenOf(At("B")));
  EXPECT_EQ(Journal(), (std::vector<std::string>{"B AnimPlay", "B ShowGuide", "C ShowGuide"}));
  EXPECT_EQ(Targets(), (std::vector<std::string>{"gone", "B", "C"}));
  // Re-armed, it reaches the same target again and never finishes by itself.
  h.MoveTo(ScreenOf(At("B") + Vec3{0.1f, 0, 0}));
  // The second reach adds one AnimPlay and two ShowGuide entries to the three already there. The
  // count relies on single MoveTo calls, since each step of a longer drag near B could reach it
  // again.
  EXPECT_EQ(Journal().size(), 6u);
  EXPECT_FALSE(item->isFinish);
  h.Release();
  h.Seconds(0.3);
  EXPECT_FALSE(item->isFinish);
  EXPECT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Dump();
}

// A child canvas with its own sorting would not follow the order of the carried item, so its
// override is off during the drag while the item's own canvas has it on. Both are swapped back by
// the release itself, with no frame in between.
TEST_F(DragTest, ChildCanvasesGiveWayWhileCarried) {
  Load(DragScene(R"("AutoPlay": true)", "ItemActionTrigger", kABC));
  SceneObject* badge = SceneObject::Create("Badge", item->GetTransform(), true);
  auto* canvas = badge->AddComponent<Canvas>();
  canvas->overrideSorting = true;
  canvas->sortingOrder = 5;
  Lift();
  EXPECT_FALSE(canvas->overrideSorting);
  EXPECT_TRUE(item->GetObject()->GetComponent<Canvas>()->overrideSorting);
  h.DragTo(ScreenOf({0, -1, 0}), 3);
  h.Release();
  EXPECT_TRUE(canvas->overrideSorting);
  EXPECT_FALSE(item->GetObject()->GetComponent<Canvas>()->overrideSorting);
}

namespace {

// An item that stays where it is let go, on a shelf at the bottom left; a button (the settings gear)
// drawn over the top right.
struct LetGo {
  // Also becomes the suffix of the test name, so it must be unique and hold just letters, digits
  // or underscores.
  const char* kind;
  // Begins with a comma because it is appended after the Image entry; an empty string leaves the
  // item with the Image alone.
  const char* item;  // the item's components
  bool inStep;       // played as a step of a sequence
};

// GoogleTest finds this by argument-dependent lookup and prints the kind instead of the raw bytes
// of the struct.
void PrintTo(const LetGo& c, std::ostream* os) { *os << c.kind; }

std::string LetGoScene(const LetGo& c) {
  std::string item = R"({"id": 30, "name": "Item", "rect": {"size": [100, 100]}, "components": [{"Image": {}})" +
                     std::string(c.item) + "]}";
  // Here the item has no drag component of its own; the FollowMouse step refers to it by id 30 and
  // makes it draggable while the step plays.
  std::string step = c.inStep ? R"(,
    {"id": 50, "name": "Seq", "rect": {}, "components": [{"UIInteractiveManager": {"ShakeWhenDisable2": false, "AutoPlayFirst": true}}],
     "children": [{"id": 51, "name": "Follow", "rect": {}, "components": [{"FollowMouse": {"InteractiveItem": {"ref": 30},
       "followStartType": "ClickStart", "NotCancel": true, "isTriggerCheck": true, "isShowGuide": false}}]}]})"
                              : "";
  // Gear comes last under the canvas, so it is drawn above the item and is hit first where they
  // overlap.
  return CanvasScene(R"({"id": 20, "name": "Shelf", "rect": {"position": [-400, -250], "size": [200, 200]}, "children": [)" +
                     item + "]}" + step + R"(,
    {"id": 60, "name": "Gear", "rect": {"position": [400, 250], "size": [120, 120]}, "components": [{"Image": {}}, {"Button": {}}]})");
}

class LetGoTest : public ::testing::TestWithParam<LetGo> {
 protected:
  static HarnessOptions Options() {
    RegisterRoadTypes();
    return {};
  }
  PlayHarness h{Options()};
};

}  // namespace

// Let go on the button, the item comes back to the shelf; beside it, even partly under it with its
// middle free, it stays where it was let go; and a tap on the gear still opens it.
TEST_P(LetGoTest, OnAButtonItComesHomeBesideItItStays) {
  ASSERT_TRUE(h.LoadSceneText("LetGo", LetGoScene(GetParam())));
  h.Frame();
  SceneObject* item = h.Find("Canvas/Shelf/Item");
  // Taken once, before the first drop: the last case must return here although two earlier drops
  // left the item elsewhere.
  const Vec3 home = WorldOf(item);
  int clicks = 0;
  h.Find("Canvas/Gear")->GetComponent<Button>()->onClick.AddListener([&] { ++clicks; });
  struct Drop {
    Vec3 at;
    bool staysThere;
  };
  // The gear spans x 3.4 to 4.6 and y 1.9 to 3.1. At x 3.05 the item's right edge, 3.55, lies
  // under it but the middle is free, so it stays; (4.3, 2.8) is off the gear's centre yet still on
  // it, so it goes home. The third resting place also leaves the item's middle free for the next
  // press.
  for (const Drop& d : {Drop{{4, 2.5f, 0}, false}, Drop{{0, 0, 0}, true}, Drop{{3.05f, 2.5f, 0}, true},
                        Drop{{4.3f, 2.8f, 0}, false}}) {
    SCOPED_TRACE(d.at.x);
    h.Press(ScreenOf(WorldOf(item)));
    h.DragTo(ScreenOf(d.at), 8);
    h.Release();
    h.Seconds(0.5);
    EXPECT_NEAR(Vec2::Distance(WorldOf(item).xy(), (d.staysThere ? d.at : home).xy()), 0, 0.01)
        << (d.staysThere ? "stays where it was let go" : "comes home");
  }
  // Letting go over the gear twice must not count as a click; the tap afterwards shows that the
  // listener does work.
  EXPECT_EQ(clicks, 0);
  ASSERT_TRUE(h.Tap("Canvas/Gear"));
  EXPECT_EQ(clicks, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, LetGoTest,
    ::testing::Values(LetGo{"DragItem", R"(, {"DragItem": {"AutoPlay": true, "AutoBackWhenCancel": false}})", false},
                      LetGo{"UIDragFSM", R"(, {"UIDragFSM": {}})", false}, LetGo{"FollowMouse", "", true}),
    [](const ::testing::TestParamInfo<LetGo>& c) { return std::string(c.param.kind); });
