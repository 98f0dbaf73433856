/*
 * Switches between the scenes of a fixture build list and checks when each switch takes effect. A
 * direct load waits for the end of the frame, while an asynchronous one is followed through its
 * handle by a coroutine on a Loader component. Each test starts with scene One running, and a
 * Loader has to be kept across scenes because its results are read after the switch.
 */
#include <gtest/gtest.h>

#include "TestComponents.h"
#include "engine/host/Harness.h"
#include "engine/scene/Scenes.h"
#include "engine/object/Routine.h"

using namespace engine;
using namespace testing_components;

namespace {

HarnessOptions FixtureAssets() {
  HarnessOptions o;
  o.assetsRoot = std::string(PLAYBOX_TEST_FIXTURES) + "/core/assets";
  return o;
}

class Loader : public Component {
 public:
  // Shared with the loading code, so the state can still be read once the load is complete.
  std::shared_ptr<AsyncLoad> handle;
  std::vector<float> progress;
  bool finished = false;
  // Adds one progress value per frame until the load is done. With hold set, the new scene may not
  // take over until the caller sets allowSceneActivation.
  Routine LoadTwo(bool hold) {
    handle = Scenes::LoadAsync("Two");
    handle->allowSceneActivation = !hold;
    while (!handle->IsDone()) {
      progress.push_back(handle->Progress());
      co_await NextFrame();
    }
    finished = true;
  }
};

class ScenesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterTestTypes();
    // SetUp runs for each test, and the guard keeps Loader from being registered a second time.
    if (TypeRegistry::Get().FirstTime("tests.scenes")) TypeRegistry::Get().ComponentType<Loader>("Loader");
    Journal().clear();
    ASSERT_TRUE(h.RunBuildList());
    EXPECT_EQ(Scenes::ActiveSceneName(), "One");
  }
  Harness h{FixtureAssets()};
};

}  // namespace

TEST_F(ScenesTest, BuildListAnswersNamesAndIndices) {
  EXPECT_TRUE(Scenes::InBuildList("Two"));
  EXPECT_FALSE(Scenes::InBuildList("Three"));
  EXPECT_EQ(Scenes::BuildIndexOf("Two"), 1);
  EXPECT_EQ(Scenes::NameAt(0), "One");
  EXPECT_FALSE(Scenes::InBuildList(2));
  EXPECT_EQ(Scenes::ActiveBuildIndex(), 0);
}

TEST_F(ScenesTest, SyncLoadTakesEffectAtTheEndOfTheFrame) {
  ASSERT_TRUE(Scenes::Load(1));
  EXPECT_TRUE(h.Find("Holder"));  // the old scene finishes its frame
  h.Frame();
  EXPECT_FALSE(h.Find("Holder"));
  EXPECT_TRUE(h.Find("SecondScene"));
  // There is no first-frame entry yet: the new scene arrives at the end of this frame and takes
  // its first step in the next one.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"SecondScene:created", "SecondScene:enabled"}));
  h.Frame();
  EXPECT_EQ(Journal().back(), "SecondScene:frame");
  EXPECT_EQ(Journal()[2], "SecondScene:first");
}

TEST_F(ScenesTest, AsyncLoadReportsProgressAndWaitsWhenHeld) {
  auto* l = SceneObject::Create("L")->AddComponent<Loader>();
  KeepAcrossScenes(l->GetObject());
  l->StartRoutine(l->LoadTwo(true));
  // More frames than the load needs, so it is the hold that stops it at 0.9 and not a lack of
  // time.
  h.Frames(5);
  ASSERT_TRUE(l->handle);
  EXPECT_FALSE(l->handle->IsDone());
  EXPECT_FLOAT_EQ(l->handle->Progress(), 0.9f);  // loaded, held
  EXPECT_TRUE(h.Find("Holder"));
  for (float p : l->progress) EXPECT_LT(p, 1.0f);
  l->handle->allowSceneActivation = true;
  h.Frames(2);
  EXPECT_TRUE(l->handle->IsDone());
  EXPECT_FLOAT_EQ(l->handle->Progress(), 1.0f);  // readable after completion
  EXPECT_TRUE(l->finished);
  EXPECT_TRUE(h.Find("SecondScene"));
  EXPECT_EQ(Scenes::ActiveSceneName(), "Two");
}

TEST_F(ScenesTest, AsyncLoadActivatesAsSoonAsLoadedUnlessHeld) {
  auto* l = SceneObject::Create("L")->AddComponent<Loader>();
  KeepAcrossScenes(l->GetObject());
  l->StartRoutine(l->LoadTwo(false));
  h.Frames(4);
  EXPECT_TRUE(l->finished);
  ASSERT_FALSE(l->progress.empty());
  // The first value is recorded before the first wait, when the load cannot have finished yet.
  EXPECT_LT(l->progress.front(), 0.9f);
}
