#include <gtest/gtest.h>

#include <filesystem>

#include "engine/host/desktop/PlayHarness.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

std::string Fixture(const std::string& f) { return std::string(PLAYBOX_TEST_FIXTURES) + "/ui/" + f; }

HarnessOptions UIAssets() {
  HarnessOptions o;
  o.assetsRoot = Fixture("assets");
  return o;
}

}  // namespace

TEST(UIDraw, ShowcaseDrawsHeadless) {
  PlayHarness h(UIAssets());
  ASSERT_TRUE(h.LoadSceneFile(Fixture("showcase.json")));
  h.Frame();
  std::string out = std::filesystem::temp_directory_path().string() + "/playbox-showcase.png";
  ASSERT_TRUE(h.SaveFrame(out));
  EXPECT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Dump();
}
