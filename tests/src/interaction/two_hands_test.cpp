#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/input/Input.h"
#include "src/interaction/tracing/ArrowOrbitBtn.h"
#include "src/interaction/lists/DragBtn.h"
#include "src/interaction/drags/DragItem.h"
#include "src/interaction/hands/FollowMouse.h"
#include "src/interaction/tools/ItemFlyInOut.h"
#include "src/interaction/hands/ItemTrigger.h"
#include "src/interaction/turning/RotateBtn.h"
#include "src/interaction/triggers/TriggerActivation.h"
#include "src/interaction/steps/UIInteractiveManager.h"
#include "tests/src/interaction/InteractionScene.h"

// Every kind of tool a child moves belongs to the finger that took it: played with a palm resting on
// the background (down before the working finger, held to the end) each ends as it does alone, and
// where two can be carried at once, each ends as it would alone.
namespace {

constexpr int kPalm = 7;
const Vec2 kPalmAt{2, 250};  // the left edge, a third of the way up

// Plays a kind; what a child would find wrong, or nothing.
using Play = std::function<std::string(PlayHarness&)>;

struct Kind {
  const char* name;
  std::string scene;
  Play alone;       // with the working finger 0
  Play twoAtOnce;   // fingers 0 and 1 at once; none where the kind has one thing
};

std::string Problem(bool ok, const std::string& what) { return ok ? "" : what + "; "; }

bool Near(SceneObject* o, Vec3 world) { return o && Vec2::Distance(WorldOf(o).xy(), world.xy()) < 0.05f; }

// Moves fingers together, a frame a step, each from where it is to its point.
void MoveTogether(PlayHarness& h, const std::vector<std::pair<int, Vec2>>& to, int steps = 10) {
  std::vector<Vec2> from;
  for (auto& [finger, p] : to) from.push_back(h.Driver().Position(finger));
  for (int k = 1; k <= steps; ++k) {
    for (size_t i = 0; i < to.size(); ++i)
      h.Driver().MoveTo(Vec2::LerpUnclamped(from[i], to[i].second, static_cast<float>(k) / steps), to[i].first);
    h.Frame();
  }
}

// Two items on a shelf and a target each above, whose drop animation hands the item back after 1 s.
const char* kItems = R"(
    {"id": 40, "name": "T0", "rect": {"position": [-200, 200], "size": [100, 100]}, "components": [{"Image": {}}, {"DragItemAnimLauncher": {}}]},
    {"id": 41, "name": "T1", "rect": {"position": [200, 200], "size": [100, 100]}, "components": [{"Image": {}}, {"DragItemAnimLauncher": {}}]},
    {"id": 30, "name": "Item0", "rect": {"position": [-200, -200], "size": [100, 100]},
     "components": [{"Image": {}}, {"DragItem": {"AutoPlay": true}}, {"DragItemAnimReceiver": {}}],
     "children": [{"id": 31, "name": "Trigger", "rect": {}, "components": [{"ItemActionTrigger": {"targetTrans": [{"ref": 40}], "ShowGuide": false}}]}]},
    {"id": 32, "name": "Item1", "rect": {"position": [200, -200], "size": [100, 100]},
     "components": [{"Image": {}}, {"DragItem": {"AutoPlay": true}}, {"DragItemAnimReceiver": {}}],
     "children": [{"id": 33, "name": "Trigger", "rect": {}, "components": [{"ItemActionTrigger": {"targetTrans": [{"ref": 41}], "ShowGuide": false}}]}]})";

DragItem* Item(PlayHarness& h, int i) { return h.FindAny("Item" + std::to_string(i))->GetComponent<DragItem>(); }

std::string Drag(PlayHarness& h) {
  const Vec3 home = WorldOf(Item(h, 0)->GetObject());
  h.Press(ScreenOf(home));
  h.DragTo(ScreenOf({0, 0, 0}), 8);
  std::string wrong = Problem(Near(Item(h, 0)->GetObject(), {0, 0, 0}), "the item is not under the finger");
  h.Release();
  h.Seconds(0.4);
  return wrong + Problem(Near(Item(h, 0)->GetObject(), home), "the item is not back home");
}

std::string DragTwo(PlayHarness& h) {
  const Vec3 home0 = WorldOf(Item(h, 0)->GetObject()), home1 = WorldOf(Item(h, 1)->GetObject());
  h.Driver().Press(ScreenOf(home0), 0);
  h.Driver().Press(ScreenOf(home1), 1);
  h.Frame();
  MoveTogether(h, {{0, ScreenOf({-1, 0, 0})}, {1, ScreenOf({1, 0, 0})}});
  std::string wrong = Problem(Near(Item(h, 0)->GetObject(), {-1, 0, 0}) && Near(Item(h, 1)->GetObject(), {1, 0, 0}),
                              "an item is not under its own finger");
  h.Release(0);
  h.Seconds(0.4);
  wrong += Problem(Near(Item(h, 0)->GetObject(), home0) && Near(Item(h, 1)->GetObject(), {1, 0, 0}),
                   "letting go of one moves the other");
  h.Release(1);
  h.Seconds(0.4);
  return wrong + Problem(Near(Item(h, 1)->GetObject(), home1), "the second item is not back home");
}

std::string Drop(PlayHarness& h) {
  h.Press(ScreenOf(WorldOf(Item(h, 0)->GetObject())));
  h.DragTo(ScreenOf({-2, 2, 0}), 8);
  h.Release();
  h.Seconds(1.6);
  return Problem(Item(h, 0)->isFinish, "the item dropped on its target never finishes");
}

std::string DropTwo(PlayHarness& h) {
  h.Driver().Press(ScreenOf(WorldOf(Item(h, 0)->GetObject())), 0);
  h.Driver().Press(ScreenOf(WorldOf(Item(h, 1)->GetObject())), 1);
  h.Frame();
  MoveTogether(h, {{0, ScreenOf({-2, 2, 0})}, {1, ScreenOf({2, 2, 0})}});
  h.Release(0);
  h.Release(1);
  h.Seconds(1.6);
  return Problem(Item(h, 0)->isFinish && Item(h, 1)->isFinish, "an item dropped on its target never finishes");
}

// A sponge rubbed over mud, ten contacts a second, until its value is full.
const char* kRub = R"(
    {"id": 10, "name": "Sponge", "rect": {"position": [-300, -200], "size": [80, 80]}, "components": [{"Image": {}}]},
    {"id": 11, "name": "Mud", "rect": {"position": [200, 0], "size": [100, 100]},
     "components": [{"BoxCollider": {"size": [100, 100]}}, {"TriggerActivation": {}}]},
    {"id": 20, "name": "Seq", "rect": {}, "components": [{"UIInteractiveManager": {"ShakeWhenDisable2": false}}],
     "children": [{"id": 21, "name": "Rub", "rect": {}, "components": [{"FollowMouse": {"InteractiveItem": {"ref": 10},
                    "followStartType": "ClickStart", "isTriggerCheck": true, "useTriggerValue": true, "isShowGuide": false}}]},
                  {"id": 22, "name": "Wait", "rect": {}, "components": [{"DelayOneTime": {"delayTime": 100}}]}]})";

std::string Rub(PlayHarness& h) {
  h.Press("Canvas/Sponge");
  for (int i = 0; i < 150; ++i) h.MoveTo(ScreenOf({i % 2 ? 2.15f : 1.85f, 0, 0}));
  std::string wrong = Problem(h.Find("Canvas/Seq")->GetComponent<UIInteractiveManager>()->currentIndex == 1,
                              "the rub never fills");
  h.Release();
  return wrong;
}

// A row of three arrow segments shown, traced by sliding over them; the count of its finishes.
const int* ShowTrace(PlayHarness& h) {
  static int finished;
  finished = 0;
  ArrowOrbitBtn* btn = ArrowOrbitBtn::Create({0, 0, 0}, h.Find("Canvas")->GetTransform());
  if (!btn) return nullptr;
  btn->finishEvent.AddListener([] { ++finished; });
  btn->Play();
  h.Seconds(0.6);
  return &finished;
}

std::string Trace(PlayHarness& h) {
  const int* finished = ShowTrace(h);
  if (!finished) return "no trace";
  h.Press(ScreenOf({-3, -1, 0}));
  for (float x : {-1.2f, 0.0f, 1.2f}) h.DragTo(ScreenOf({x, 0, 0}), 4);
  h.Release();
  return Problem(*finished == 1, "the traced row never finishes");
}

// A second finger sliding over the row while the first traces it moves nothing on.
std::string TraceWithASecondFinger(PlayHarness& h) {
  const int* finished = ShowTrace(h);
  if (!finished) return "no trace";
  h.Press(ScreenOf({-3, -1, 0}), 0);
  h.DragTo(ScreenOf({-1.2f, 0, 0}), 4, 0);
  h.Press(ScreenOf({-3, 1, 0}), 1);
  h.DragTo(ScreenOf({0, 0, 0}), 4, 1);
  h.DragTo(ScreenOf({3, 0, 0}), 6, 1);
  std::string wrong = Problem(*finished == 0, "the other finger finished the trace");
  h.Release(1);
  h.DragTo(ScreenOf({0, 0, 0}), 4, 0);
  h.DragTo(ScreenOf({1.2f, 0, 0}), 4, 0);
  h.Release(0);
  return wrong + Problem(*finished == 1, "the traced row never finishes");
}

// A tool flies in, is dragged onto its stand-by place and pours there; its flyer then reports.
const char* kPour = R"(
    {"id": 10, "name": "Start", "rect": {"position": [-900, 0]}},
    {"id": 11, "name": "In", "rect": {"position": [-300, 0]}},
    {"id": 12, "name": "StandBy", "rect": {"position": [200, 0], "size": [100, 100]}},
    {"id": 14, "name": "Out", "rect": {"position": [900, 0]}},
    {"id": 20, "name": "Flyer", "rect": {},
     "components": [{"ItemFlyInOut": {"startPos": {"ref": 10}, "inPos": {"ref": 11}, "standByPos": {"ref": 12},
                                      "outPos": {"ref": 14}, "mainItem": {"ref": 22}, "mainItemSlot": {"ref": 21}}}],
     "children": [{"id": 21, "name": "Slot", "rect": {}, "children": [
       {"id": 22, "name": "Milk", "rect": {"size": [100, 100]}, "components": [{"Image": {}}, {"DaoYeTi": {"pourTotalTime": 0.5}}]}]}]})";

std::string Pour(PlayHarness& h) {
  auto* flyer = h.Find("Canvas/Flyer")->GetComponent<ItemFlyInOut>();
  int done = 0;
  flyer->finEvent.AddListener([&] { ++done; });
  flyer->Play();
  h.Seconds(0.6);
  h.Press("Canvas/Flyer/Slot/Milk");
  h.DragTo(ScreenOf({2, 0, 0}), 10);
  h.Release();
  h.Seconds(4);
  return Problem(done == 1, "the tool never stands by and pours");
}

// A knob turned round its centre at its starting radius.
const char* kKnob = R"(
    {"id": 40, "name": "Centre", "rect": {"position": [0, 0], "size": [10, 10]}},
    {"id": 41, "name": "Knob", "rect": {"position": [0, -100], "size": [60, 60]},
     "components": [{"Image": {}}, {"RotateBtn": {"Center": {"ref": 40}}}]})";

std::string Turn(PlayHarness& h) {
  h.Press("Canvas/Knob");
  h.DragTo(ScreenOf({2, 0, 0}), 8);
  std::string wrong = Problem(Near(h.Find("Canvas/Knob"), {1, 0, 0}), "the knob does not turn towards the finger");
  h.Release();
  return wrong;
}

// Copies pulled out of a list cell across the list and carried onto a car, which counts each.
int* CountHits(PlayHarness& h) {
  static int hits;
  hits = 0;
  h.Find("Canvas/Car")->GetComponent<TriggerActivation>()->OnTrigger.AddListener([](Vec3, SceneObject*) { ++hits; });
  return &hits;
}

std::string Pick(PlayHarness& h) {
  const int* hits = CountHits(h);
  const Vec2 cell = ScreenOf({0, 0, 0});
  h.Press(cell);
  h.MoveTo(cell + Vec2{30, 2});
  h.DragTo(ScreenOf({4, 0, 0}), 10);
  h.Release();
  h.Frames(2);
  return Problem(*hits == 1, "the pulled-out copy never reaches its slot");
}

std::string PickTwo(PlayHarness& h) {
  const int* hits = CountHits(h);
  // One copy pulled out and carried aside, then a second one by another finger, the first still down.
  const Vec2 cell = ScreenOf({0, 0, 0});
  h.Press(cell, 0);
  h.MoveTo(cell + Vec2{30, 2}, 0);
  h.DragTo(ScreenOf({2, -2, 0}), 6, 0);
  h.Press(cell, 1);
  h.MoveTo(cell + Vec2{30, 2}, 1);
  std::string wrong = Problem(DragBtn::ActiveDragBtns().size() == 2, "two fingers do not pull out two copies");
  MoveTogether(h, {{0, ScreenOf({4, -0.4f, 0})}, {1, ScreenOf({4, 0.4f, 0})}});
  h.Release(0);
  h.Release(1);
  h.Frames(2);
  return wrong + Problem(*hits == 2, "a copy never reaches its slot");
}

// A hand step begun by a press on the hand: the hand follows that finger to a candle; its lift ends
// the step.
const char* kHand = R"(
    {"id": 30, "name": "Candle", "rect": {"position": [200, 100], "size": [80, 80]}, "components": [{"Image": {}}]},
    {"id": 40, "name": "Hand", "rect": {"position": [0, -250], "size": [60, 60]},
     "components": [{"Image": {}}, {"PointerDown": {}}, {"UIInteractiveManager": {"AutoPlayFirst": false}}],
     "children": [{"id": 41, "name": "Touch", "rect": {},
                   "components": [{"ItemTrigger": {"Hand": {"ref": 40}, "myTriggerCheck": {"targetTriggers": [{"ref": 30}]}}}]}]})";

std::string Hand(PlayHarness& h) {
  auto* manager = h.Find("Canvas/Hand")->GetComponent<UIInteractiveManager>();
  auto* touch = h.Find("Canvas/Hand/Touch")->GetComponent<ItemTrigger>();
  h.Press("Canvas/Hand");
  manager->Play();
  h.Frame();
  h.DragTo(ScreenOf({2, 1, 0}), 8);
  std::string wrong = Problem(touch->currentStep == 2, "the hand never reaches the candle");
  h.Seconds(0.3);
  h.Release();
  h.Frames(2);
  return wrong + Problem(manager->isFinish, "the lift of its finger does not end the step");
}

std::vector<Kind> Kinds() {
  return {
      {"a drag", CanvasScene(kItems), Drag, DragTwo},
      {"a drop onto a target", CanvasScene(kItems), Drop, DropTwo},
      {"a rub", CanvasScene(kRub), Rub, {}},
      {"a trace", CanvasScene(""), Trace, TraceWithASecondFinger},
      {"a pour", CanvasScene(kPour), Pour, {}},
      {"a circling control", CanvasScene(kKnob), Turn, {}},
      {"a pick into a slot", "dragout.json", Pick, PickTwo},
      {"a follow-the-finger hand", CanvasScene(kHand), Hand, {}},
  };
}

bool Load(PlayHarness& h, const Kind& k) {
  const bool file = k.scene.ends_with(".json");
  const bool loaded = file ? h.LoadSceneFile(InteractionFixture(k.scene), "Tools") : h.LoadSceneText("Tools", k.scene);
  h.Frame();
  return loaded;
}

}  // namespace

TEST(TwoHands, EveryKindOfToolBelongsToTheFingerThatTookIt) {
  for (const Kind& k : Kinds()) {
    SCOPED_TRACE(k.name);
    {
      PlayHarness h;
      h.Press(kPalmAt, kPalm);
      ASSERT_TRUE(Load(h, k));
      EXPECT_EQ(k.alone(h), "") << "with a palm resting";
      EXPECT_TRUE(h.Driver().IsDown(kPalm));
    }
    if (!k.twoAtOnce) continue;
    PlayHarness h;
    ASSERT_TRUE(Load(h, k));
    EXPECT_EQ(k.twoAtOnce(h), "") << "two at once";
  }
}
