#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "src/core/presentation/widgets/ProgressBar.h"
#include "src/core/presentation/display/ViewDisplay.h"
#include "src/interaction/guides/Guide.h"
#include "src/interaction/steps/UIInteractiveManager.h"
#include "tests/play/PlaySupport.h"
#include "tests/play/SoakWatch.h"

// The bath and picnic levels played from their shipped scene files through the real event path.
namespace {

using namespace play;

Vec2 ScreenOf(Vec3 world) { return {667 + 100 * world.x, 375 + 100 * world.y}; }
Vec3 WorldOf(SceneObject* o) { return o ? o->GetTransform()->Position() : Vec3{}; }

class ToolkitLevels : public ::testing::Test {
 protected:
  void Load(const char* scene) {
    ASSERT_TRUE(Scenes::LoadBuildList());
    ASSERT_TRUE(h.LoadScene(scene));
    h.Frame();
    steps = h.Find("Canvas/Steps")->GetComponent<UIInteractiveManager>();
  }
  float Alpha(const std::string& path) {
    auto* g = h.FindAny(path)->GetComponent<CanvasGroup>();
    return g ? g->Alpha() : 1;
  }
  // Sounds started since the given count of earlier ones.
  std::vector<std::string> SoundsSince(size_t from) {
    auto all = Audio::Silent()->PlayedNames();
    std::vector<std::string> out;
    for (size_t i = from; i < all.size(); ++i)
      if (all[i] != "click_btn") out.push_back(all[i]);
    return out;
  }
  size_t SoundCount() { return Audio::Silent()->PlayedNames().size(); }
  int Step() { return steps->currentIndex; }
  PlayHarness h;
  UIInteractiveManager* steps = nullptr;
};

}  // namespace

// On a 4:3 screen a child finds the tap, the duck it brings and the sponge whole on the screen, and a
// press low on the duck, where the sponge lay over it, carries the duck.
TEST_F(ToolkitLevels, BathOnAFourByThreeScreenTheDuckTakesAPressOnItsBelly) {
  h.SetScreenSize(1024, 768);
  Load("Bath");
  h.Seconds(1.2);
  ASSERT_EQ(Step(), 2);
  ASSERT_TRUE(h.Press("Canvas/Room/Tap"));
  h.Seconds(1.5);
  h.Release();
  h.Seconds(1.8);
  ASSERT_EQ(Step(), 5) << "the duck is there to carry";
  Rect duck;
  for (const char* piece : {"Canvas/Room/Tap", "Canvas/Room/Tub/DuckHome/Duck", "Canvas/Room/Sponge"}) {
    Rect shown;
    ASSERT_TRUE(ShownBounds(h.Find(piece), shown)) << piece;
    EXPECT_TRUE(WhollyOnScreen(shown)) << piece << " at x " << shown.x << " to " << shown.x + shown.width;
    if (std::string(piece).find("Duck") != std::string::npos) duck = shown;
  }
  h.Press({duck.Center().x, duck.y + 6});
  h.DragTo(ScreenOf({1.0f, -0.5f, 0}), 14);
  h.Release();
  h.Seconds(0.6);
  EXPECT_NEAR(WorldOf(h.Find("Canvas/Room/Tub/DuckHome/Duck")).x, 1.2, 0.02) << "the duck went into the tub";
  EXPECT_EQ(Step(), 6);
}

TEST_F(ToolkitLevels, BathFromTubToVictory) {
  Load("Bath");
  EXPECT_EQ(SoundsSince(0), (std::vector<std::string>{"chuxian", "daojuchuxian"}));
  EXPECT_GT(WorldOf(h.Find("Canvas/Room/Tub")).x, 10);
  h.Seconds(1.1);
  EXPECT_NEAR(WorldOf(h.Find("Canvas/Room/Tub")).x, 1.2, 0.01);
  EXPECT_EQ(Step(), 2);
  // Waiting at the tap: the tap hint comes 5 s after the step began, not before.
  EXPECT_FALSE(Shown(h, "Canvas/Guide/Hand"));
  h.Seconds(4.7);
  EXPECT_FALSE(Shown(h, "Canvas/Guide/Hand"));
  h.Seconds(0.4);
  EXPECT_TRUE(Shown(h, "Canvas/Guide/Hand"));
  EXPECT_NEAR(WorldOf(h.FindAny("Canvas/Guide/Hand")).x, WorldOf(h.Find("Canvas/Room/Tap")).x, 0.01) << "on the tap";

  // Holding the tap raises the water; letting go opens it: the duck pops in.
  auto* water = h.Find("Canvas/Room/Tub/Water")->GetComponent<Slider>();
  size_t sounds = SoundCount();
  ASSERT_TRUE(h.Press("Canvas/Room/Tap"));
  h.Seconds(1.5);
  EXPECT_NEAR(water->Value(), 0.5f, 0.03f);
  EXPECT_EQ(Alpha("Canvas/Room/Tub/DuckHome/Duck"), 0);
  h.Release();
  h.Frame();
  EXPECT_EQ(Alpha("Canvas/Room/Tub/DuckHome/Duck"), 1);
  // The release before full asks for a tap hint; the step after the duck's show takes it away.
  EXPECT_TRUE(Shown(h, "Canvas/Guide/Hand"));
  EXPECT_EQ(SoundsSince(sounds), std::vector<std::string>{"huanyifu"});
  EXPECT_EQ(Step(), 3);
  h.Seconds(1.7);
  ASSERT_EQ(Step(), 5);
  EXPECT_FALSE(Shown(h, "Canvas/Guide/Hand"));

  // The duck carried into the tub snaps there.
  ASSERT_TRUE(h.Press("Canvas/Room/Tub/DuckHome/Duck"));
  h.DragTo(ScreenOf({1.0f, -0.5f, 0}), 14);
  h.Release();
  h.Seconds(0.6);
  EXPECT_NEAR(WorldOf(h.Find("Canvas/Room/Tub/DuckHome/Duck")).x, 1.2, 0.02);
  ASSERT_EQ(Step(), 6);
  EXPECT_TRUE(h.Find("Canvas/SpongeSteps")->GetComponent<UIInteractiveManager>()->isPlaying());

  // Rubbing the sponge over the mud: each spot gone fills a fifth of the bar.
  ASSERT_TRUE(h.Press("Canvas/Room/Sponge"));
  h.DragTo(ScreenOf({0.6f, -0.3f, 0}), 10);
  h.DragTo(ScreenOf({1.6f, -0.1f, 0}), 10);
  h.Seconds(0.3);
  float mid = ProgressBar::Instance()->slider->Value();
  EXPECT_GT(mid, 0.1f);
  EXPECT_LT(mid, 1.0f);
  h.DragTo(ScreenOf({1.7f, -0.7f, 0}), 8);
  h.DragTo(ScreenOf({1.0f, -0.9f, 0}), 8);
  sounds = SoundCount();
  h.DragTo(ScreenOf({0.6f, -0.65f, 0}), 8);
  // The last spot: the bar full, both sequences on, the sparkle, the sponge fading away.
  EXPECT_TRUE(h.Find("Canvas/SpongeSteps")->GetComponent<UIInteractiveManager>()->isFinish);
  EXPECT_EQ(Step(), 8);
  EXPECT_FALSE(ProgressBar::Instance()->isShowing);
  h.Release();
  h.Seconds(0.3);
  for (int k = 0; k < 5; ++k) EXPECT_EQ(Alpha("Canvas/Room/Tub/DuckHome/Duck/Mud" + std::to_string(k)), 0) << k;
  EXPECT_EQ(Alpha("Canvas/Room/Sponge"), 0);
  // The duck settles, bobs on the water, then the cheer, the tub leaves and the victory view comes.
  ASSERT_TRUE(FramesUntil(h, [&] { return Step() == 10; }, 1));
  h.Seconds(0.6);
  EXPECT_GT(WorldOf(h.Find("Canvas/Room/Tub/DuckHome/Duck")).y, -0.55);
  auto* victory = h.Find("Canvas/Victory")->GetComponent<ViewDisplay>();
  ASSERT_TRUE(FramesUntil(h, [&] { return Step() == 13; }, 1));
  EXPECT_FALSE(victory->isShowing());
  ASSERT_TRUE(FramesUntil(h, [&] { return steps->isFinish; }, 1.1));
  EXPECT_GT(WorldOf(h.Find("Canvas/Room/Tub")).x, 10);
  h.Seconds(1.5);
  EXPECT_TRUE(victory->isShowing());
  std::vector<std::string> got = SoundsSince(sounds);
  std::vector<std::string> want{"hecai", "chuxian", "成功通关", "xiaochenggong"};
  std::vector<std::string> seen;
  for (auto& s : got)
    if (std::find(want.begin(), want.end(), s) != want.end() && std::find(seen.begin(), seen.end(), s) == seen.end())
      seen.push_back(s);
  EXPECT_EQ(seen, want) << ::testing::PrintToString(got);
  EXPECT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Dump();
  ASSERT_TRUE(h.Tap("Canvas/Victory/group_1_Scale/Panel/NextBtn"));
  EXPECT_TRUE(FramesUntil(h, [] { return Scenes::ActiveSceneName() == "Map"; }, 15));
}

// A fruit let go on the cloth, off the screen too, lies there on the screen and is carried into
// the basket by the next press.
TEST_F(ToolkitLevels, PicnicFruitLetGoOnNothingIsCarriedInLater) {
  Load("Picnic");
  ASSERT_TRUE(FramesUntil(h, [&] { return Step() == 2; }, 1.5));
  const std::string apple = "Canvas/Room/Apple";
  ASSERT_TRUE(h.Press(apple));
  h.DragTo(Vec2(130, -120), 8);
  h.Release();
  h.Seconds(0.5);
  EXPECT_EQ(Step(), 2);
  ASSERT_TRUE(h.Press(apple));
  h.DragTo(ScreenOf({-1.2f, 1.2f, 0}), 12);
  h.Release();
  h.Seconds(0.6);
  EXPECT_EQ(Step(), 3);
  EXPECT_NEAR(Alpha("Canvas/Room/Basket/Lower"), 0.5f, 1e-3);
}

TEST_F(ToolkitLevels, PicnicFromBasketToVictory) {
  Load("Picnic");
  const std::string room = "Canvas/Room/";
  // The basket comes in along its path.
  EXPECT_EQ(Alpha(room + "Basket"), 1);
  EXPECT_LT(WorldOf(h.Find(room + "Basket")).x, -8);
  h.Seconds(1.1);
  EXPECT_NEAR(WorldOf(h.Find(room + "Basket")).x, -1.2, 0.01);
  ASSERT_TRUE(FramesUntil(h, [&] { return Step() == 2; }, 0.3));
  // A bubble bursts once, whenever it is touched.
  size_t popped = SoundCount();
  ASSERT_TRUE(h.Tap(room + "Bubble0"));
  h.Tap(room + "Bubble0");
  EXPECT_EQ(SoundsSince(popped), std::vector<std::string>{"chuxian"});

  // Four things carried into the basket fill its two layers in turn; the full basket shows the plate.
  const char* fruits[] = {"Apple", "Grape", "Honey", "Carrot"};
  const float lower[] = {0.5f, 1, 1, 1}, upper[] = {0, 0, 0.5f, 1};
  EXPECT_EQ(Alpha(room + "Plate"), 0);
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(fruits[k]);
    ASSERT_TRUE(h.Press(room + fruits[k]));
    h.DragTo(ScreenOf({-1.2f, 1.2f, 0}), 12);
    EXPECT_EQ(Alpha(room + fruits[k]), 0);
    h.Release();
    h.Seconds(0.6);
    EXPECT_NEAR(Alpha(room + "Basket/Lower"), lower[k], 1e-3);
    EXPECT_NEAR(Alpha(room + "Basket/Upper"), upper[k], 1e-3);
    EXPECT_EQ(Step(), 3 + k);
  }
  EXPECT_EQ(Alpha(room + "Plate"), 1);

  // The spoon, used once on the bowl: the bowl's outline hints, the bowl pops, the spoon goes home.
  ASSERT_TRUE(FramesUntil(h, [&] { return Step() == 7; }, 1.5));
  h.Seconds(0.9);
  size_t sounds = SoundCount();
  ASSERT_TRUE(h.Press(room + "Spoon/Icon"));
  h.Seconds(0.3);
  EXPECT_EQ(Alpha(room + "Bowl/Dashes"), 1);
  h.DragTo(room + "Bowl", 12);
  h.Seconds(0.3);
  EXPECT_EQ(Step(), 8);
  EXPECT_EQ(Alpha(room + "Spoon"), 1);
  h.Release();
  h.Seconds(0.3);
  EXPECT_EQ(Alpha(room + "Bowl/Dashes"), 0);
  auto got = SoundsSince(sounds);
  EXPECT_EQ(got.front(), "doudou");
  EXPECT_NE(std::find(got.begin(), got.end(), "huanyifu"), got.end());

  // The napkin rubbed on the bear: the cheeks jiggle twice with two rub sounds; the napkin stays on the blanket.
  h.Seconds(0.5);
  sounds = SoundCount();
  ASSERT_TRUE(h.Press(room + "Napkin/Icon"));
  h.DragTo(ScreenOf({9, 1, 0}), 6);
  EXPECT_LE(WorldOf(h.Find("Canvas/Napkin")).x, 6.21);
  h.DragTo(room + "Bear", 12);
  h.Seconds(0.5);
  got = SoundsSince(sounds);
  EXPECT_EQ(std::count(got.begin(), got.end(), "shua"), 2);
  h.Release();
  ASSERT_TRUE(FramesUntil(h, [&] { return Step() == 9; }, 3));

  // Wiping the crumbs: ten contacts fill the bar, the crumbs go and the plate shines.
  h.Seconds(0.3);
  ASSERT_TRUE(h.Press(room + "Cloth"));
  EXPECT_TRUE(Shown(h, room + "WipeTip"));
  Vec3 plate = WorldOf(h.Find(room + "Plate/Crumbs"));
  auto* bar = ProgressBar::Instance();
  int frames = 0;
  float half = 0;
  for (; frames < 90 && Shown(h, room + "Plate/Crumbs"); ++frames) {
    h.MoveTo(ScreenOf({plate.x + (frames % 2 ? 0.4f : -0.4f), plate.y, 0}));
    if (frames == 33) half = bar->slider->Value();
  }
  // Contacts count at most every 0.1 s: ten take about a second of rubbing.
  EXPECT_GE(frames, 54);
  EXPECT_GT(half, 0.3f);
  EXPECT_LT(half, 0.8f);
  EXPECT_TRUE(bar->isShowing);
  EXPECT_FALSE(Shown(h, room + "Plate/Crumbs"));
  EXPECT_TRUE(Shown(h, room + "Plate/Shine"));
  EXPECT_FALSE(Shown(h, room + "WipeTip"));
  h.Release();
  auto* victory = h.Find("Canvas/Victory")->GetComponent<ViewDisplay>();
  ASSERT_TRUE(FramesUntil(h, [&] { return steps->isFinish; }, 2));
  EXPECT_FALSE(bar->isShowing);
  h.Seconds(1.5);
  EXPECT_TRUE(victory->isShowing());
  EXPECT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Dump();
  ASSERT_TRUE(h.Tap("Canvas/Victory/group_1_Scale/Panel/NextBtn"));
  EXPECT_TRUE(FramesUntil(h, [] { return Scenes::ActiveSceneName() == "Map"; }, 15));
}

// A thing carried over the others is drawn above them: the apple held over the honey jar shows its
// own colour there.
TEST_F(ToolkitLevels, APicnicThingCarriedOverAnotherIsDrawnAboveIt) {
  Load("Picnic");
  ASSERT_TRUE(FramesUntil(h, [&] { return Step() == 2; }, 3));
  const std::string room = "Canvas/Room/";
  auto pixel = [&](Vec2 at) {
    Texture frame(1, 1);
    EXPECT_TRUE(h.ReadFrame(frame));
    return frame.GetPixel32(static_cast<int>(at.x), static_cast<int>(at.y));
  };
  // A point of the apple's body, a little below its middle, at rest and again over the jar.
  const Vec2 offset{0, -25};
  const Color32 apple = pixel(h.ScreenPointOf(room + "Apple") + offset);
  const Vec2 honey = h.ScreenPointOf(room + "Honey");
  ASSERT_FALSE(pixel(honey + offset) == apple);
  ASSERT_TRUE(h.Press(room + "Apple"));
  h.DragTo(honey, 12);
  h.Frames(2);
  EXPECT_TRUE(pixel(h.ScreenPointOf(room + "Apple") + offset) == apple);
  h.SaveFrame(std::filesystem::temp_directory_path().string() + "/playbox-picnic-carried.png");
  h.Release();
}
