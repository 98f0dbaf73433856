#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/host/desktop/ScriptRunner.h"
#include "engine/scene/Scenes.h"
#include "tests/play/RestingPalm.h"
#include "tests/play/SceneManifest.h"

// A child's palm resting on the screen changes nothing: the play scripts that take every scene of the
// build list to its end play it to its end again, by the same touches, with a second finger pressed on
// the background (the left edge, a third of the way up: above the banner, on no button) before the
// first frame and held past the last, and no error line comes.
namespace {

using namespace play;

struct Row {
  const char* script;  // under tests/play/scripts/
  std::vector<std::string> scenes;  // each reached, and played to its end by the script
};

const std::vector<Row>& Rows() {
  static const std::vector<Row> rows = {
      {"map_levels.json",
       {"Start", "Map", "Level1", "Level2", "Bath", "Picnic", "Baking", "Workshop", "FruitCut", "HulaHoop", "Wiring",
        "Repairs"}},
      {"dressup_scenes.json", {"DressUp", "Colouring", "Wardrobe", "DressUpGrid"}},
      {"pethouse_row.json", {"PetHouse", "卧室", "花园", "浴室", "厨房", "练歌", "练歌2", "照相", "换装"}},
      {"story_row.json", {"KaiChang", "DiTu", "LV1", "LV2", "LV3", "LV4", "LV5", "LV6", "LV7", "LV8"}},
  };
  return rows;
}

void PrintTo(const Row& row, std::ostream* os) { *os << row.script; }

std::string RowName(const ::testing::TestParamInfo<Row>& p) {
  std::string s = p.param.script;
  s = s.substr(0, s.find('.'));
  std::erase(s, '_');
  return s;
}

// The script with its frames saved beside the temporary folder's others instead of the working folder.
std::string ScriptWithFramesIn(const std::string& name, const std::string& folder) {
  nlohmann::json steps = nlohmann::json::parse(ReadText(std::string(PLAYBOX_SOURCE_DIR) + "/tests/play/scripts/" + name));
  for (auto& s : steps)
    if (s.contains("screenshot")) s["screenshot"] = folder + "/" + s["screenshot"].get<std::string>();
  return steps.dump();
}

class RestingFinger : public ::testing::TestWithParam<Row> {};

TEST_P(RestingFinger, EverySceneEndsAsWithoutIt) {
  const Row& row = GetParam();
  const std::string frames = std::filesystem::temp_directory_path().string() + "/playbox-palm-" + RowName({row, 0});
  std::filesystem::create_directories(frames);
  engine::ScriptRunner script;
  std::string error;
  ASSERT_TRUE(script.Parse(ScriptWithFramesIn(row.script, frames), error)) << error;

  // As playbox plays the scripts: its seed, a landscape game.
  engine::HarnessOptions options;
  options.seed = 5;
  options.landscapeOnly = true;
  engine::PlayHarness h(options);
  // Down before the game starts, pressed before the script's fingers: resting already when its first
  // scene shows.
  h.Driver().Press(PalmPoint(), kPalm);
  h.Frame();
  ASSERT_TRUE(h.RunBuildList());
  std::set<std::string> reached;
  const bool played = script.Run(h.Driver(), [&](double dt) {
    h.Frame(dt);
    reached.insert(Scenes::ActiveSceneName());
  });
  EXPECT_TRUE(played) << "the script stopped: " << (h.Logs().Errors().empty() ? "" : h.Logs().Errors().back());
  EXPECT_TRUE(h.Driver().IsDown(kPalm));
  for (const std::string& scene : row.scenes) EXPECT_TRUE(reached.count(scene)) << scene << " was never reached";
  const auto errors = h.Logs().Errors();
  EXPECT_TRUE(errors.empty()) << errors.size() << " error lines, the first: " << errors.front();
}

INSTANTIATE_TEST_SUITE_P(PlayScripts, RestingFinger, ::testing::ValuesIn(Rows()), RowName);

// The rows between them play every scene of the build list but the loading screen, which no change shows.
TEST(RestingFingerRows, CoverTheBuildList) {
  std::set<std::string> played;
  for (const Row& row : Rows()) played.insert(row.scenes.begin(), row.scenes.end());
  for (const ManifestScene& s : SceneManifest()) {
    if (s.name == "Loading") continue;
    EXPECT_TRUE(played.count(s.name)) << s.name << " is played by no row";
  }
}

}  // namespace
