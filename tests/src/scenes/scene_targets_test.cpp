/*
 * Each case wraps a few scene objects in a temporary JSON file, lets SceneTargetsOfFile read it
 * and compares the scene names found, in order, with the expected list. A separate test runs
 * TargetsOutsideBuildList over whole folders: the shipped scenes against the loaded build list
 * must give no message, and a fixture folder against a short literal list must give exactly one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/host/Harness.h"
#include "engine/scene/Scenes.h"
#include "src/scenes/SceneTargets.h"

// What the scene-target check reads as the scenes a file leads to, per kind of source.
namespace {

struct Case {
  // Also becomes the name of the generated test, so it must be unique and hold nothing but
  // letters, digits and underscores.
  const char* kind;
  // Comma-separated JSON objects without enclosing brackets, because ScenesOf puts the "objects"
  // array round them.
  const char* objects;  // the scene's objects
  // Compared as whole vectors, so the order counts and an extra or repeated scene fails the case.
  std::vector<std::string> scenes;
};

std::vector<std::string> ScenesOf(const char* objects) {
  // ctest runs the cases side by side: each process its own file.
  const std::string path = ::testing::TempDir() + "targets_" + std::to_string(getpid()) + ".json";
  // The stream is a temporary that dies at the end of this statement, which flushes and closes the
  // file before it is read back.
  std::ofstream(path) << "{\"objects\": [" << objects << "]}";
  std::vector<SceneTarget> targets;
  std::string error;
  // EXPECT rather than ASSERT: a function that returns a value can't use ASSERT, and the temporary
  // file is still removed after a failure.
  EXPECT_TRUE(SceneTargetsOfFile(path, targets, error)) << error;
  std::remove(path.c_str());
  std::vector<std::string> out;
  for (auto& t : targets) out.push_back(t.scene);
  return out;
}

class SceneTargetsTest : public ::testing::TestWithParam<Case> {
 protected:
  // Built before each case's body and destroyed after it, so the file is read while an engine
  // harness is alive.
  engine::Harness h;
};

}  // namespace

TEST_P(SceneTargetsTest, ReadsTheScenesAFileLeadsTo) { EXPECT_EQ(ScenesOf(GetParam().objects), GetParam().scenes); }

// Three buttons with two scene names give Bath, Picnic and, for the third button, Level3. A lone
// room button takes 卧室 and leaves 花园 out, since no button stands at its index. An empty
// StartSceneTemplate leads to Map. ToScence leads to its argument, while ToMap and ToStart lead to
// DiTu and KaiChang; the call on object 2 gives no X because that object has no SceneChangeCtrl.
// References work with text ids as well as numbers, even mixed in one file.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SceneTargetsTest,
    ::testing::Values(
        Case{"MapLevelsPastTheNamesAreLevelN",
             R"({"id": 1, "name": "B0", "rect": {}, "components": [{"Button": {}}]},
                {"id": 2, "name": "B1", "rect": {}, "components": [{"Button": {}}]},
                {"id": 3, "name": "B2", "rect": {}, "components": [{"Button": {}}]},
                {"id": 4, "name": "Map", "components": [{"MapSceneTemplate": {"buttons": [{"ref": 1}, {"ref": 2}, {"ref": 3}],
                                                                              "sceneNames": ["Bath", "Picnic"]}}]})",
             {"Bath", "Picnic", "Level3"}},
        Case{"StartAndVictoryByDefaultTheMap",
             R"({"id": 1, "name": "S", "components": [{"StartSceneTemplate": {}}]},
                {"id": 2, "name": "V", "components": [{"VictoryView": {"nextSceneName": "Wardrobe"}}]})",
             {"Map", "Wardrobe"}},
        Case{"SceneChangeCallsOnlyOnTheStoryController",
             R"({"id": 1, "name": "Ctrl", "components": [{"SceneChangeCtrl": {}}]},
                {"id": 2, "name": "Other", "components": []},
                {"id": 3, "name": "Btn", "rect": {}, "components": [{"Button": {"onClick": [
                  {"target": {"ref": 1}, "method": "ToScence", "arg": "LV3"}, {"target": {"ref": 1}, "method": "ToMap"},
                  {"target": {"ref": 1}, "method": "ToStart"}, {"target": {"ref": 2}, "method": "ToScence", "arg": "X"}]}}]})",
             {"LV3", "DiTu", "KaiChang"}},
        Case{"SceneChangeCallsByTextIds",
             R"({"id": "Ctrl", "name": "Ctrl", "components": [{"SceneChangeCtrl": {}}]},
                {"id": 1, "name": "Other", "components": [{"SceneChangeCtrl": {}}]},
                {"id": "Btn", "name": "Btn", "rect": {}, "components": [{"Button": {"onClick": [
                  {"target": {"ref": "Ctrl"}, "method": "ToScence", "arg": "LV3"}, {"target": {"ref": 1}, "method": "ToMap"}]}}]})",
             {"LV3", "DiTu"}},
        Case{"PetHouseRoomsAndTheGameMapsSortingScene",
             R"({"id": 1, "name": "R", "rect": {}, "components": [{"Button": {}}]},
                {"id": 2, "name": "House", "components": [{"MapManager2": {"btns": [{"ref": 1}], "sceneNames": ["卧室", "花园"]}}]},
                {"id": 3, "name": "Bubble", "components": [{"XiangFaKuangCtrl": {"sceneNames": ["PetHouse"]}}]},
                {"id": 4, "name": "Games", "components": [{"MapManager": {"btnArray": [{"ref": 1}]}}]})",
             {"卧室", "PetHouse", "FenJian"}}),
    [](const ::testing::TestParamInfo<Case>& p) { return std::string(p.param.kind); });

// The shipped files lead only to scenes of the shipped build list; a fixture whose button leads to an
// absent scene is caught with its file, object and scene.
TEST(SceneTargetsCheck, ShippedScenesStayInTheBuildListAndAnAbsentTargetIsNamed) {
  engine::Harness h;
  // Must come first, as the comparison below reads the list this call fills.
  ASSERT_TRUE(Scenes::LoadBuildList());
  EXPECT_EQ(TargetsOutsideBuildList(std::string(PLAYBOX_SOURCE_DIR) + "/assets/scenes", Scenes::BuildList()),
            std::vector<std::string>{});
  // The list is written out here so that the result doesn't hang on the shipped one. Level9 is not
  // among the three names, and the exact one-element vector also rules out messages about the
  // fixture's other targets.
  EXPECT_EQ(TargetsOutsideBuildList(std::string(PLAYBOX_TEST_FIXTURES) + "/scene_targets/scenes", {"Start", "Map", "Level1"}),
            std::vector<std::string>{"scenes/Start.json: Door Button call ToScence on Door leads to \"Level9\", which is "
                                     "not in the build list"});
}
