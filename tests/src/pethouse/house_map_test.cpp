#include <gtest/gtest.h>

#include "engine/host/desktop/PlayHarness.h"
#include "engine/scene/Scenes.h"
#include "src/scenes/MySceneLoader.h"

// A house map whose room buttons outnumber its scene names: the extra button says so once and loads
// nothing; the named one still loads its room.
TEST(HouseMapTest, ARoomButtonWithoutASceneNameLoadsNothing) {
  PlayHarness h;
  ASSERT_TRUE(Scenes::LoadBuildList());
  ASSERT_TRUE(h.LoadSceneFile(std::string(PLAYBOX_TEST_FIXTURES) + "/pethouse/short_map.json", "ShortMap"));
  h.Frame();
  EXPECT_EQ(h.Logs().Count("MapManager2: room button Room1 has no scene name"), 1);
  ASSERT_TRUE(h.Tap("Canvas/Room1"));
  h.Seconds(1);
  EXPECT_FALSE(MySceneLoader::SceneLoaderInstance());
  ASSERT_TRUE(h.Tap("Canvas/Room0"));
  ASSERT_TRUE(h.FramesUntil([] { return Scenes::ActiveSceneName() == "Level1"; }, 15));
  EXPECT_EQ(h.Logs().ErrorCount(), 0);
}
