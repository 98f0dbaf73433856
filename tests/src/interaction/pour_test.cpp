/*
 * Runs the pour tools on simulated time, mostly carried by an ItemFlyInOut, which brings the tool
 * in, lets it stand by, takes it to its place of use and leaves when the pour time is over. Flyer
 * builds that scene as JSON around the tool under test. The messages sent by flyer and tool reach
 * a Note component, which writes them to the Journal shared by the tests; Flyer empties it, so a
 * test that counts messages must build its scene with Flyer. Sounds are counted separately,
 * through Played.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "src/interaction/hands/FollowMouse.h"
#include "src/interaction/tools/ItemFlyInOut.h"
#include "src/interaction/tools/DaoGuTi.h"
#include "src/interaction/tools/DaoLiZi.h"
#include "src/interaction/tools/DaoYeTi.h"
#include "tests/src/interaction/InteractionScene.h"

namespace {

std::vector<std::string>& Journal() {
  static std::vector<std::string> j;
  return j;
}

// A target for messages sent by name: the names registered in Flyer are the MessageName values in
// the JSON.
class Note : public Component {
 public:
  void Started() { Journal().push_back("start"); }
  void Done() { Journal().push_back("done"); }
};

// A flyer whose tool carries the pour tool under test (its fields as JSON).
std::string Flyer(const std::string& tool, const std::string& fields, const std::string& extra = "") {
  // Flyer runs once for each scene, but the type is registered once per run, and before the JSON
  // that names it is loaded.
  if (TypeRegistry::Get().FirstTime("tests.interaction.pour"))
    TypeRegistry::Get().ComponentType<Note>("Note").Method("Started", &Note::Started).Method("Done", &Note::Done);
  Journal().clear();
  // Canvas 100 is 1 in the world, so the five places lie at x = -9, -3, 0, 2 and 9. The extra
  // objects follow the flyer's closing brace and must start with a comma; their ids must avoid 5,
  // 10 to 14 and 20 to 22.
  return CanvasScene(R"(
    {"id": 5, "name": "Note", "rect": {}, "components": [{"Note": {}}]},
    {"id": 10, "name": "Start", "rect": {"position": [-900, 0]}},
    {"id": 11, "name": "In", "rect": {"position": [-300, 0]}},
    {"id": 12, "name": "StandBy", "rect": {"position": [0, 0]}},
    {"id": 13, "name": "Use", "rect": {"position": [200, 100], "rotation": [0, 0, 30]}},
    {"id": 14, "name": "Out", "rect": {"position": [900, 0]}},
    {"id": 20, "name": "Flyer", "rect": {},
     "components": [{"ItemFlyInOut": {"startPos": {"ref": 10}, "inPos": {"ref": 11}, "standByPos": {"ref": 12},
                                      "usePos": {"ref": 13}, "outPos": {"ref": 14}, "mainItem": {"ref": 22},
                                      "mainItemSlot": {"ref": 21}, "finishMessage": {"TargetGO": {"ref": 5}, "MessageName": "Done"}}}],
     "children": [{"id": 21, "name": "Slot", "rect": {}, "children": [
       {"id": 22, "name": "Tool", "rect": {"size": [100, 100]}, "components": [{"Image": {}}, {")" +
         tool + R"(": )" + fields + R"(}]}]}]})" + extra);
}

int CountOf(const std::vector<std::string>& v, const std::string& s) {
  int n = 0;
  for (auto& l : v) n += l == s;
  return n;
}

int Count(const std::string& s) {
  int n = 0;
  for (auto& l : Journal()) n += l == s;
  return n;
}

}  // namespace

TEST(Pour, TheFlyerStandsByUsesTheToolAndLeavesOnceItsTimeIsOver) {
  PlayHarness h;
  ASSERT_TRUE(h.LoadSceneText("Pour", Flyer("DaoGuTi2", R"({"PlayingTime": 1.5, "moveItemParent": {"ref": 30}, "moveTargetParent": {"ref": 31}})",
                                            R"(, {"id": 30, "name": "Chips", "rect": {}, "children": [
                                                   {"name": "C0", "rect": {"position": [-50, -200]}}, {"name": "C1", "rect": {"position": [50, -200]}}]},
                                                 {"id": 31, "name": "Plate", "rect": {"position": [300, -200]}})")));
  h.Frame();
  auto* flyer = h.Find("Canvas/Flyer")->GetComponent<ItemFlyInOut>();
  EXPECT_FLOAT_EQ(flyer->PlayingTime, 1.5f) << "the pour tool sets the flyer's time";
  EXPECT_EQ(h.Find("Canvas/Flyer")->GetComponent<CanvasGroup>()->Alpha(), 0);
  flyer->Play();
  h.Seconds(0.55);
  EXPECT_NEAR(WorldOf(h.Find("Canvas/Flyer/Slot")).x, -3, 0.01f);
  // ItemAutoPlay is left alone here, and the tool goes on to its place of use without a press; the
  // last test turns it off and has to tap.
  flyer->StandBy();
  h.Seconds(1.1);
  EXPECT_NEAR(WorldOf(h.Find("Canvas/Flyer/Slot")).x, 2, 0.01f) << "at the place of use";
  // 2.5 s after StandBy. The tool is in use by 1.1 s and works for 1.5 s, so it leaves by about
  // 2.6 s; the leaving sound is looked for at 2.7 s.
  h.Seconds(1.4);
  EXPECT_EQ(Count("done"), 0);
  EXPECT_EQ(h.Find("Canvas/Chips")->GetTransform()->ChildCount(), 0) << "the chips now lie on the plate";
  h.Seconds(0.2);
  EXPECT_EQ(CountOf(Played(), "物品离场"), 1);
  h.Seconds(0.6);
  EXPECT_EQ(Count("done"), 1);
  EXPECT_EQ(h.Find("Canvas/Flyer")->GetComponent<CanvasGroup>()->Alpha(), 0);
  h.Seconds(3);
  EXPECT_EQ(Count("done"), 1);
}

TEST(Pour, MilkFillsAndEmptiesItsStreamAndReportsOnce) {
  PlayHarness h;
  ASSERT_TRUE(h.LoadSceneText("Milk", Flyer("DaoYeTi", R"({"pourTotalTime": 0.5, "waterOutsideImage": {"ref": 40},
                                                          "startMsg": {"TargetGO": {"ref": 5}, "MessageName": "Started"},
                                                          "finMsg": {"TargetGO": {"ref": 5}, "MessageName": "Done"}})",
                                            R"(, {"id": 40, "name": "Stream", "rect": {"size": [20, 200]}, "components": [{"Image": {"type": "Filled", "fillMethod": "Vertical"}}]})")));
  h.Frame();
  auto* stream = h.Find("Canvas/Stream")->GetComponent<Image>();
  EXPECT_EQ(stream->FillAmount(), 0);
  h.Find("Canvas/Flyer/Slot/Tool")->GetComponent<DaoYeTi>()->Play();
  h.Seconds(0.25);
  EXPECT_GT(stream->FillAmount(), 0.1f);
  EXPECT_LT(stream->FillAmount(), 0.9f);
  // Started is sent when the stream has filled, at about 0.5 s, and not at Play. Emptying takes
  // about as long, so Done is there by 1.1 s.
  EXPECT_EQ(Count("start"), 0);
  h.Seconds(0.3);
  EXPECT_EQ(Count("start"), 1);
  EXPECT_EQ(stream->fillOrigin, 0) << "it leaves from the top";
  h.Seconds(0.55);
  EXPECT_EQ(stream->FillAmount(), 0);
  EXPECT_EQ(Count("done"), 1);
  EXPECT_EQ(CountOf(Played(), "倒牛奶"), 1);
}

TEST(Pour, SprinklesFlyInTurnAndTheToppingShowsAtTheEnd) {
  PlayHarness h;
  ASSERT_TRUE(h.LoadSceneText("Sprinkles", Flyer("DaoGuTi", R"({"export": {"ref": 22}, "movePos": {"ref": 41}, "prefsbParent": {"ref": 42},
                                                              "showItem": {"ref": 43}})",
                                                 R"(, {"id": 41, "name": "Cake", "rect": {"position": [0, -200]}},
                                                      {"id": 42, "name": "Kinds", "rect": {}, "children": [{"name": "Red", "rect": {}, "components": [{"Image": {}}]}]},
                                                      {"id": 43, "name": "Topping", "rect": {}, "components": [{"Image": {}}, {"CanvasGroup": {"alpha": 0}}]})")));
  h.Frame();
  EXPECT_FLOAT_EQ(h.Find("Canvas/Flyer")->GetComponent<ItemFlyInOut>()->PlayingTime, 1.5f);
  h.Find("Canvas/Flyer/Slot/Tool")->GetComponent<DaoGuTi>()->Play();
  // The export field refers to id 22, the tool itself, so the pieces are made as its children.
  Transform* out = h.Find("Canvas/Flyer/Slot/Tool")->GetTransform();
  ASSERT_EQ(out->ChildCount(), 10);
  // A Ref, since the pieces are removed after landing: it can be tested before use, where a plain
  // pointer would dangle.
  Ref<SceneObject> last(out->GetChild(9)->GetObject());
  EXPECT_EQ(last->Name(), "Red");
  // Just before the last of ten pieces sets off at 0.9 s; the next wait ends at 1.45 s, after it
  // lands at 1.4 s and before it is removed.
  h.Seconds(0.88);
  EXPECT_LT(Vec3::Distance(WorldOf(last.Get()), WorldOf(out->GetObject())), 0.01f) << "the last starts at 0.9 s";
  h.Seconds(0.57);
  ASSERT_TRUE(last);
  EXPECT_LT(Vec3::Distance(WorldOf(last.Get()), WorldOf(h.Find("Canvas/Cake"))), 0.2f) << "and lands at 1.4 s";
  EXPECT_NEAR(h.Find("Canvas/Topping")->GetComponent<CanvasGroup>()->Alpha(), 1, 0.01f) << "the topping faded in over 1 s";
  h.Seconds(0.5);
  EXPECT_EQ(out->ChildCount(), 0);
}

TEST(Pour, BadPourDataSaysWhatIsMissingAndPlayGoesOn) {
  PlayHarness h;
  // Built without Flyer: neither tool has an ItemFlyInOut above it, nor any field set.
  ASSERT_TRUE(h.LoadSceneText("Bad", CanvasScene(R"(
    {"id": 20, "name": "Flour", "rect": {}, "components": [{"DaoLiZi": {}}]},
    {"id": 21, "name": "Chips", "rect": {}, "components": [{"DaoGuTi": {}}]})")));
  h.Frame();
  EXPECT_TRUE(h.Logs().ContainsError("DaoLiZi on Flour has no ItemFlyInOut"));
  h.Find("Canvas/Chips")->GetComponent<DaoGuTi>()->Play();
  EXPECT_TRUE(h.Logs().ContainsError("DaoGuTi: Chips has no piece templates"));
  // The sound shows that Play goes on despite the error.
  h.Find("Canvas/Flour")->GetComponent<DaoLiZi>()->Play();
  h.Seconds(1);
  EXPECT_EQ(CountOf(Played(), "倒面粉"), 1);
}

TEST(Pour, TheToolIsDraggedToItsPlaceAndItsFollowerGoesMidSnapRunningNothing) {
  PlayHarness h;
  ASSERT_TRUE(h.LoadSceneText("Drag", Flyer("DaoGuTi2", R"({"PlayingTime": 0.5})")));
  h.Frame();
  auto* flyer = h.Find("Canvas/Flyer")->GetComponent<ItemFlyInOut>();
  flyer->ItemAutoPlay = false;
  flyer->Play();
  h.Seconds(0.6);
  SceneObject* tool = h.Find("Canvas/Flyer/Slot/Tool");
  ASSERT_NE(tool->GetComponent<FollowMouse>(), nullptr);
  // A lift short of the place puts the tool back in its holder, and the step waits.
  h.Press(ScreenOf(WorldOf(tool)));
  // -1.5 is half way from In at -3 to StandBy at 0, too far off to count as reached. Local x = 0
  // then means back at the Slot's origin.
  h.DragTo(ScreenOf({-1.5f, 0, 0}), 6);
  h.Release();
  h.Frame();
  EXPECT_NEAR(tool->GetTransform()->LocalPosition().x, 0, 0.01f);
  h.Press(ScreenOf(WorldOf(tool)));
  h.DragTo(ScreenOf({0, 0, 0}), 10);
  // The finger is still down here: reaching the place is enough, without a release.
  h.Frame();
  EXPECT_EQ(tool->GetComponent<FollowMouse>(), nullptr) << "gone as soon as the place is reached";
  h.Release();
  h.Seconds(1.5);
  EXPECT_FALSE(h.Logs().Contains("NextStep")) << "its snap finished nothing";
  EXPECT_NEAR(WorldOf(tool).x, 0, 0.05f) << "the tool waits at its place for a press";
  // With ItemAutoPlay off the stand-by ends at a press, not by time: 1.5 s have passed without a
  // move.
  h.Tap(ScreenOf(WorldOf(tool)));
  h.Seconds(0.6);
  EXPECT_NEAR(WorldOf(h.Find("Canvas/Flyer/Slot")).x, 2, 0.01f) << "pressed, it moves to its place of use";
}
