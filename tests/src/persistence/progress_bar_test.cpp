#include <gtest/gtest.h>

#include <filesystem>

#include "engine/fx/ParticleSystem.h"
#include "engine/host/desktop/PlayHarness.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "src/core/presentation/widgets/ProgressBar.h"
#include "src/core/presentation/widgets/ProgressBar2.h"
#include "src/core/presentation/widgets/ProgressBarDisplay.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "tests/src/persistence/PersistenceAssets.h"

namespace {

class ProgressBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h = std::make_unique<PlayHarness>(PersistenceAssets());
    ASSERT_TRUE(h->LoadScene("Progress"));
    h->Frame();
    bar = ProgressBar::Instance();
    ASSERT_TRUE(bar);
    ASSERT_EQ(bar->GetObject()->Name(), "Bar");
    bar2 = h->Find("Canvas/Bar2")->GetComponent<ProgressBar2>();
  }
  float Value() { return bar->slider->Value(); }
  float Alpha(const char* path) { return h->FindAny(path)->GetComponent<CanvasGroup>()->Alpha(); }
  engine::ParticleSystem* Sparkles() { return h->FindAny("Canvas/Bar/Sparkles")->GetComponent<engine::ParticleSystem>(); }
  float Fill() { return h->Find("Canvas/Bar2/Fill")->GetComponent<engine::Image>()->FillAmount(); }
  Vec3 HeadAt() { return h->FindAny("Head")->GetTransform()->Position(); }
  Vec3 Marker(const char* name) { return h->Find(std::string("Canvas/Bar2/") + name)->GetTransform()->Position(); }
  static bool Near(Vec3 a, Vec3 b) { return Vec3::Distance(a, b) < 1e-3f; }

  std::unique_ptr<PlayHarness> h;
  ProgressBar* bar = nullptr;
  ProgressBar2* bar2 = nullptr;
};

}  // namespace

// A mini-game of five points as play code drives it: shown at the first point, a step per point,
// hidden at the end; the particles run exactly while it shows.
TEST_F(ProgressBarTest, ShowsAtTheFirstPointFillsInStepsAndHidesAtTheEnd) {
  EXPECT_FALSE(bar->isShowing);
  EXPECT_EQ(Alpha("Canvas/Bar"), 0);
  EXPECT_EQ(bar->particleSystems.size(), 1u);
  EXPECT_FALSE(Sparkles()->IsPlaying());

  ProgressBar::Instance()->ShowWithZero();
  EXPECT_TRUE(bar->isShowing);
  EXPECT_EQ(Value(), 0);
  EXPECT_TRUE(Sparkles()->GetObject()->ActiveSelf());
  EXPECT_TRUE(Sparkles()->IsPlaying());
  h->Seconds(0.5);
  EXPECT_EQ(Alpha("Canvas/Bar"), 1);
  EXPECT_GT(Sparkles()->ParticleCount(), 0);

  for (int point = 1; point <= 5; ++point) {
    float before = Value();
    ProgressBar::Instance()->UpdateValue(point / 5.0f, 0.2f);
    h->Seconds(0.1);
    EXPECT_GT(Value(), before) << point;
    EXPECT_LT(Value(), point / 5.0f) << point;
    h->Seconds(0.15);
    EXPECT_FLOAT_EQ(Value(), point / 5.0f) << point;
  }
  h->SaveFrame(std::filesystem::temp_directory_path().string() + "/playbox-progress-full.png");

  ProgressBar::Instance()->Hide(false);
  EXPECT_FALSE(bar->isShowing);
  EXPECT_FALSE(Sparkles()->GetObject()->ActiveSelf());
  EXPECT_FALSE(Sparkles()->IsPlaying());
  h->Seconds(0.5);
  EXPECT_EQ(Alpha("Canvas/Bar"), 0);

  // Hidden, a second hide only stops the value tween.
  ProgressBar::Instance()->UpdateValue(0.5f, 1);
  h->Seconds(0.25);
  float stopped = Value();
  ProgressBar::Instance()->Hide(false);
  h->Seconds(1);
  EXPECT_FLOAT_EQ(Value(), stopped);
}

TEST_F(ProgressBarTest, ANewerValueWinsOverALongerOlderTween) {
  bar->ShowWithZero();
  bar->UpdateValue(0.2f, 1.0f);
  h->Seconds(0.1);
  bar->UpdateValue(0.6f, 0.2f);
  h->Seconds(2);
  EXPECT_FLOAT_EQ(Value(), 0.6f);
  EXPECT_FALSE(bar->tweener.IsActive());
}

TEST_F(ProgressBarTest, ShowingAgainResetsTheValueWithoutRestartingTheShow) {
  bar->ShowWithZero();
  bar->UpdateValue(0.7f, 0.2f);
  h->Seconds(0.5);
  EXPECT_FALSE(bar->Show());
  bar->ShowWithZero();
  EXPECT_EQ(Value(), 0);
  EXPECT_EQ(Alpha("Canvas/Bar"), 1);

  // Hide(true) with a display that is already hidden: the bar is marked hidden and its particles
  // stop, and no hide animation starts.
  h->Find("Canvas/Bar")->GetComponent<ViewItemDisplay>()->HideImmediately();
  Sparkles()->GetObject()->SetActive(true);
  Sparkles()->Play();
  bar->Hide(true);
  EXPECT_FALSE(bar->isShowing);
  EXPECT_FALSE(Sparkles()->IsPlaying());
  EXPECT_EQ(Alpha("Canvas/Bar"), 0);
}

TEST_F(ProgressBarTest, TimedShowFillsOverItsTimeAndHides) {
  CallByName(h->Find("Canvas/Bar"), "Show", 2.0f);
  EXPECT_TRUE(bar->isShowing);
  EXPECT_EQ(Value(), 0);
  h->Seconds(1);
  EXPECT_NEAR(Value(), 0.5f, 0.02f);
  EXPECT_TRUE(bar->isShowing);
  h->Seconds(1.02);
  // The hide is due in the same frame as the tween's last step, and stops it just short of full.
  EXPECT_NEAR(Value(), 1, 0.02f);
  EXPECT_FALSE(bar->isShowing);
  h->Seconds(0.5);
  EXPECT_EQ(Alpha("Canvas/Bar"), 0);
}

TEST_F(ProgressBarTest, SecondBarMovesItsHeadAndReportsChangesTwiceASecondAtMost) {
  int changes = 0;
  bar2->valueChangeEvent.AddListener([&] { ++changes; });
  EXPECT_FLOAT_EQ(Fill(), 0.3f);

  bar2->ShowWithZero();
  EXPECT_TRUE(Near(HeadAt(), Marker("Start")));
  EXPECT_EQ(Fill(), 0);  // in the same frame

  bar2->UpdateValue(0.5f, 0.2f);
  EXPECT_EQ(h->FindAny("Head")->Parent(), h->Find("Canvas/Bar2/End"));
  EXPECT_TRUE(Near(HeadAt(), Marker("Start")));  // the parent changed, the place did not
  EXPECT_EQ(changes, 1);
  h->Seconds(0.3);
  EXPECT_FLOAT_EQ(Fill(), 0.5f);
  EXPECT_TRUE(Near(HeadAt(), (Marker("Start") + Marker("End")) * 0.5f));
  bar2->UpdateValue(0.75f, 0.2f);
  EXPECT_EQ(changes, 1);  // 0.3 s after the first
  h->Seconds(0.3);
  bar2->UpdateValue(1, 0);
  EXPECT_EQ(changes, 2);  // 0.6 s after the first
  EXPECT_FLOAT_EQ(Fill(), 1);
  h->Seconds(0.3);
  EXPECT_TRUE(Near(HeadAt(), Marker("End")));

  // Shown again: the head goes back to the start, the fill stays.
  bar2->ShowWithZero();
  EXPECT_TRUE(Near(HeadAt(), Marker("Start")));
  EXPECT_FLOAT_EQ(Fill(), 1);

  // A hide stops the fill where it is.
  bar2->UpdateValue(0.2f, 1);
  h->Seconds(0.5);
  bar2->Hide(false);
  float stopped = Fill();
  h->Seconds(1);
  EXPECT_FLOAT_EQ(Fill(), stopped);
  EXPECT_GT(stopped, 0.2f);
}

TEST_F(ProgressBarTest, CrownSpringsAMomentAfterAChange) {
  Transform* crown = h->Find("Canvas/Bar2/Crown")->GetTransform();
  bar2->ShowWithZero();
  bar2->UpdateValue(0.4f, 0.2f);
  h->Frames(3);
  EXPECT_EQ(crown->LocalScale(), Vec3(1, 1, 1));
  h->Seconds(0.2);
  EXPECT_NE(crown->LocalScale(), Vec3(1, 1, 1));
  h->Seconds(1);
  EXPECT_EQ(crown->LocalScale(), Vec3(1, 1, 1));
}

TEST_F(ProgressBarTest, SliderFillerHidesTheFillAtOrBelowItsThreshold) {
  auto* meter = h->Find("Canvas/Meter")->GetComponent<engine::Slider>();
  SceneObject* fill = h->FindAny("Canvas/Meter/Fill Area/Fill");
  EXPECT_FALSE(fill->ActiveSelf());  // value 0
  meter->SetValue(0.01f);
  h->Frame();
  EXPECT_TRUE(fill->ActiveSelf());
  meter->SetValue(0);
  h->Frame();
  EXPECT_FALSE(fill->ActiveSelf());
}
