/*
 * Tests pulling copies out of buttons and list cells: which swipes do it, what a copy does on its
 * way, and how the registries of copies are emptied. Swipe judgement is checked first as a plain
 * function, then through press, move and release inside a scroll list. The list has to give up
 * scrolling while a copy is out and get it back after the lift. The registries are static and
 * outlive a scene, so entries can be dead, and tests that pull several times clear them in
 * between.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "src/interaction/lists/DragBtn.h"
#include "src/interaction/lists/DragDirectionCheckBtn.h"
#include "src/interaction/lists/ScrollViewDragItem.h"
#include "src/interaction/triggers/TriggerActivation.h"
#include "src/interaction/steps/UIInteractiveManager.h"
#include "tests/src/interaction/InteractionScene.h"

namespace {

// SetUp loads a scene file and listens to the car. A failed ASSERT there makes GoogleTest skip the
// test body, so the tests use car and list without checking them.
class DragOutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.LoadSceneFile(InteractionFixture("dragout.json"), "DragOut"));
    h.Frame();
    car = h.Find("Canvas/Car")->GetComponent<TriggerActivation>();
    // The name is stored as text, not as a pointer, because the copy that touched the car is
    // destroyed soon after the hit.
    car->OnTrigger.AddListener([this](Vec3 p, SceneObject* by) { hits.push_back({p, by ? by->Name() : ""}); });
    list = h.Find("Canvas/List")->GetComponent<ScrollRect>();
  }
  // Live copies in the registry.
  static int LiveCopies() {
    // An entry whose object was destroyed gives null but stays in the registry until something
    // prunes it, so this count can be lower than the registry's size.
    int n = 0;
    for (auto& r : DragBtn::ActiveDragBtns()) n += r.Get() != nullptr;
    return n;
  }
  struct Hit {
    Vec3 at;
    std::string by;
  };
  PlayHarness h;
  TriggerActivation* car = nullptr;
  ScrollRect* list = nullptr;
  std::vector<Hit> hits;
};

}  // namespace

// Pure arithmetic without a scene. Signs do not matter: {-40, 3} is across just as {30, 2} is.
// Undecided is not kept for short moves alone, as {90, 90} gives -1 as well as {10, 10}.
TEST(DragDirection, SwipeTable) {
  struct Case {
    Vec2 d;
    bool firstHorizontal;
    int verdict;  // 1 across, 2 along, 0 neither, -1 undecided
  };
  // The flag settles the unclear slopes: {30, 30} is across without firstHorizontal and neither
  // with it. At exactly nine to one the two sides differ: {90, 10} is not yet across with the
  // flag, since 90 is not more than 9 * 10, while {10, 90} without it already counts as along.
  const Case cases[] = {
      {{30, 2}, true, 1},    {{30, 10}, true, 0},   {{5, 40}, true, 2},    {{-40, 3}, true, 1},
      {{20, 60}, false, 1},  {{2, 60}, false, 2},   {{10, 10}, true, -1},  {{24, -24}, false, -1},
      {{90, 90}, true, -1},  {{0, -30}, true, 2},   {{30, 30}, false, 1},  {{30, 30}, true, 0},
      // Either side of 1:9: across needs nine times as much across as along, first or not.
      {{91, 10}, true, 1},   {{89, -10}, true, 0},  {{90, 10}, true, 0},
      {{10, 89}, false, 1},  {{-10, 91}, false, 2}, {{10, 90}, false, 2},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DragDirectionCheckBtn::Judge(c.d, c.firstHorizontal), c.verdict)
        << "d=(" << c.d.x << "," << c.d.y << ") firstHorizontal=" << c.firstHorizontal;
}

TEST_F(DragOutTest, AcrossAVerticalListPullsACopyThatActivatesTheCarAtTheContact) {
  Vec2 cell = ScreenOf({0, 0, 0});
  h.Press(cell);
  h.MoveTo(cell + Vec2{30, 2});
  ASSERT_EQ(LiveCopies(), 1);
  EXPECT_FALSE(list->vertical) << "the list stops scrolling while the copy is out";
  SceneObject* copy = DragBtn::ActiveDragBtns().front()->GetObject();
  // Copied now, since the object is gone by the time the hit is compared.
  const std::string copyName = copy->Name();
  EXPECT_NEAR(WorldOf(copy).x, 0.3f, 0.01f);
  // The highlight sits behind the cell's holder.
  EXPECT_EQ(h.Find("Canvas/List/Content")->GetTransform()->GetChild(0)->GetObject()->Name().rfind("ItemSelectEffectBGPrefab", 0), 0u);
  // The drag runs on for all of its ten steps, yet one hit is expected: the first contact uses the
  // copy up.
  h.DragTo(ScreenOf({4, 0.2f, 0}), 10);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].by, copyName);
  EXPECT_GT(hits[0].at.x, 3.0f) << "the contact position is passed on, not the origin";
  // The copy leaves after this frame with the finger still down. The later lift must nevertheless
  // give the list its scrolling back, even though no copy is left to drop.
  h.Frame();
  EXPECT_EQ(LiveCopies(), 0);
  h.Release();
  h.Frame();
  EXPECT_TRUE(list->vertical);
}

TEST_F(DragOutTest, OtherSwipesFireNoPullOut) {
  Vec2 cell = ScreenOf({0, 0, 0});
  h.Press(cell);
  h.MoveTo(cell + Vec2{30, 10});
  // Twice the distance at the same three-to-one slope, so a longer swipe alone must not turn into
  // a pull-out.
  h.MoveTo(cell + Vec2{60, 20});
  EXPECT_EQ(LiveCopies(), 0);
  EXPECT_TRUE(list->vertical);
  h.Release();
  h.Frame();
  h.Press(cell);
  h.MoveTo(cell + Vec2{5, 40});
  EXPECT_EQ(LiveCopies(), 0) << "a swipe along the list scrolls it";
  h.Release();
}

TEST_F(DragOutTest, ALiftFliesTheCopyBackWithoutTouchingWhatItPasses) {
  // Outside a list a swipe along pulls out; the copy is dropped beyond the car.
  Vec2 free = ScreenOf({-4, 0, 0});
  h.Press(free);
  h.MoveTo(free + Vec2{0, 40});
  ASSERT_EQ(LiveCopies(), 1);
  // The raw pointer holds as long as the copy lives. It is read until the flight back has ended
  // and must not be used after the last wait, when the copy is gone.
  DragBtn* copy = DragBtn::ActiveDragBtns().front().Get();
  // The copy gets the car as its target by hand, and InitWithGO then applies the changed list.
  // Without a target the later checks for no hit would prove nothing.
  copy->myTriggerCheck.targetTriggers = {Ref<SceneObject>(car->GetObject())};
  copy->myTriggerCheck.InitWithGO(copy->GetObject());
  // The path goes round the car: down to y -3, across to x 7, then up again. The straight flight
  // home from (7, 0) to (-4, 0) crosses the car, which the outward way avoided.
  h.DragTo(ScreenOf({-4, -3, 0}), 4);
  h.DragTo(ScreenOf({7, -3, 0}), 10);
  h.DragTo(ScreenOf({7, 0, 0}), 4);
  ASSERT_TRUE(hits.empty());
  h.Release();
  h.Frame();
  Vec3 home = copy->defPos;
  EXPECT_NEAR(home.x, -4, 0.01f) << "a copy is made where its template lies";
  // The flight is sampled at three points after the lift: at 0.45 s the copy still exists, at 0.55
  // s it is back at its start, and by 0.8 s it has been destroyed and has left the registry, with
  // no dead entry behind.
  h.Seconds(0.45);
  EXPECT_TRUE(hits.empty()) << "passing the car on the way back activates nothing";
  EXPECT_EQ(LiveCopies(), 1);
  h.Seconds(0.1);
  EXPECT_NEAR(WorldOf(copy->GetObject()).x, home.x, 0.01f);
  h.Seconds(0.25);
  EXPECT_EQ(LiveCopies(), 0);
  EXPECT_TRUE(DragBtn::ActiveDragBtns().empty());
}

TEST_F(DragOutTest, ClearGroupRemovesItsGroupAndPrunesTheDead) {
  // The copy is carried 150 pixels down before the lift, clear of the cell, so that the next press
  // lands on the cell and not on the copy. Just one frame follows the lift, so a copy that flies
  // back is still registered when the next one is pulled.
  auto pull = [&](Vec2 at, Vec2 move) {
    h.Press(at);
    h.MoveTo(at + move);
    h.DragTo(at + move + Vec2{0, -150}, 3);
    h.Release();
    h.Frame();
  };
  // Two copies come from the list, by a swipe to the right and one to the left, and a third from
  // the button outside it.
  pull(ScreenOf({0, 0, 0}), {30, 2});
  pull(ScreenOf({0, 0, 0}), {-30, 1});
  pull(ScreenOf({-4, 0, 0}), {0, 40});
  ASSERT_EQ(DragBtn::ActiveDragBtns().size(), 3u);
  DragBtn::ClearGroup("wheels");
  // Checked without a frame in between: ClearGroup takes its entries out of the registry at once,
  // not when the objects are destroyed.
  ASSERT_EQ(DragBtn::ActiveDragBtns().size(), 1u);
  EXPECT_EQ(DragBtn::ActiveDragBtns()[0]->groupId, "free");
  // A scene change leaves the last entry dead; a clear of another group prunes it.
  ASSERT_TRUE(h.LoadSceneText("Other", CanvasScene("")));
  h.Frame();
  ASSERT_EQ(DragBtn::ActiveDragBtns().size(), 1u);
  EXPECT_EQ(DragBtn::ActiveDragBtns()[0].Get(), nullptr);
  DragBtn::ClearGroup("wheels");
  EXPECT_TRUE(DragBtn::ActiveDragBtns().empty());
}

namespace {

// Receives the drag messages of the stickers list.
class StickerBoard : public Component {
 public:
  std::vector<std::string> got;
  // A message without an object is recorded as "none" rather than dereferenced.
  void Started(SceneObject* o) { got.push_back("start " + (o ? o->Name() : std::string("none"))); }
  void Ended(SceneObject* o) { got.push_back("end " + (o ? o->Name() : std::string("none"))); }
};

std::string StickerList() {
  // The type registry lasts for the whole process, so the guard keeps a repeated run from
  // registering the component again. The method names given here are the ones the scene's
  // MessageName fields look up.
  if (TypeRegistry::Get().FirstTime("tests.interaction.stickers"))
    TypeRegistry::Get()
        .ComponentType<StickerBoard>("StickerBoard")
        .Method("Started", &StickerBoard::Started)
        .Method("Ended", &StickerBoard::Ended);
  // StarSticker is the inactive template that copies are made from. Empty has a picture but no
  // drag item, which is there to bring out the error the test looks for.
  return CanvasScene(R"(
    {"id": 5, "name": "Board", "rect": {"position": [300, 0], "size": [400, 400]}, "components": [{"StickerBoard": {}}]},
    {"id": 20, "name": "Stickers", "rect": {"size": [120, 400]},
     "components": [{"Image": {"color": [1, 1, 1, 0.2]}},
                    {"ScrollRect": {"content": {"ref": 21}, "horizontal": false, "vertical": true}},
                    {"ScrollViewWithDragCreateBtn2": {
                       "dragStartMsg": {"TargetGO": {"ref": 5}, "MessageName": "Started"},
                       "dragEndMsg": {"TargetGO": {"ref": 5}, "MessageName": "Ended"}}}],
     "children": [
       {"id": 21, "name": "Content", "rect": {"size": [120, 400]},
        "children": [
          {"id": 30, "name": "Star", "rect": {"size": [100, 100]},
           "components": [{"Image": {}}, {"ScrollViewDragItemCreater": {}}],
           "children": [{"id": 31, "name": "StarSticker", "active": false, "rect": {"size": [100, 100]},
                         "components": [{"Image": {}}, {"ScrollViewDragItem": {"groupId": "stickers"}}]}]},
          {"id": 32, "name": "Empty", "rect": {"position": [0, -120], "size": [100, 100]}, "components": [{"Image": {}}]}
        ]}
     ]})");
}

}  // namespace

TEST(StickerListTest, ACopyReportsItsDragAndStaysWhereDropped) {
  PlayHarness h;
  ASSERT_TRUE(h.LoadSceneText("Stickers", StickerList()));
  h.Frame();
  EXPECT_TRUE(h.Logs().ContainsError("the cell Empty holds no ScrollViewDragItem"));
  auto* board = h.Find("Canvas/Board")->GetComponent<StickerBoard>();
  Vec2 cell = ScreenOf({0, 0, 0});
  h.Press(cell);
  // Ten to one, so clearly across the vertical list, this time to the left.
  h.MoveTo(cell + Vec2{-30, 3});
  ASSERT_EQ(ScrollViewDragItem::ActiveScrollViewDragItems().size(), 1u);
  ScrollViewDragItem* copy = ScrollViewDragItem::ActiveScrollViewDragItems()[0].Get();
  ASSERT_EQ(board->got, std::vector<std::string>{"start " + copy->Name()});
  h.DragTo(ScreenOf({3, 1, 0}), 6);
  h.Release();
  // Several frames pass so that a repeated end message would show up in the exact comparison.
  h.Frames(3);
  EXPECT_EQ(board->got, (std::vector<std::string>{"start " + copy->Name(), "end " + copy->Name()}));
  EXPECT_NEAR(WorldOf(copy->GetObject()).x, 3, 0.05f);
  // A press on the dropped copy does not pick it up again.
  h.Press(ScreenOf({3, 1, 0}));
  h.DragTo(ScreenOf({1, 1, 0}), 4);
  h.Release();
  EXPECT_NEAR(WorldOf(copy->GetObject()).x, 3, 0.05f);
  ScrollViewDragItem::ClearGroup("other");
  EXPECT_EQ(ScrollViewDragItem::ActiveScrollViewDragItems().size(), 1u);
  // Read before the group is cleared, because the copy must not be touched once it is destroyed.
  std::string name = copy->Name();
  ScrollViewDragItem::ClearGroup("stickers");
  h.Frame();
  EXPECT_TRUE(ScrollViewDragItem::ActiveScrollViewDragItems().empty());
  EXPECT_EQ(h.Find("Canvas/" + name), nullptr);
}

namespace {

// A switch step on a button inside a list that scrolls as given ("none": no list), playing its own
// sequence.
std::string SwitchScene(const std::string& scroll) {
  std::string button = R"({"id": 30, "name": "Paint", "rect": {"size": [100, 100]}, "components": [{"Image": {}}, {"CanvasGroup": {}}]})";
  // The scroll text is either "none" or the fields of a ScrollRect. It decides how deep the button
  // lies, directly under the canvas or inside List/Content, and the test has to look in both
  // places.
  std::string where = scroll == "none"
                          ? button
                          : R"({"id": 20, "name": "List", "rect": {"size": [300, 300]}, "components": [{"Image": {}},
                               {"ScrollRect": {"content": {"ref": 21}, )" + scroll + R"(}}],
                               "children": [{"id": 21, "name": "Content", "rect": {"size": [300, 300]}, "children": [)" +
                                button + "]}]}";
  // Seq has AutoPlayFirst off, so it plays only when the switch starts it; otherwise isPlaying
  // would prove nothing about the gesture. The Steps manager keeps its defaults and brings the
  // switch step up by itself.
  return CanvasScene(where + R"(,
    {"id": 40, "name": "Seq", "rect": {}, "components": [{"UIInteractiveManager": {"AutoPlayFirst": false}}],
     "children": [{"id": 41, "name": "Spray", "rect": {}, "components": [{"UIInteractiveItem": {}}]}]},
    {"id": 50, "name": "Steps", "rect": {}, "components": [{"UIInteractiveManager": {}}],
     "children": [{"id": 51, "name": "Switch", "rect": {}, "components": [{"DragBtnSwitch": {"InteractiveItem": {"ref": 30}, "manager": {"ref": 40}}}]}]})");
}

}  // namespace

// Without a list a press alone starts the sequence. Inside one, only a swipe across the scroll
// direction does; a swipe along it is left to the list.
TEST(DragSwitch, TheGestureDependsOnTheListAndTheButtonHidesWhileItsSequencePlays) {
  struct Case {
    std::string scroll;
    Vec2 move;  // after the press; zero: a press alone
    bool plays;
  };
  const Case cases[] = {
      {"none", {0, 0}, true},
      {R"("horizontal": false, "vertical": true)", {30, 2}, true},
      {R"("horizontal": false, "vertical": true)", {2, 30}, false},
      {R"("horizontal": true, "vertical": false)", {2, 30}, true},
      {R"("horizontal": true, "vertical": false)", {30, 2}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scroll + " move (" + std::to_string(c.move.x) + "," + std::to_string(c.move.y) + ")");
    // A harness for each case, so a sequence already playing or a hidden button does not carry
    // over.
    PlayHarness h;
    ASSERT_TRUE(h.LoadSceneText("Switch", SwitchScene(c.scroll)));
    // Gives the Steps manager time to start its switch step before the press.
    h.Seconds(0.3);
    auto* seq = h.Find("Canvas/Seq")->GetComponent<UIInteractiveManager>();
    h.Press(ScreenOf({0, 0, 0}));
    if (c.move.x != 0 || c.move.y != 0) h.MoveTo(ScreenOf({0, 0, 0}) + c.move);
    h.Frame();
    EXPECT_EQ(seq->isPlaying(), c.plays);
    if (c.plays) {
      // FindAny gives null for a path that does not exist, which picks the place where the button
      // lies in this case.
      SceneObject* button = h.FindAny("Canvas/Paint") ? h.FindAny("Canvas/Paint") : h.FindAny("Canvas/List/Content/Paint");
      EXPECT_EQ(button->GetComponent<CanvasGroup>()->Alpha(), 0) << "the button is unseen while its sequence plays";
    }
    h.Release();
    h.Frame();
  }
}

TEST(DragDirection, ThroughTheEventPathEachPressFiresOnceAndLocksTheOtherAxis) {
  struct Case {
    bool vertical;  // the list scrolls vertically, else horizontally
    bool firstHorizontal;
    Vec2 d;
    const char* fired;  // "H", "V" or ""
    bool verticalAfter, horizontalAfter;  // scroll flags while the finger is still down
  };
  // A swipe that fires across the list's direction turns its scrolling off for as long as the
  // finger is down. One that fires along it, or fires nothing, leaves the flag alone: {5, 40} in a
  // vertical list fires "V" and keeps vertical on. The axis that was off stays off in each case.
  const Case cases[] = {
      {true, true, {30, 2}, "H", false, false},  {true, true, {5, 40}, "V", true, false},
      {true, true, {30, 10}, "", true, false},   {true, false, {20, 60}, "H", false, false},
      {false, true, {2, 30}, "V", false, false}, {false, true, {40, 3}, "H", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.vertical ? "vertical" : "horizontal") + " list, firstHorizontal " +
                 std::to_string(c.firstHorizontal) + ", d (" + std::to_string(c.d.x) + "," + std::to_string(c.d.y) + ")");
    PlayHarness h;
    std::string flags = c.vertical ? R"("horizontal": false, "vertical": true)" : R"("horizontal": true, "vertical": false)";
    ASSERT_TRUE(h.LoadSceneText("Swipe", CanvasScene(R"({"id": 20, "name": "List", "rect": {"size": [300, 300]},
      "components": [{"Image": {}}, {"ScrollRect": {"content": {"ref": 21}, )" + flags + R"(}}],
      "children": [{"id": 21, "name": "Content", "rect": {"size": [300, 300]}, "children": [
        {"id": 30, "name": "Cell", "rect": {"size": [100, 100]}, "components": [{"Image": {}},
          {"DragDirectionCheckBtn": {"firstHorizontal": )" + std::string(c.firstHorizontal ? "true" : "false") + "}}]}]}]}")));
    h.Frame();
    auto* check = h.Find("Canvas/List/Content/Cell")->GetComponent<DragDirectionCheckBtn>();
    auto* list = h.Find("Canvas/List")->GetComponent<ScrollRect>();
    std::string fired;
    check->AddHorizontalListener([&] { fired += "H"; });
    check->AddVerticalListener([&] { fired += "V"; });
    h.Press(ScreenOf({0, 0, 0}));
    h.MoveTo(ScreenOf({0, 0, 0}) + c.d);
    // Moves on in the same direction. A second verdict in the same press would append another
    // letter to fired and fail the comparison.
    h.MoveTo(ScreenOf({0, 0, 0}) + c.d * 2);
    EXPECT_EQ(fired, c.fired);
    EXPECT_EQ(list->vertical, c.verticalAfter);
    EXPECT_EQ(list->horizontal, c.horizontalAfter);
    h.Release();
    h.Frame();
    EXPECT_EQ(list->vertical, c.vertical) << "scrolling comes back with the lift";
    EXPECT_EQ(list->horizontal, !c.vertical);
  }
}

// Both swipes are fifteen to one, so the outcome depends on the list's flags and the kind of
// creator, not on a doubtful slope.
TEST(PullOutCreators, WhichSwipesPullOutFollowsTheListByEachKindsRule) {
  struct Case {
    const char* creater;
    std::string scroll;  // "none": no list
    bool across, along;  // a horizontal, a vertical swipe pulls out
  };
  const std::string vertical = R"("horizontal": false, "vertical": true)";
  const std::string horizontal = R"("horizontal": true, "vertical": false)";
  const std::string both = R"("horizontal": true, "vertical": true)";
  const std::string neither = R"("horizontal": false, "vertical": false)";
  // The rules are mirror images. DragBtnCreater pulls across when the list scrolls vertically and
  // along when it scrolls horizontally, so both flags allow both swipes and no flag allows none.
  // ScrollViewDragItemCreater pulls along whichever axis does not scroll, so there the two results
  // are swapped. The kinds agree for a list with one axis, and without a list, where just the
  // vertical swipe works.
  const Case cases[] = {
      {"DragBtnCreater", vertical, true, false},
      {"DragBtnCreater", horizontal, false, true},
      {"DragBtnCreater", both, true, true},
      {"DragBtnCreater", neither, false, false},
      {"DragBtnCreater", "none", false, true},
      {"ScrollViewDragItemCreater", vertical, true, false},
      {"ScrollViewDragItemCreater", horizontal, false, true},
      {"ScrollViewDragItemCreater", both, false, false},
      {"ScrollViewDragItemCreater", neither, true, true},
      {"ScrollViewDragItemCreater", "none", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.creater) + " in " + c.scroll);
    const std::string cell = R"({"id": 30, "name": "Cell", "rect": {"size": [100, 100]},
      "components": [{"Image": {}}, {")" + std::string(c.creater) + R"(": {}}],
      "children": [{"id": 31, "name": "Copy", "rect": {"size": [100, 100]}, "components": [{"Image": {}}]}]})";
    const std::string scene = c.scroll == "none" ? cell : R"({"id": 20, "name": "List", "rect": {"size": [300, 300]},
      "components": [{"Image": {}}, {"ScrollRect": {"content": {"ref": 21}, )" + c.scroll + R"(}}],
      "children": [{"id": 21, "name": "Content", "rect": {"size": [300, 300]}, "children": [)" + cell + "]}]}";
    PlayHarness h;
    ASSERT_TRUE(h.LoadSceneText("PullOut", CanvasScene(scene)));
    h.Frame();
    // Adds up both registries, so one check serves either kind of creator.
    auto copies = [] { return DragBtn::ActiveDragBtns().size() + ScrollViewDragItem::ActiveScrollViewDragItems().size(); };
    auto pulls = [&](Vec2 move) {
      // Compared against the count before the press, because the registries are static and are not
      // emptied by a new harness.
      const size_t before = copies();
      h.Press(ScreenOf({0, 0, 0}));
      h.MoveTo(ScreenOf({0, 0, 0}) + move);
      const bool pulled = copies() > before;
      h.Release();
      // A dropped copy would lie over the cell and take the next press.
      DragBtn::ClearGroup("");
      ScrollViewDragItem::ClearGroup("");
      // Lets the cleared copies be destroyed before the next swipe presses the same spot.
      h.Frames(2);
      return pulled;
    };
    EXPECT_EQ(pulls({30, 2}), c.across);
    EXPECT_EQ(pulls({2, 30}), c.along);
  }
}
