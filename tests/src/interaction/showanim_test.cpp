/*
 * Plays the show animations of several item kinds and samples alpha, scale, rotation, position and
 * sounds at chosen moments. The kinds share one scene text, and each test loads it itself so that
 * one of them can leave the guide out. Animations are started either through Show or by method
 * name through CallByName. Waits add up within a test: 0.5 seconds followed by 0.52 reads the
 * state just past one second, when a one-second animation has ended.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/CanvasGroup.h"
#include "src/interaction/shows/ItemDisplayAnim.h"
#include "src/interaction/shows/ItemDisplayAnim2.h"
#include "src/interaction/shows/ItemDisplayAnim3.h"
#include "src/interaction/shows/ItemDisplayAnimWithGuide.h"
#include "tests/src/interaction/ToolkitScene.h"

namespace {

// Path carries Basket, id 15, from P0 at x -600 to P1 at x 0 in one second. Dashes starts at alpha
// 0 so that a test can see it appear.
std::string ShowScene(bool withGuide) {
  std::string kids = R"(
    {"id": 10, "name": "Pop", "rect": {"position": [-300, 0], "size": [80, 80]}, "components": [{"Image": {}}, {"ItemDisplayAnim": {}}]},
    {"id": 11, "name": "Spin", "rect": {"size": [80, 80]}, "components": [{"Image": {}}, {"ItemDisplayAnim": {"IsRotate": true, "time": 2, "IsScale": false}}]},
    {"id": 12, "name": "Outlined", "rect": {"position": [300, 0], "size": [80, 80]},
     "components": [{"Image": {}}, {"ItemDisplayAnimWithGuide": {"xuXian": {"ref": 13}}}]},
    {"id": 13, "name": "Dashes", "rect": {"position": [300, 0], "size": [90, 90]}, "components": [{"Image": {}}, {"CanvasGroup": {"alpha": 0}}]},
    {"id": 14, "name": "Plate", "rect": {"position": [0, -200], "size": [80, 80]},
     "components": [{"Image": {}}, {"ItemDisplayAnim3": {"scaleEndValue": 1.5}}]},
    {"id": 15, "name": "Basket", "rect": {"size": [80, 80]}, "components": [{"Image": {}}, {"ItemDisplayAnim2": {"movePath": {"ref": 16}}}]},
    {"id": 16, "name": "Path", "rect": {}, "components": [{"UIMovePath": {"moveTran": {"ref": 15}, "posArray": [{"ref": 17}, {"ref": 18}],
       "UniformSpeed": false, "timeArray": [0, 1]}}]},
    {"id": 17, "name": "P0", "rect": {"position": [-600, 200]}},
    {"id": 18, "name": "P1", "rect": {"position": [0, 200]}})";
  if (withGuide) kids += "," + GuideJson();
  return CanvasScene(kids);
}

class ShowAnimTest : public ::testing::Test {
 protected:
  void Load(bool withGuide = true) {
    ASSERT_TRUE(h.LoadSceneText("Show", ShowScene(withGuide)));
    h.Frame();
  }
  float Alpha(const char* path) { return h.Find(path)->GetComponent<CanvasGroup>()->Alpha(); }
  float Scale(const char* path) { return h.Find(path)->GetTransform()->LocalScale().x; }
  // Counts exact names over the sounds played so far, so a later check includes the earlier ones.
  int Count(const std::string& sound) {
    auto p = Played();
    return static_cast<int>(std::count(p.begin(), p.end(), sound));
  }
  PlayHarness h;
};

}  // namespace

TEST_F(ShowAnimTest, PopInAtZeroHalfAndOneSecond) {
  Load();
  EXPECT_EQ(Alpha("Canvas/Pop"), 0);
  // Until it is shown the item is not only unseen but also lets presses through.
  EXPECT_FALSE(h.Find("Canvas/Pop")->GetComponent<CanvasGroup>()->blocksRaycasts);
  CallByName(h.Find("Canvas/Pop"), "AnimPlay");
  EXPECT_EQ(Alpha("Canvas/Pop"), 1);
  EXPECT_FLOAT_EQ(Scale("Canvas/Pop"), 0.01f);
  EXPECT_EQ(Count("huanyifu"), 1);
  EXPECT_TRUE(h.Logs().Contains("AnimPlay 11"));
  h.Seconds(0.5);
  // The scale overshoots to 1.1 at half time and then settles at 1; the second sound has to wait
  // for the end.
  EXPECT_NEAR(Scale("Canvas/Pop"), 1.1f, 0.01);
  EXPECT_EQ(Count("小成功"), 0);
  h.Seconds(0.52);
  EXPECT_NEAR(Scale("Canvas/Pop"), 1.0f, 1e-4);
  EXPECT_EQ(Count("小成功"), 1);
}

TEST_F(ShowAnimTest, SpinTurnsOnceInFourQuarterSteps) {
  Load();
  Transform* t = h.Find("Canvas/Spin")->GetTransform();
  h.Find("Canvas/Spin")->GetComponent<ItemDisplayAnim>()->Show();
  h.Seconds(0.5);
  // One turn in 2 seconds is 90 degrees each half second.
  EXPECT_NEAR(t->LocalEulerAngles().z, 90, 1);
  h.Seconds(0.5);
  EXPECT_NEAR(t->LocalEulerAngles().z, 180, 1);
  h.Seconds(1.02);
  float z = t->LocalEulerAngles().z;
  // After a full turn the angle may read just over 0 or just under 360, so both are accepted.
  EXPECT_TRUE(z < 1 || z > 359) << z;
}

TEST_F(ShowAnimTest, HintsByArrowOrOutlineAndAnimPlayOnTheThirdKindOnlyLogs) {
  Load();
  auto* arrow = h.FindAny("Canvas/Guide/Arrow");
  CallByName(h.Find("Canvas/Pop"), "ShowGuide");
  EXPECT_TRUE(Shown(arrow));
  EXPECT_NEAR(WorldOf(arrow).x, -3, 0.01);
  CallByName(h.Find("Canvas/Outlined"), "ShowGuide");
  h.Seconds(0.3);
  EXPECT_EQ(Alpha("Canvas/Dashes"), 1);
  // The arrow is still at Pop: Outlined, at x 3, shows its Dashes and does not call the arrow
  // over.
  EXPECT_NEAR(WorldOf(arrow).x, -3, 0.01);
  CallByName(h.Find("Canvas/Outlined"), "HideGuide");
  h.Seconds(0.3);
  EXPECT_EQ(Alpha("Canvas/Dashes"), 0);

  CallByName(h.Find("Canvas/Plate"), "AnimPlay");
  h.Seconds(0.2);
  EXPECT_EQ(Alpha("Canvas/Plate"), 0);
  // Pop's AnimPlay is not called in this test, so the one log line is Plate's.
  EXPECT_EQ(h.Logs().Count("AnimPlay 11"), 1);
  // Its own show, reached by name.
  CallByName(h.Find("Canvas/Plate"), "Show");
  EXPECT_EQ(Alpha("Canvas/Plate"), 1);
  h.Seconds(0.5);
  // 1.375 is three quarters of the way from 1 to 1.5, reached at half the time.
  EXPECT_NEAR(Scale("Canvas/Plate"), 1.375f, 0.02);  // the default ease, halfway
  h.Seconds(0.55);
  EXPECT_NEAR(Scale("Canvas/Plate"), 1.5f, 1e-4);
  EXPECT_EQ(Count("huanyifu"), 1);
}

TEST_F(ShowAnimTest, PathShowStartsAtTheFirstPointAndSoundsASecondLater) {
  Load();
  EXPECT_EQ(Alpha("Canvas/Basket"), 0);
  // Basket's rect gives no position, so -6 shows that it was put on P0 before Show is called.
  EXPECT_NEAR(WorldOf(h.Find("Canvas/Basket")).x, -6, 0.01);
  h.Find("Canvas/Basket")->GetComponent<ItemDisplayAnim2>()->Show();
  EXPECT_EQ(Alpha("Canvas/Basket"), 1);
  h.Seconds(0.5);
  float x = WorldOf(h.Find("Canvas/Basket")).x;
  EXPECT_GT(x, -6);
  EXPECT_LT(x, 0);
  EXPECT_EQ(Count("huanyifu"), 0);
  h.Seconds(0.55);
  EXPECT_NEAR(WorldOf(h.Find("Canvas/Basket")).x, 0, 0.01);
  EXPECT_EQ(Count("huanyifu"), 1);
}

TEST_F(ShowAnimTest, ArrowHintWithoutAGuideLogsOnce) {
  Load(false);
  CallByName(h.Find("Canvas/Pop"), "ShowGuide");
  // The second call meets the same missing guide, and the message must not come again.
  CallByName(h.Find("Canvas/Pop"), "ShowGuide");
  EXPECT_EQ(h.Logs().Count("no Guide in the scene"), 1);
}
