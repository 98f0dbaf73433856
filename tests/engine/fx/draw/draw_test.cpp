#include <gtest/gtest.h>

#include <filesystem>

#include "engine/fx/FxModule.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/host/Harness.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Rendering.h"
#include "engine/render/Texture.h"
#include "engine/render/sdl/SdlRenderDevice.h"
#include "engine/scene/Assets.h"

using namespace engine;

namespace {

// The brightest warm pixel in a box of the frame: particles are yellow and pink on a dark blue sky.
float Warmth(const Texture& t, int x0, int y0, int x1, int y1) {
  float best = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      Color c = t.GetPixel(x, y);
      best = std::max(best, c.r - c.b);
    }
  return best;
}

float Whiteness(const Texture& t, int x0, int y0, int x1, int y1) {
  float best = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      Color c = t.GetPixel(x, y);
      best = std::max(best, std::min({c.r, c.g, c.b}));
    }
  return best;
}

}  // namespace

TEST(FxDrawTest, EffectTemplatesDrawInAHeadlessFrame) {
  InstallSdlRendering();
  InstallRenderModule();
  InstallFxModule();
  Harness h;
  ASSERT_TRUE(h.LoadSceneFile(std::string(PLAYBOX_TEST_FIXTURES) + "/fx/effects.json"));
  struct Place {
    const char* path;
    Vec3 at;
  } places[] = {{"Particle/StarBurst", {-4, 0.5f, 0}}, {"Particle/Sparkles", {0, 1.5f, 0}},
                {"Particle/SuccessBurst", {0, -2.5f, 0}}};
  for (auto& p : places) {
    SceneObject* fx = CreateCopy(Assets::LoadTemplate(p.path));
    ASSERT_TRUE(fx) << p.path;
    fx->GetTransform()->SetPosition(p.at);
  }
  h.Seconds(0.3);

  Texture frame(1, 1);
  ASSERT_TRUE(Rendering::ReadScreen(frame));
  ASSERT_EQ(frame.Width(), 1334);
  std::string out = std::filesystem::temp_directory_path().string() + "/playbox-fx-frame.png";
  std::string error;
  EXPECT_TRUE(SavePng(frame, out, error)) << error;
  // 100 pixels to the unit around the centre (667, 375): the star burst's area, then empty sky.
  EXPECT_GT(Warmth(frame, 167, 325, 367, 525), 0.5f);
  EXPECT_GT(Warmth(frame, 567, 425, 767, 625), 0.15f);  // sparkles
  EXPECT_GT(Warmth(frame, 567, 50, 767, 250), 0.3f);    // success burst, climbing
  EXPECT_GT(Whiteness(frame, 1017, 175, 1117, 275), 0.9f);  // the puppet's white star
  EXPECT_LT(Warmth(frame, 1100, 600, 1300, 740), 0.05f);
}
