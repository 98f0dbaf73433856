/*
 * Plays the fruit-cutting scene with simulated touches and checks when its effects happen on the
 * game clock. The fixture traces an arrow row with a pressed and dragged finger and stamps the
 * moment the row reports its finish; later waits count from that stamp. Tests on the shipped scene
 * must therefore open it, trace, and only then wait. They follow a single stroke, the gap between
 * two strokes and a whole game up to the map, while the last test builds a small scene from text
 * to check fruits that cannot be cut.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/ui/CanvasGroup.h"
#include "engine/time/Clock.h"
#include "src/core/presentation/display/ViewDisplay.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/interaction/tracing/ArrowOrbitBtn.h"
#include "src/scenes/stepgames/UniversalGameManager.h"
#include "tests/play/PlaySupport.h"

// The fruit-cutting game played from its scene file by touches through the real event path.
namespace {

using namespace play;

const std::string kGame = "Canvas/FruitGame/";

// GoogleTest builds a new fixture for each test, so the harness and the trace time never carry
// over between tests.
class FruitCutTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(Scenes::LoadBuildList()); }
  void Open() {
    ASSERT_TRUE(h.LoadScene("FruitCut"));
    h.Frames(2);
  }
  // Must also find inactive objects: the tests read Part2 while it is still hidden.
  SceneObject* At(const std::string& path) { return h.FindAny(path); }
  // Gives -1 when the object or its CanvasGroup is missing, a value no check here accepts as shown
  // or hidden.
  float Alpha(const std::string& path) {
    SceneObject* o = At(path);
    EXPECT_NE(o, nullptr) << path;
    auto* g = o ? o->GetComponent<CanvasGroup>() : nullptr;
    return g ? g->Alpha() : -1.0f;
  }
  Vec3 W(const std::string& path) {
    SceneObject* o = At(path);
    EXPECT_NE(o, nullptr) << path;
    return o ? o->GetTransform()->Position() : Vec3{};
  }
  // The count is cumulative, so compare it with a value taken beforehand.
  static int Heard(const std::string& sound) { return Audio::Silent()->PlayCount(sound); }
  // The child's finger over the arrow row, segment by segment.
  void Trace(const std::string& arrow) {
    SCOPED_TRACE(arrow);
    // A missing row keeps Alpha at -1, so this wait runs out after 3 s and the trace stops here.
    ASSERT_TRUE(FramesUntil(h, [&] { return Alpha(arrow) > 0.99f; }, 3));
    // Added before the press, so the stamp is the game time at which the event fires, not the time
    // the drag returns.
    At(arrow)->GetComponent<ArrowOrbitBtn>()->finishEvent.AddListener([this] { tracedAt = Clock::Time(); });
    ASSERT_TRUE(h.Press(arrow + "/Btns/Arrow0"));
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(h.DragTo(arrow + "/Btns/Arrow" + std::to_string(i), 4));
    h.Release();
    ASSERT_GT(tracedAt, 0);
  }
  // Runs on to t seconds after the last trace.
  void Until(double t) { h.Seconds(tracedAt + t - Clock::Time()); }
  // Cuts every stroke of a fruit, waiting out each one.
  void CutFruit(const std::string& fruit, int strokes) {
    for (int s = 0; s < strokes; ++s) {
      Trace(fruit + "/Arrow" + std::to_string(s));
      // Outlasts one stroke: 0.2 s to the path, 2 s of cutting and 0.25 s back to rest make 2.45
      // s, when the next arrows come.
      h.Seconds(2.5);
    }
  }
  PlayHarness h;
  // Game time of the latest finished trace, -1 before the first. Until measures from it, so its
  // waits are absolute and do not add up.
  double tracedAt = -1;
};

bool Near(Vec3 a, Vec3 b) { return Vec3::Distance(a, b) < 0.02f; }

}  // namespace

// Timeline from the finished trace: knife at the path's start at 0.2 s, at its end by 0.81 s,
// sound and look change at 2.2 s, knife at rest by 2.45 s. Most checks sit just before or after
// such a moment.
TEST_F(FruitCutTest, AStrokeMovesTheKnifeCutsAndChangesTheLookThenTheKnifeRests) {
  Open();
  const std::string apple = kGame + "Part1/Apple";
  const Vec3 rest = W("Canvas/KnifeRest");
  h.Seconds(0.5 + 0.8);
  EXPECT_EQ(Alpha(apple + "/Look0"), 1);
  EXPECT_EQ(Alpha(apple + "/Look1"), 0);
  const int small = Heard("小成功");
  Trace(apple + "/Arrow0");
  const Vec3 firstCut = W(kGame + "Part1/Cut0/P0");
  Until(0.15);
  h.SaveFrame(std::filesystem::temp_directory_path().string() + "/playbox-fruitcut-knife.png");
  EXPECT_FALSE(Near(W("Canvas/Knife"), firstCut)) << "still on its way";
  Until(0.21);
  EXPECT_TRUE(Near(W("Canvas/Knife"), firstCut)) << "at the path's start after 0.2 s";
  Until(0.2 + 0.61);
  EXPECT_TRUE(Near(W("Canvas/Knife"), W(kGame + "Part1/Cut0/P1"))) << "the knife followed the cut";
  Until(2.19);
  EXPECT_EQ(Alpha(apple + "/Look1"), 0) << "the look changes only animTime after the path starts";
  EXPECT_EQ(Heard("小成功"), small);
  Until(2.21);
  EXPECT_EQ(Heard("小成功"), small + 1);
  Until(2.2 + 0.51);
  EXPECT_NEAR(Alpha(apple + "/Look1"), 1, 0.01f);
  EXPECT_NEAR(Alpha(apple + "/Look0"), 0, 0.01f);
  EXPECT_TRUE(Near(W("Canvas/Knife"), rest)) << "back at rest 0.25 s after the cut";
  EXPECT_EQ(h.Logs().ErrorCount(), 0);
}

// Between two strokes the fruit shows no arrow and takes no stroke; the next stroke is taken as soon
// as its arrows show, once the knife is back at rest.
TEST_F(FruitCutTest, TheNextStrokeIsTakenOnceItsArrowsShow) {
  Open();
  const std::string apple = kGame + "Part1/Apple";
  h.Seconds(1.3);
  Trace(apple + "/Arrow0");
  auto* next = At(apple + "/Arrow1")->GetComponent<ArrowOrbitBtn>();
  int taken = 0;
  next->finishEvent.AddListener([&taken] { ++taken; });
  // Ignores the results of Press and DragTo, unlike Trace, because the first of its two strokes is
  // meant to be refused.
  auto stroke = [&] {
    h.Press(apple + "/Arrow1/Btns/Arrow0");
    for (int i = 0; i < 3; ++i) h.DragTo(apple + "/Arrow1/Btns/Arrow" + std::to_string(i), 4);
    h.Release();
  };
  Until(1.5);
  EXPECT_EQ(Alpha(apple + "/Arrow1"), 0);
  stroke();
  EXPECT_EQ(taken, 0) << "a stroke before the arrows show";
  ASSERT_TRUE(FramesUntil(h, [&] { return Alpha(apple + "/Arrow1") > 0; }, 2));
  // tracedAt still belongs to Arrow0, since the stroke lambda never sets it: 0.2 + 2 + 0.25 = 2.45
  // s.
  EXPECT_NEAR(Clock::Time() - tracedAt, 0.2 + 2 + 0.25, 0.05) << "the arrows come with the knife at rest";
  stroke();
  EXPECT_EQ(taken, 1) << "a stroke while the arrows show";
}

TEST_F(FruitCutTest, FourPartsThroughBlackThenTheVictoryViewAndBackToTheMap) {
  Open();
  h.Seconds(1.3);
  double partDone = -1;
  At(kGame + "Part1")->GetComponent<Lv2QieShuiGuoCtrl>()->finEvent.AddListener([&] { partDone = Clock::Time(); });
  CutFruit(kGame + "Part1/Apple", 2);
  ASSERT_TRUE(FramesUntil(h, [&] { return partDone > 0; }, 2));
  auto* orange = At(kGame + "Part2/Orange")->GetComponent<ViewItemDisplay>();
  // The swap is due 0.5 s after the part is done and the end of the transition at 1 s; waits to
  // 0.48, 0.52, 0.98 and 1.02 s bracket both.
  h.Seconds(partDone + 0.48 - Clock::Time());
  EXPECT_TRUE(At(kGame + "Part1")->ActiveInHierarchy()) << "not yet black";
  EXPECT_FALSE(At(kGame + "Part2")->ActiveInHierarchy());
  h.Seconds(0.04);
  EXPECT_FALSE(At(kGame + "Part1")->ActiveInHierarchy()) << "swapped behind the black";
  EXPECT_TRUE(At(kGame + "Part2")->ActiveInHierarchy());
  h.Seconds(partDone + 0.98 - Clock::Time());
  EXPECT_FALSE(orange->isShowing());
  h.Seconds(0.04);
  EXPECT_TRUE(orange->isShowing()) << "part 2 starts when the transition ends";
  const char* parts[3][3] = {{"Orange", "Pear", nullptr}, {"Melon", "Kiwi", nullptr}, {"Lemon", "Peach", "Grape"}};
  // Strokes per fruit, in step with the names above; a nullptr name ends a short row.
  const int strokes[3][3] = {{2, 2, 0}, {3, 2, 0}, {2, 2, 2}};
  for (int p = 0; p < 3; ++p) {
    const std::string part = kGame + "Part" + std::to_string(p + 2) + "/";
    // Part 2 is entered 1.02 s after part 1 was done, with the transition over. Later parts are
    // entered at the swap, so its second half of 0.5 s is still to come.
    h.Seconds(p == 0 ? 0.8 : 0.5 + 0.8);  // the transition's end, then the first fruit's stroke
    for (int f = 0; f < 3 && parts[p][f]; ++f) {
      CutFruit(part + parts[p][f], strokes[p][f]);
      h.Seconds(1);  // the next fruit shows and offers its stroke
    }
    // Index p stands for part p + 2, so the next is p + 3; after part 4 the victory view follows
    // instead.
    if (p < 2) {
      ASSERT_TRUE(FramesUntil(h, [&] { return At(kGame + "Part" + std::to_string(p + 3))->ActiveInHierarchy(); }, 2))
          << p;
    }
  }
  auto* victory = At("Canvas/Victory")->GetComponent<ViewDisplay>();
  ASSERT_TRUE(FramesUntil(h, [&] { return victory->isShowing(); }, 3));
  EXPECT_GE(Heard("成功通关"), 1);
  h.SaveFrame(std::filesystem::temp_directory_path().string() + "/playbox-fruitcut-victory.png");
  h.Seconds(1);
  ASSERT_TRUE(h.Tap("Canvas/Victory/group_1_Scale/Panel/NextBtn"));
  ASSERT_TRUE(FramesUntil(h, [&] { return Scenes::ActiveSceneName() == "Map" && !Loading(); }, 10));
  // The message is evaluated only on failure, so front() is not called on an empty list.
  EXPECT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Errors().front();
}

// A fruit without strokes is done 0.8 s after it shows; one whose arrays disagree says so once and
// is skipped the same way, so the game goes on.
TEST_F(FruitCutTest, AFruitWithoutStrokesOrWithMismatchedArraysIsDoneAtPointEightSeconds) {
  // Plain has a look but no strokes; Broken has two strokes against one look.
  const std::string scene = R"({"objects": [
    {"id": 1, "name": "Canvas", "rect": {}, "components": [{"Canvas": {}}], "children": [
      {"id": 2, "name": "Plain", "rect": {}, "components": [{"CanvasGroup": {}}, {"ViewItemDisplay": {}},
        {"Lv2QieShuiGuoItemCtrl": {"DisplayArray": [{"ref": 3}]}}],
       "children": [{"id": 3, "name": "Look0", "rect": {}, "components": [{"CanvasGroup": {}}]}]},
      {"id": 4, "name": "Broken", "rect": {}, "components": [{"CanvasGroup": {}}, {"ViewItemDisplay": {}},
        {"Lv2QieShuiGuoItemCtrl": {"BtnArray": [{"ref": 5}, {"ref": 5}], "DisplayArray": [{"ref": 3}]}}],
       "children": [{"id": 5, "name": "Arrow", "rect": {}, "components": [{"ArrowOrbitBtn": {}}]}]}]}]})";
  ASSERT_TRUE(h.LoadSceneText("Fruits", scene));
  h.Frames(2);
  auto* plain = h.Find("Canvas/Plain")->GetComponent<Lv2QieShuiGuoItemCtrl>();
  auto* broken = h.Find("Canvas/Broken")->GetComponent<Lv2QieShuiGuoItemCtrl>();
  int done = 0;
  plain->finEvent.AddListener([&] { ++done; });
  broken->finEvent.AddListener([&] { ++done; });
  plain->Play();
  broken->Play();
  // 0.78 s and then 0.82 s bracket the 0.8 s mark.
  h.Seconds(0.78);
  EXPECT_EQ(done, 0);
  h.Seconds(0.04);
  EXPECT_EQ(done, 2);
  // Just one error, naming Broken: having no strokes at all is not reported.
  EXPECT_EQ(h.Logs().ErrorCount(), 1);
  EXPECT_TRUE(h.Logs().ContainsError("Lv2QieShuiGuoItemCtrl Broken"));
}
