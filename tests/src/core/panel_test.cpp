#include <gtest/gtest.h>

#include <filesystem>

#include "engine/physics2d/BoxCollider.h"
#include "engine/render/Texture.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "src/core/presentation/display/DefaultUIAnim.h"
#include "src/core/presentation/display/UIView.h"
#include "src/core/presentation/display/ViewDisplay.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/core/presentation/display/WaitView.h"
#include "tests/src/core/CoreScene.h"

namespace {

std::string Item(const std::string& name, int x, const char* color) {
  return R"({"name": ")" + name + R"(", "rect": {"position": [)" + std::to_string(x) +
         R"(, 0], "size": [120, 120]}, "components": [{"Image": {"color": )" + color + "}}]}";
}

std::string Panel(const std::string& fields) {
  return R"({"name": "Panel", "rect": {"size": [900, 560]},
     "components": [{"Image": {"color": [0.95, 0.9, 0.75, 1]}}, {"UIView": {}}, {"ViewDisplay": {)" + fields + R"(}}],
     "children": [
       {"name": "group_1", "rect": {"position": [0, 150], "size": [900, 150]},
        "components": [{"BoxCollider": {}}],
        "children": [)" + Item("X1", -250, "[0.9, 0.3, 0.3, 1]") + "," + Item("X2", 0, "[0.3, 0.8, 0.3, 1]") + "," +
         Item("X3", 250, "[0.3, 0.4, 0.9, 1]") + R"(]},
       {"name": "group_2_fade", "rect": {"size": [900, 150]}, "children": [)" + Item("Y1", 0, "[0.9, 0.7, 0.1, 1]") + R"(]},
       {"name": "group_3_move", "rect": {"position": [0, -150], "size": [900, 150]},
        "children": [)" + Item("Z1", 0, "[0.6, 0.2, 0.7, 1]") + R"(,
          {"name": "Fx", "components": [{"ParticleSystem": {"looping": true, "playOnAwake": false}}]}]},
       {"name": "Sub", "rect": {}, "components": [{"BoxCollider": {}}, {"ViewDisplay": {"HideAtStart": false}}]}]})";
}

class PanelTest : public ::testing::Test {
 protected:
  void Load(const std::string& fields = "") {
    ASSERT_TRUE(h.LoadSceneText("S", CoreScene(Panel(fields))));
    ASSERT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Dump();
    panel = h.Find("Canvas/Panel")->GetComponent<ViewDisplay>();
    h.Frame();
  }
  float Scale(const std::string& item) { return h.FindAny("Canvas/Panel/group_1/" + item)->GetTransform()->LocalScale().x; }
  float Alpha(const std::string& path) { return h.FindAny("Canvas/Panel/" + path)->GetComponent<CanvasGroup>()->Alpha(); }
  // Whether each of X1..X3 has begun to grow (showing) or to leave (hiding; in-back swells first).
  std::vector<bool> Moving(bool showing) {
    std::vector<bool> out;
    for (const char* n : {"X1", "X2", "X3"}) out.push_back(showing ? Scale(n) > 0.0011f : std::abs(Scale(n) - 1) > 1e-4f);
    return out;
  }
  // Steps whole frames until the game clock reaches at seconds after start.
  void At(double start, double at) {
    while (Clock::Time() + 1e-9 < start + at) h.Frame();
  }
  PlayHarness h{CoreAssets()};
  ViewDisplay* panel = nullptr;
};

using Flags = std::vector<bool>;

}  // namespace

TEST_F(PanelTest, GroupsComeFromTheChildNames) {
  Load();
  ASSERT_EQ(panel->viewItems.size(), 3u);
  EXPECT_TRUE(panel->viewItems[0].inAnim.scale.enabled);
  EXPECT_TRUE(panel->viewItems[1].inAnim.fade.enabled);
  EXPECT_TRUE(panel->viewItems[2].inAnim.move.enabled);
  EXPECT_FALSE(panel->viewItems[2].inAnim.rotate.enabled);  // defaultAnimIndex 0: MoveInAnim2
  EXPECT_EQ(panel->viewItems[0].itemInfos.size(), 3u);
  EXPECT_EQ(panel->viewItems[2].itemInfos.size(), 2u);
  EXPECT_FALSE(panel->isShowing());
  EXPECT_FALSE(h.Find("Canvas/Panel/group_1")->GetComponent<BoxCollider>()->Enabled());
  EXPECT_TRUE(h.Find("Canvas/Panel/Sub")->GetComponent<BoxCollider>()->Enabled());  // under its own panel

  // Without "group_" children the panel is the one group of its children.
  SceneObject* plain = SceneObject::Create("Plain", h.Find("Canvas")->GetTransform(), true);
  SceneObject::Create("a", plain->GetTransform(), true);
  SceneObject::Create("b", plain->GetTransform(), true);
  ViewDisplay* d = plain->AddComponent<ViewDisplay>();
  ASSERT_EQ(d->viewItems.size(), 1u);
  EXPECT_EQ(d->viewItems[0].itemInfos.size(), 2u);
  EXPECT_TRUE(d->viewItems[0].inAnim.scale.enabled);
}

TEST_F(PanelTest, ItemsStaggerAndGroupsStartWithThePreviousLastItem) {
  Load();
  int finished = 0;
  panel->finishDelegate = [&] { ++finished; };
  Audio::Silent()->ClearEvents();
  double start = Clock::Time();
  panel->Show();
  EXPECT_TRUE(panel->isShowing());
  const std::pair<double, Flags> starts[] = {
      {0.05, {true, false, false}}, {0.2, {true, false, false}}, {0.3, {true, true, false}}, {0.45, {true, true, false}},
      {0.55, {true, true, true}}};
  for (auto& [at, expected] : starts) {
    At(start, at);
    EXPECT_EQ(Moving(true), expected) << at;
  }
  EXPECT_EQ(PlayCount("daojuchuxian"), 1);
  EXPECT_GT(Alpha("group_2_fade/Y1"), 0);  // began with X3
  ParticleSystem* fx = h.FindAny("Canvas/Panel/group_3_move/Fx")->GetComponent<ParticleSystem>();
  EXPECT_FALSE(fx->IsPlaying());
  h.Seconds(1.2);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(panel->IsBusy());
  EXPECT_TRUE(fx->IsPlaying());
  EXPECT_TRUE(h.Find("Canvas/Panel/group_1")->GetComponent<BoxCollider>()->Enabled());

  // Leaving: groups last to first, each group's last item first.
  start = Clock::Time();
  panel->Hide();
  EXPECT_FALSE(fx->IsPlaying());
  // The move group (Z1 and Fx) leaves first and ends 0.25 + 0.45 s in; the fade group takes 0.3 s;
  // then group 1 leaves from its last item.
  const std::pair<double, Flags> leaves[] = {
      {0.95, {false, false, false}}, {1.05, {false, false, true}}, {1.3, {false, true, true}}, {1.55, {true, true, true}}};
  for (auto& [at, expected] : leaves) {
    At(start, at);
    EXPECT_EQ(Moving(false), expected) << at;
  }
  h.Seconds(0.4);
  EXPECT_EQ(finished, 2);
  EXPECT_FALSE(panel->isShowing());
  EXPECT_FALSE(h.Find("Canvas/Panel")->GetComponent<CanvasGroup>()->blocksRaycasts);
}

TEST_F(PanelTest, WithPlayNextGroupWhenFinishTheNextGroupWaitsForTheEnd) {
  Load(R"("playNextGroupWhenFinish": true)");
  panel->Show();
  h.Seconds(0.75);
  EXPECT_FLOAT_EQ(Alpha("group_2_fade/Y1"), 0);
  h.Seconds(0.1);
  EXPECT_GT(Alpha("group_2_fade/Y1"), 0);
}

TEST_F(PanelTest, AShowingPanelIgnoresShowAndAPanelWithoutGroupsEndsAtOnce) {
  Load();
  panel->Show();
  h.Seconds(2);
  Audio::Silent()->ClearEvents();
  panel->Show();
  EXPECT_FALSE(panel->IsBusy());
  h.Seconds(0.2);
  EXPECT_EQ(PlayCount("daojuchuxian"), 0);

  SceneObject* empty = SceneObject::Create("Empty", h.Find("Canvas")->GetTransform(), true);
  empty->AddComponent<ViewDisplay>();
  ViewDisplay* d = empty->GetComponent<ViewDisplay>();
  d->viewItems.clear();
  int finished = 0;
  d->finishDelegate = [&] { ++finished; };
  d->Show();
  EXPECT_EQ(finished, 1);
  d->Hide();
  EXPECT_EQ(finished, 2);
  EXPECT_FALSE(d->IsBusy());
}

TEST_F(PanelTest, AMoveGroupWithoutAPresetLogsAndReleasesThePanel) {
  Load(R"("defaultAnimIndex": 2)");
  EXPECT_FALSE(panel->viewItems[2].inAnim.move.enabled);
  panel->Show();
  h.Seconds(1);
  EXPECT_TRUE(h.Logs().Contains("tween 缺失，动画会中断执行，可能会影响之后的FSM运行"));
  EXPECT_FALSE(panel->IsBusy());
  EXPECT_NEAR(h.FindAny("Canvas/Panel/group_3_move/Z1")->GetTransform()->LocalScale().x, 1, 1e-6);
  panel->Hide();
  h.Seconds(2);
  EXPECT_TRUE(h.Logs().Contains("tween 缺失，动画会中断执行，可能会影响之后的FSM运行 :Z1"));
  EXPECT_FALSE(panel->isShowing());
  EXPECT_FALSE(panel->IsBusy());
}

TEST_F(PanelTest, AnImmediateHideStopsTheRunningShowAndRunsTheWaitingRequest) {
  Load();
  panel->Show();
  h.Seconds(0.3);
  panel->HideImmediately();
  EXPECT_FALSE(panel->IsBusy());
  h.Seconds(2);
  EXPECT_FLOAT_EQ(Alpha("group_2_fade/Y1"), 0);  // the show went no further
  EXPECT_FALSE(panel->isShowing());
  panel->Show();
  panel->Hide();
  h.Seconds(0.2);
  panel->HideImmediately();
  EXPECT_FALSE(panel->IsBusy());  // the waiting hide ran at once and found the panel hidden
  panel->Show();
  h.Seconds(2);
  EXPECT_TRUE(panel->isShowing());
}

TEST_F(PanelTest, UIViewWaitViewAndViewController) {
  UIView::Show();  // nothing registered in an empty scene
  Load();
  ASSERT_TRUE(UIView::Instance());
  UIView::Show();
  h.Seconds(2);
  EXPECT_TRUE(panel->isShowing());
  UIView::Hide();
  h.Seconds(2);
  EXPECT_FALSE(panel->isShowing());

  WaitView* wait = WaitView::Instance();
  wait->Show();
  ViewItemDisplay* d = wait->GetObject()->GetComponent<ViewItemDisplay>();
  ASSERT_TRUE(d);
  EXPECT_TRUE(d->isShowing());
  EXPECT_FLOAT_EQ(wait->GetObject()->GetComponent<CanvasGroup>()->Alpha(), 1);
  wait->Hide();
  EXPECT_FLOAT_EQ(wait->GetObject()->GetComponent<CanvasGroup>()->Alpha(), 0);

  h.Find("Canvas/Panel")->AddComponentByName("ViewController");
  CallByName(h.Find("Canvas/Panel"), "Play");
  h.Seconds(2);
  EXPECT_TRUE(panel->isShowing());
}

// What the child sees 0.4 s into the show: the top row's first two cards grown in, the third only
// begun, the fade and move groups not yet there; the card behind them all along.
TEST_F(PanelTest, AFrameOfAPanelMidShow) {
  Load();
  panel->Show();
  h.Seconds(0.4);
  std::string out = std::filesystem::temp_directory_path().string() + "/h5-panel-mid-show.png";
  ASSERT_TRUE(h.SaveFrame(out));
  Texture frame(1, 1);
  ASSERT_TRUE(h.ReadFrame(frame));
  // A pixel at an offset (canvas units, one pixel each on this screen) from the panel's centre.
  const Vec2 centre = h.ScreenPointOf("Canvas/Panel");
  auto at = [&](float x, float y) { return frame.GetPixel32(static_cast<int>(centre.x + x), static_cast<int>(centre.y + y)); };
  auto near = [](Color32 got, Color c) {
    const Color32 want = Color32::From(c);
    return std::abs(got.r - want.r) <= 6 && std::abs(got.g - want.g) <= 6 && std::abs(got.b - want.b) <= 6;
  };
  auto show = [](Color32 c) { return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b); };
  const Color card{0.95f, 0.9f, 0.75f, 1}, red{0.9f, 0.3f, 0.3f, 1}, green{0.3f, 0.8f, 0.3f, 1};
  struct Spot {
    float x, y;
    Color expected;
    const char* what;
  };
  const Spot spots[] = {
      {-250, 150, red, "X1 at its centre"},    {-250 + 50, 150 - 50, red, "X1 near its corner"},
      {0, 150, green, "X2 at its centre"},     {50, 150 + 50, green, "X2 near its corner"},
      {250 + 30, 150, card, "X3 still small"}, {0, 0, card, "Y1 not faded in"},
      {0, -150, card, "Z1 not moved in"},      {-400, -250, card, "the card itself"},
  };
  for (const Spot& s : spots) EXPECT_TRUE(near(at(s.x, s.y), s.expected)) << s.what << ": " << show(at(s.x, s.y));
}

// While a panel shows group after group, an item still waiting for its turn (at alpha 0) takes no
// taps: a tap where it will be reaches the button that shows under the panel. Once it fades in it
// answers. An item whose own rays are off keeps them off, and a show stopped midway leaves nobody's
// rays off.
TEST(PanelTaps, AnItemWaitingToFadeInLetsTheTapThroughToWhatShows) {
  auto button = [](const std::string& name, int x, const std::string& more = "") {
    return R"({"name": ")" + name + R"(", "rect": {"position": [)" + std::to_string(x) +
           R"(, 0], "size": [120, 120]}, "components": [{"Image": {}}, {"Button": {}})" + more + "]}";
  };
  PlayHarness h{CoreAssets()};
  ASSERT_TRUE(h.LoadSceneText("S", CoreScene(button("Under", 0) + R"(,
    {"name": "Panel", "rect": {"size": [900, 300]}, "components": [{"ViewDisplay": {}}],
     "children": [{"name": "group_1_fade", "rect": {"size": [900, 300]}, "children": [)" +
                                                  button("A", -250) + "," + button("B", 0) + "," +
                                                  button("C", 250, R"(, {"CanvasGroup": {"blocksRaycasts": false}})") +
                                                  "]}]}")));
  h.Frame();
  int under = 0, b = 0;
  h.Find("Canvas/Under")->GetComponent<Button>()->onClick.AddListener([&] { ++under; });
  h.Find("Canvas/Panel/group_1_fade/B")->GetComponent<Button>()->onClick.AddListener([&] { ++b; });
  auto* panel = h.Find("Canvas/Panel")->GetComponent<ViewDisplay>();
  auto rays = [&](const char* item) {
    return h.FindAny(std::string("Canvas/Panel/group_1_fade/") + item)->GetComponent<CanvasGroup>()->blocksRaycasts;
  };

  panel->Show();
  h.Frame();
  ASSERT_TRUE(h.Tap("Canvas/Panel/group_1_fade/B"));  // B waits a quarter of a second for its turn
  EXPECT_EQ(under, 1);
  EXPECT_EQ(b, 0);
  h.Seconds(1);
  ASSERT_TRUE(h.Tap("Canvas/Panel/group_1_fade/B"));
  EXPECT_EQ(b, 1);
  EXPECT_EQ(under, 1);
  EXPECT_FALSE(rays("C"));

  panel->HideImmediately();
  panel->Show();
  h.Frame();
  panel->HideImmediately();
  EXPECT_TRUE(rays("A"));
  EXPECT_TRUE(rays("B"));
  EXPECT_FALSE(rays("C"));
  panel->Show();
  h.Seconds(1);
  ASSERT_TRUE(h.Tap("Canvas/Panel/group_1_fade/B"));
  EXPECT_EQ(b, 2);
}
