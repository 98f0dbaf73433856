// UI tween kinds: canvas-group, graphic and sprite alphas, colours, fill amount and slider value.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "engine/host/Harness.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Rendering.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/sdl/SdlRenderDevice.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/ui/UITweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIModule.h"

using namespace engine;

namespace {

class UITweenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallSdlRendering();
    InstallRenderModule();
    InstallUIModule();
    InstallTweenModule();
    h = std::make_unique<Harness>();
    ASSERT_TRUE(h->LoadSceneFile(std::string(PLAYBOX_TEST_FIXTURES) + "/tween/ui.json", "UI"));
    panel = h->Find("Canvas/Panel");
    bar = h->Find("Canvas/Bar");
    slider = h->Find("Canvas/Slider")->GetComponent<Slider>();
    ASSERT_TRUE(panel && bar && slider);
  }
  std::unique_ptr<Harness> h;
  SceneObject* panel = nullptr;
  SceneObject* bar = nullptr;
  Slider* slider = nullptr;
};

}  // namespace

TEST_F(UITweenTest, EachKindAtAQuarterHalfAndEnd) {
  auto* group = panel->GetComponent<CanvasGroup>();
  auto* image = panel->GetComponent<Image>();
  auto* fill = bar->GetComponent<Image>();
  auto* tinted = SceneObject::Create("Tinted", panel->GetTransform(), true)->AddComponent<Image>();
  auto* sprite = SceneObject::Create("Sprite")->AddComponent<SpriteRenderer>();
  int changes = 0;
  slider->onValueChanged.AddListener([&](float) { ++changes; });
  // One row per value read. The three numbers are what a linear one-second tween should show after
  // 15, 30 and 60 frames; a fade from 1 to 0.2, for instance, gives 0.8, 0.6 and 0.2.
  struct Case {
    const char* name;
    Tween tween;
    std::function<float()> read;
    float quarter, half, end;
  };
  // The colour tween drives all channels at once, so its alpha gets a row with an empty Tween and
  // only the reader matters there. Setting an ease on that empty handle must do no harm, and it
  // must report itself inactive at the end.
  Case cases[] = {
      {"group alpha", Tweens::Fade(group, 0, 1), [&] { return group->Alpha(); }, 0.75f, 0.5f, 0},
      {"image alpha", Tweens::Fade(image, 0.2f, 1), [&] { return image->GetColor().a; }, 0.8f, 0.6f, 0.2f},
      {"image colour", Tweens::ColorTo(tinted, Color{0, 0.5f, 1, 0.6f}, 1), [&] { return tinted->GetColor().r; },
       0.75f, 0.5f, 0},
      {"image colour's alpha", Tween(), [&] { return tinted->GetColor().a; }, 0.9f, 0.8f, 0.6f},
      {"fill amount", Tweens::FillAmount(fill, 1, 1), [&] { return fill->FillAmount(); }, 0.25f, 0.5f, 1},
      {"slider value", Tweens::Value(slider, 0.8f, 1), [&] { return slider->Value(); }, 0.2f, 0.4f, 0.8f},
      {"sprite alpha", Tweens::Fade(sprite, 0.2f, 1), [&] { return sprite->GetColor().a; }, 0.8f, 0.6f, 0.2f},
  };
  // Set before the first frame, so that the quarter and half values follow a straight line from
  // the start.
  for (Case& c : cases) c.tween.SetEase(Ease::Linear);
  h->Frames(15);
  for (Case& c : cases) EXPECT_NEAR(c.read(), c.quarter, 1e-3) << c.name;
  h->Frames(15);
  for (Case& c : cases) EXPECT_NEAR(c.read(), c.half, 1e-3) << c.name;
  h->Frames(30);
  for (Case& c : cases) {
    EXPECT_NEAR(c.read(), c.end, 1e-3) << c.name;
    EXPECT_FALSE(c.tween.IsActive()) << c.name;
  }
  // One second is 60 steps and the slider's value differs at each, giving one event per step.
  EXPECT_EQ(changes, 60);  // the slider's event ran at every step
}

// Three tweens run on one object, each with a different component as its target. A kill has to
// match the component, not the object that holds it, so each kill here counts 1.
TEST_F(UITweenTest, KillingOneComponentsTweensLeavesTheOthersOnTheSameObject) {
  auto* group = panel->GetComponent<CanvasGroup>();
  auto* image = panel->GetComponent<Image>();
  Tween g = Tweens::Fade(group, 0, 1).SetEase(Ease::Linear);
  Tween i = Tweens::Fade(image, 0, 1).SetEase(Ease::Linear);
  Tween t = Tweens::LocalMoveX(panel->GetTransform(), 0, 1);
  h->Frames(30);
  // Halfway through, completing takes the image's alpha straight to its end value of 0.
  EXPECT_EQ(Tweens::Kill(image, true), 1);
  EXPECT_NEAR(image->GetColor().a, 0, 1e-4);
  EXPECT_TRUE(g.IsActive());
  EXPECT_TRUE(t.IsActive());
  EXPECT_FALSE(i.IsActive());
  // This kill does not complete. No frame has run since the halfway point, so the group's alpha
  // still reads 0.5 and its tween is untouched.
  EXPECT_EQ(Tweens::Kill(panel->GetTransform()), 1);
  EXPECT_NEAR(group->Alpha(), 0.5f, 1e-3);
  EXPECT_TRUE(g.IsActive());
}

TEST_F(UITweenTest, AFadingPanelAndAFillingBarAsDrawn) {
  Tweens::Fade(panel->GetComponent<CanvasGroup>(), 0, 1).SetEase(Ease::Linear);
  Tweens::FillAmount(bar->GetComponent<Image>(), 1, 1).SetEase(Ease::Linear);
  // Half a second into both one-second linear tweens: the panel's alpha is 0.5 and the bar is half
  // full.
  h->Frames(30);
  // The starting size does not matter, since ReadScreen gives the texture the screen's size; the
  // width check below confirms it before pixels are read at fixed places.
  Texture frame(1, 1);
  ASSERT_TRUE(Rendering::ReadScreen(frame));
  ASSERT_EQ(frame.Width(), 1334);
  // The name is fixed, so each run writes to the same picture, which can be opened to see what was
  // drawn when a pixel check fails.
  std::string out = std::filesystem::temp_directory_path().string() + "/playbox-tween-ui-frame.png";
  std::string error;
  EXPECT_TRUE(SavePng(frame, out, error)) << error;
  // The panel (centred at x 367) is half faded over the black sky.
  EXPECT_NEAR(frame.GetPixel(367, 375).r, 0.5f, 0.03f);
  // The bar spans x 667 to 1067 and is filled halfway from its left.
  EXPECT_GT(frame.GetPixel(767, 375).r, 0.95f);
  // The fill's edge lies at 667 + 400 / 2 = 867. The sample at 767 is inside the filled part, this
  // one is in the empty part, and 1200 is beyond the bar's right end.
  EXPECT_LT(frame.GetPixel(967, 375).r, 0.05f);
  EXPECT_LT(frame.GetPixel(1200, 375).r, 0.05f);
}
