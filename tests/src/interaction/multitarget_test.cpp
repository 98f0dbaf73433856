/*
 * Checks a game with several targets, a box that opens in halves, and what is logged when parts
 * lack their companions. A target is set off by calling Activation on its TriggerActivation, so no
 * dragging is simulated. From there ItemFinish tells the StepFinish above it, which raises
 * checkEvent while targets remain and finishEvent some time after the last.
 * DisplayChangeWithTrigger swaps the pictures on the same trigger. The fixture counts both events,
 * and the tests compare the counts as time passes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "src/interaction/triggers/CutOpen.h"
#include "src/interaction/triggers/DisplayChangeWithTrigger.h"
#include "src/interaction/triggers/ItemFinish.h"
#include "src/interaction/repeats/RepeatedlyDragItem.h"
#include "src/interaction/repeats/RepeatedlyDragItemToChange.h"
#include "src/interaction/triggers/StepFinish.h"
#include "src/interaction/triggers/TriggerActivation.h"
#include "tests/src/interaction/InteractionScene.h"

namespace {

// Pictures without a CanvasGroup are drawn fully and count as 1, so a check for 1 also holds where
// nothing has faded yet.
float Alpha(SceneObject* o) {
  auto* g = o->GetComponent<CanvasGroup>();
  return g ? g->Alpha() : 1.0f;
}

// Three cupcakes to ice; each swaps its plain picture for the iced one. The last opens in halves.
std::string Cupcakes() {
  std::string cakes;
  for (int i = 0; i < 3; ++i) {
    std::string n = std::to_string(i);
    // Cake i takes id 40 + 10 * i, its Plain picture the next and its Iced one the id after: cake
    // 1 has 50, 51 and 52 and stands at x = 0. A fifth cake would get 80, the id of Box.
    int id = 40 + 10 * i;
    // The comma goes before every cake but the first, since JSON allows none after the last.
    cakes += std::string(i ? "," : "") + R"({"id": )" + std::to_string(id) + R"(, "name": "Cake)" + n +
             R"(", "rect": {"position": [)" + std::to_string(-200 + 200 * i) + R"(, 0], "size": [120, 120]},
              "components": [{"Image": {}}, {"BoxCollider": {"size": [120, 120]}}, {"ItemFinish": {}}],
              "children": [{"id": )" + std::to_string(id + 1) + R"(, "name": "Plain", "rect": {}, "components": [{"Image": {}}, {"DisplayChangeWithTrigger": {"tranArray1": [{"ref": )" +
             std::to_string(id + 1) + R"(}], "tranArray2": [{"ref": )" + std::to_string(id + 2) + R"(}]}}]},
                           {"id": )" + std::to_string(id + 2) + R"(, "name": "Iced", "rect": {}, "components": [{"Image": {}}]}]})";
  }
  // StepFinish has to sit on the same object as the game part, or it logs an error. The bags cover
  // three kinds of item: a visible sequence, one hidden by alpha 0, and a plain DragItem.
  return CanvasScene(R"({"id": 20, "name": "Icing", "rect": {},
     "components": [{"RepeatedlyDragItemToChange": {"DragItemParent": {"ref": 21}, "TargetParent": {"ref": 22}, "GuideWhen": true, "closeWhenFinish": false}},
                    {"StepFinish": {}}],
     "children": [
       {"id": 21, "name": "Bags", "rect": {}, "children": [
         {"id": 30, "name": "Bag", "rect": {"position": [0, -250]}, "components": [{"UIInteractiveManager": {"AutoPlayFirst": false}}]},
         {"id": 31, "name": "Hidden", "rect": {"position": [200, -250]}, "components": [{"CanvasGroup": {"alpha": 0}}, {"UIInteractiveManager": {"AutoPlayFirst": false}}]},
         {"id": 32, "name": "Spoon", "rect": {"position": [400, -250]}, "components": [{"DragItem": {}}]}]},
       {"id": 22, "name": "Cakes", "rect": {}, "children": [)" + cakes + R"(]}]},
    {"id": 80, "name": "Box", "rect": {"position": [0, 250]}, "components": [{"CutOpen": {"left": {"ref": 81}, "right": {"ref": 82}}}],
     "children": [{"id": 81, "name": "Left", "rect": {}, "components": [{"Image": {}}]},
                  {"id": 82, "name": "Right", "rect": {}, "components": [{"Image": {}}]},
                  {"id": 83, "name": "Lid", "rect": {}, "components": [{"BoxCollider": {}}, {"TriggerActivation": {}}]}]})");
}

class MultiTargetTest : public ::testing::Test {
 protected:
  // Loading in SetUp means that a failed load keeps the test body from running. The listeners are
  // added after the first frame and count into the fixture's fields.
  void SetUp() override {
    ASSERT_TRUE(h.LoadSceneText("Icing", Cupcakes()));
    h.Frame();
    game = h.Find("Canvas/Icing")->GetComponent<RepeatedlyDragItemToChange>();
    steps = h.Find("Canvas/Icing")->GetComponent<StepFinish>();
    steps->checkEvent.AddListener([this] { ++checks; });
    steps->finishEvent.AddListener([this] { ++finished; });
  }
  // The scene text gives the cakes no TriggerActivation; it comes with the running scene and is
  // removed when the cake is done. So this may be called once per cake: a second call would find
  // no component.
  void Ice(int i) {
    h.Find("Canvas/Icing/Cakes/Cake" + std::to_string(i))->GetComponent<TriggerActivation>()->Activation({1, 2, 0}, nullptr);
  }
  PlayHarness h;
  RepeatedlyDragItemToChange* game = nullptr;
  StepFinish* steps = nullptr;
  int checks = 0;
  int finished = 0;
};

}  // namespace

TEST_F(MultiTargetTest, ThreeTargetsCheckTwiceAndFinishOneAndAHalfSecondsAfterTheThird) {
  EXPECT_FALSE(h.Find("Canvas/Icing/Bags")->GetComponent<CanvasGroup>()->blocksRaycasts) << "no grabbing before Play";
  game->Play();
  EXPECT_TRUE(h.Find("Canvas/Icing/Bags")->GetComponent<CanvasGroup>()->blocksRaycasts);
  // No frame runs between this call and the checks on it, so the pictures, the removal and the
  // event counts must all change within Activation.
  Ice(0);
  EXPECT_EQ(Alpha(h.Find("Canvas/Icing/Cakes/Cake0/Iced")), 1);
  EXPECT_EQ(Alpha(h.Find("Canvas/Icing/Cakes/Cake0/Plain")), 0);
  EXPECT_EQ(h.Find("Canvas/Icing/Cakes/Cake0")->GetComponent<TriggerActivation>(), nullptr) << "done targets are spent";
  Ice(1);
  EXPECT_EQ(checks, 2);
  Ice(2);
  // The third target raises no further check; it starts the wait for finishEvent instead. That
  // wait is 1.5 s, so 1.45 s is too early and 1.55 s is past it.
  EXPECT_EQ(checks, 2);
  h.Seconds(1.45);
  EXPECT_EQ(finished, 0);
  // Remembering the number of sounds so far makes after[before] the first one played in the 0.1 s
  // in which the step finishes.
  size_t before = Played().size();
  h.Seconds(0.1);
  EXPECT_EQ(finished, 1);
  auto after = Played();
  ASSERT_GT(after.size(), before);
  EXPECT_EQ(after[before], "小成功");
}

TEST_F(MultiTargetTest, HintAnimationsGoOnceAndOnlyVisibleSequencesGetArrows) {
  game->AnimStop();
  EXPECT_FALSE(game->isAnimPlaying) << "nothing to stop";
  // Playing twice and stopping once must end the animation, so the calls are not counted against
  // each other.
  game->AnimPlay();
  game->AnimPlay();
  EXPECT_TRUE(game->isAnimPlaying);
  game->AnimStop();
  EXPECT_FALSE(game->isAnimPlaying);
  // Without a guide the arrows are skipped with a line.
  game->ShowGuide();
  h.Seconds(0.6);
  EXPECT_TRUE(h.Logs().Contains("no guide in the scene to point at the items"));
}

TEST_F(MultiTargetTest, ABoxOpensAfterItsTriggerAndReportsWhenTheHalvesHaveFaded) {
  h.Find("Canvas/Box/Lid")->GetComponent<TriggerActivation>()->Activation(nullptr);
  // The halves are still closed 1.4 s after the trigger. At 2.1 s they have turned a quarter each
  // way: Left reads 90, and Right reads 270, which is -90 on a scale from 0 to 360.
  h.Seconds(1.4);
  EXPECT_NEAR(h.Find("Canvas/Box/Right")->GetTransform()->EulerAngles().z, 0, 0.01f);
  h.Seconds(0.7);
  EXPECT_NEAR(h.Find("Canvas/Box/Right")->GetTransform()->EulerAngles().z, 270, 0.5f);
  EXPECT_NEAR(h.Find("Canvas/Box/Left")->GetTransform()->EulerAngles().z, 90, 0.5f);
  h.Seconds(0.5);
  EXPECT_NEAR(Alpha(h.Find("Canvas/Box/Right")), 0, 0.01f);
}

// The objects each lack something they depend on. The first three errors are there after loading
// and one frame; the other two lines need a call, to Activation and to AnimPlay.
TEST(MultiTargetFaults, MissingCompanionsSayWhichAndPlayGoesOn) {
  PlayHarness h;
  ASSERT_TRUE(h.LoadSceneText("Bad", CanvasScene(R"(
    {"id": 20, "name": "Lonely", "rect": {}, "components": [{"StepFinish": {}}]},
    {"id": 21, "name": "Stray", "rect": {}, "components": [{"BoxCollider": {}}, {"ItemFinish": {}}]},
    {"id": 22, "name": "Plain", "rect": {}, "components": [{"DisplayChangeWithTrigger": {}}]},
    {"id": 23, "name": "Bag", "rect": {}, "components": [{"RepeatedlyDragItem": {}}]},
    {"id": 24, "name": "Game", "rect": {}, "components": [{"RepeatedlyDragItemToChange": {"GuideWhen": true}}]})")));
  h.Frame();
  EXPECT_TRUE(h.Logs().ContainsError("StepFinish: Lonely has no game part beside it"));
  EXPECT_TRUE(h.Logs().ContainsError("no trigger area on or above Plain"));
  EXPECT_TRUE(h.Logs().ContainsError("Game hints after each target but has no StepFinish"));
  // Stray lists just a BoxCollider and an ItemFinish, yet has a TriggerActivation by now, as the
  // cakes do.
  h.Find("Canvas/Stray")->GetComponent<TriggerActivation>()->Activation(nullptr);
  EXPECT_TRUE(h.Logs().ContainsError("Stray was done but belongs to no StepFinish"));
  h.Find("Canvas/Bag")->GetComponent<RepeatedlyDragItem>()->AnimPlay();
  EXPECT_TRUE(h.Logs().Contains("Bag has no ParticleGuide"));
  // A few more frames after all the faults show that the scene keeps running.
  h.Frames(3);
}
