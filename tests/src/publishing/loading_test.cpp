/*
 * Plays the native-ad loading panel and the loading bar in a simulated scene, then reads back
 * texts, fill amounts, active flags and recorded plug-in calls. Time moves only when a test steps
 * frames or seconds, so the durations can be pinned closely. The fixture's Start loads the scene,
 * finds the panel and empties the call record; it must come before Play, which hands the panel a
 * listener that counts the endings. The last two tests build their own harness, one for the panel
 * in a bare scene and one for the bar.
 */
#include <gtest/gtest.h>

#include "engine/host/desktop/PlayHarness.h"
#include "engine/ui/CanvasGroup.h"
#include "src/publishing/LoadingAnim.h"
#include "src/publishing/MyADManager.h"
#include "src/publishing/NativeADLoadAnim.h"
#include "tests/src/publishing/ShellScenes.h"

using namespace shelltest;

namespace {

// The loader's native-ad panel as its template lays it out: the progress pack, the continue
// button with its sliding hint.
const char* kNativePanel = R"(
  {"id": 30, "name": "YuanSheng", "rect": {},
   "components": [{"NativeADLoadAnim": {
     "text": {"ref": 31}, "loadingTxt": {"ref": 32}, "di": {"ref": 33}, "fill": {"ref": 34}, "loading": {"ref": 35},
     "displayPack": {"ref": 36}, "jiXuBtn": {"ref": 37},
     "text_Color_Tavelock": [1, 0, 0, 1], "di_Sprite_Tavelock": "Skins/di_t", "fill_Sprite_Tavelock": "Skins/fill_t",
     "loading_Sprite_Tavelock": "Skins/loading_t",
     "text_Color_Brisonel": [0, 0, 1, 1], "di_Sprite_Brisonel": "Skins/di_b", "fill_Sprite_Brisonel": "Skins/fill_b",
     "loading_Sprite_Brisonel": "Skins/loading_b"}}],
   "children": [
     {"id": 36, "name": "Pack", "rect": {},
      "children": [
        {"id": 33, "name": "Di", "rect": {"size": [600, 40]}, "components": [{"Image": {}}]},
        {"id": 34, "name": "Fill", "rect": {"size": [600, 40]},
         "components": [{"Image": {"type": "Filled", "fillMethod": "Horizontal", "fillAmount": 1}}]},
        {"id": 35, "name": "Icon", "rect": {"size": [60, 60]}, "components": [{"Image": {}}]},
        {"id": 31, "name": "Percent", "rect": {"size": [200, 50]}, "components": [{"Text": {"text": "0"}}]},
        {"id": 32, "name": "Caption", "rect": {"size": [200, 50]}, "components": [{"Text": {"text": "加载中"}}]}]},
     {"id": 37, "name": "JiXu", "rect": {"position": [0, -200], "size": [240, 90]},
      "components": [{"Image": {}}, {"Button": {}}, {"NativeContinueBtn": {"image": {"ref": 38}}}],
      "children": [{"id": 38, "name": "Hint", "rect": {"size": [40, 40]}, "components": [{"Image": {}}]}]}]})";

// gtest makes a new fixture object for each test, so finished begins at 0 and the harness holds
// nothing from the test before.
class NativePanel : public ::testing::Test {
 protected:
  void Start(const std::string& fields) {
    ASSERT_TRUE(h.LoadSceneText("Start", StartScene(fields, false, kNativePanel)));
    // One frame runs before the panel is fetched, and the call record is emptied last, so Calls()
    // counts only what the test body sets off.
    h.Frame();
    panel = h.Find("Canvas/YuanSheng")->GetComponent<NativeADLoadAnim>();
    DesktopPlugin::Get().ClearCalls();
  }
  void Play() {
    panel->Play([this] { ++finished; });
  }
  std::string Percent() { return h.FindAny("Canvas/YuanSheng/Pack/Percent")->GetComponent<Text>()->GetText(); }
  // FindAny because these objects are read while inactive too: the button is hidden until the
  // count ends, the pack once the button shows.
  bool ContinueShown() { return h.FindAny("Canvas/YuanSheng/JiXu")->ActiveSelf(); }
  bool PackShown() { return h.FindAny("Canvas/YuanSheng/Pack")->ActiveSelf(); }
  float Fill() { return h.FindAny("Canvas/YuanSheng/Pack/Fill")->GetComponent<Image>()->FillAmount(); }

  PlayHarness h;
  NativeADLoadAnim* panel = nullptr;
  // A count and not a flag, so a listener that runs twice for one Play shows as 2.
  int finished = 0;
};

}  // namespace

TEST_F(NativePanel, CountsToAHundredAndGoesOnByItself) {
  Start(R"({"aDType": "Google"})");
  EXPECT_FALSE(ContinueShown());
  Play();
  EXPECT_TRUE(MyADManager::Instance()->isNativeADShowing);
  EXPECT_EQ(Calls("showNative"), 1);
  h.Seconds(2);
  EXPECT_EQ(Percent(), "50%");
  EXPECT_NEAR(Fill(), 0.5f, 0.01f);
  EXPECT_EQ(finished, 0);
  // 2 + 1.95 = 3.95 s is just short of the end and the next 0.1 s goes past it, which pins the
  // length of the count near 4 s.
  h.Seconds(1.95);
  EXPECT_EQ(finished, 0);
  h.Seconds(0.1);
  EXPECT_EQ(Percent(), "100%");
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(Calls("closeNative"), 1);
  EXPECT_FALSE(MyADManager::Instance()->isNativeADShowing);
  EXPECT_FALSE(ContinueShown());
  h.Seconds(5);
  panel->AnimEnd();  // a late back key: the panel is idle
  EXPECT_EQ(finished, 1);
}

// Counted in unscaled time: a game slowed to a crawl still gets its panel over in 4 s.
TEST_F(NativePanel, IgnoresTheTimeScale) {
  Start(R"({"aDType": "Honor"})");
  Clock::SetTimeScale(0.001f);
  Play();
  // In scaled time these 4.05 s would be about 0.004 s, and the count would still stand near 0%.
  h.Seconds(4.05);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(Percent(), "100%");
}

TEST_F(NativePanel, WaitsForContinueWhenItDoesNotPassByItself) {
  Start(R"({"aDType": "Honor", "IsAutoPassLoading": false})");
  Play();
  // Stops short of the 4 s and then goes on frame by frame, so the hint's times below are measured
  // from the button's first frame.
  h.Seconds(3.9);
  EXPECT_TRUE(PackShown());
  while (!ContinueShown()) h.Frame();
  EXPECT_FALSE(PackShown());
  // The hint slides 70 right over 0.6 s, fading over the last quarter, every 0.72 s.
  UIRect* hint = h.FindAny("Canvas/YuanSheng/JiXu/Hint")->GetRect();
  // The panel's JSON gives the hint only an Image, so this group has to be added at run time.
  CanvasGroup* hintGroup = hint->GetObject()->GetComponent<CanvasGroup>();
  ASSERT_NE(hintGroup, nullptr);
  // Half of the 0.6 s slide: 70 * 0.5 = 35. The fade begins at 0.45 s, so alpha is still full.
  h.Seconds(0.3);
  EXPECT_NEAR(hint->AnchoredPosition().x, 35, 3);
  EXPECT_FLOAT_EQ(hintGroup->Alpha(), 1);
  h.Seconds(0.3);
  EXPECT_NEAR(hint->AnchoredPosition().x, 70, 3);
  EXPECT_LT(hintGroup->Alpha(), 0.15f);
  // 0.8 s in all, which is 0.08 s into the slide that began at 0.72 s: 70 * 0.08 / 0.6 is about 9,
  // under the limit of 15.
  h.Seconds(0.2);
  EXPECT_LT(hint->AnchoredPosition().x, 15);  // the next slide began
  EXPECT_FLOAT_EQ(hintGroup->Alpha(), 1);
  // Far longer than the count, to show that only the tap ends the panel in this mode.
  h.Seconds(60);
  EXPECT_EQ(finished, 0);
  EXPECT_EQ(Calls("closeNative"), 0);
  ASSERT_TRUE(h.Tap("Canvas/YuanSheng/JiXu"));
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(ContinueShown());
  // The native ad itself closes at the end of the load (OnSceneLoadEnd).
  MyADManager::OnSceneLoadEnd();
  EXPECT_EQ(Calls("closeNative"), 1);
}

// The back key ends a running panel by hand; Oppo closes its native ad there and at the automatic end.
TEST_F(NativePanel, EndedByHandAndOppoCloses) {
  Start(R"({"aDType": "Oppo"})");
  Play();
  h.Seconds(1);
  panel->AnimEnd();
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(Calls("closeNative"), 1);
  EXPECT_FALSE(MyADManager::Instance()->isNativeADShowing);
  // Longer than the 3 s left of the count; a count still running after AnimEnd would bring
  // finished to 2.
  h.Seconds(5);
  EXPECT_EQ(finished, 1);

  // The same panel must play again after an end by hand. The call record isn't emptied in between,
  // so the totals go from 1 to 2.
  Play();
  h.Seconds(4.1);
  EXPECT_EQ(finished, 2);
  EXPECT_EQ(Calls("closeNative"), 2);
  EXPECT_FALSE(MyADManager::Instance()->isNativeADShowing);
}

// A new Play while counting starts over and replaces the listener.
TEST_F(NativePanel, PlayAgainRestarts) {
  Start(R"({"aDType": "Google"})");
  int first = 0;
  panel->Play([&] { ++first; });
  h.Seconds(3);
  Play();
  // 5 s after the first Play but 2 s after the second. Without a restart the first count would
  // have ended at 4 s and called its listener.
  h.Seconds(2);
  EXPECT_EQ(Percent(), "50%");
  h.Seconds(2.1);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(finished, 1);
}

// The brand picks the colour and sprites whose field names end in it; both texts take the one text
// colour. The third brand has no such fields in the panel's JSON, so the scene's own look has to
// stay.
TEST_F(NativePanel, BrandSkins) {
  struct Row {
    const char* brand;
    Color color;
    const char* di;  // sprite name, empty: the scene's own
  };
  const Row rows[] = {{"Tavelock", {1, 0, 0, 1}, "di_t"}, {"Brisonel", {0, 0, 1, 1}, "di_b"}, {"Quorrin", Color::White(), ""}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.brand);
    // The fixture's h loads no scene here: each row has a harness of its own, gone at the end of
    // the pass, so one brand's look can't be read in the next row.
    PlayHarness local;
    DesktopPlugin::Get().settings.silent = true;
    ASSERT_TRUE(local.LoadSceneText(
        "Start", StartScene(std::string(R"({"aDType": "Google", "companyType": ")") + r.brand + "\"}", false, kNativePanel)));
    local.Frame();
    Text* percent = local.FindAny("Canvas/YuanSheng/Pack/Percent")->GetComponent<Text>();
    Text* caption = local.FindAny("Canvas/YuanSheng/Pack/Caption")->GetComponent<Text>();
    Image* di = local.FindAny("Canvas/YuanSheng/Pack/Di")->GetComponent<Image>();
    EXPECT_EQ(percent->GetColor(), r.color);
    EXPECT_EQ(caption->GetColor(), r.color);
    if (*r.di) {
      ASSERT_NE(di->GetSprite(), nullptr);
      // A sprite is named by the last part of its path: "Skins/di_t" gives "di_t".
      EXPECT_EQ(di->GetSprite()->Name(), r.di);
    } else {
      EXPECT_EQ(di->GetSprite(), nullptr);
    }
  }
}

TEST(NativePanelAlone, WithoutAManagerItGoesOnByItself) {
  Harness h;
  // The scene is written out here because StartScene would bring the manager along.
  ASSERT_TRUE(h.LoadSceneText("Loading", std::string(R"({"objects": [{"id": 1, "name": "Canvas", "rect": {},
      "components": [{"Canvas": {}}, {"CanvasScaler": {}}], "children": [)") + kNativePanel + "]}]}"));
  h.Frame();
  int finished = 0;
  h.Find("Canvas/YuanSheng")->GetComponent<NativeADLoadAnim>()->Play([&] { ++finished; });
  h.Seconds(4.1);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(Calls("showNative") + Calls("closeNative"), 0);
}

// One bar goes through Play, Stop, Finish and HideImmediately in turn, so each step starts from
// the state the one before left behind.
TEST(LoadingBar, HideStopAndFinish) {
  Harness h;
  DesktopPlugin::Get().settings.silent = true;
  ASSERT_TRUE(h.LoadSceneText("Start", StartScene(R"({"aDType": "Google"})", false, R"(
    {"id": 40, "name": "Bar", "rect": {}, "components": [{"LoadingAnim": {"valueTxt": {"ref": 41}, "progressBar": {"ref": 43}}}],
     "children": [{"id": 41, "name": "Value", "rect": {}, "components": [{"Text": {"text": "0%"}}]},
                  {"id": 43, "name": "Progress", "rect": {"size": [600, 30]},
                   "components": [{"ProgressBar2": {"display": {"ref": 43}}}, {"ProgressBarDisplay": {"fill": {"ref": 44}}}],
                   "children": [{"id": 44, "name": "Fill", "rect": {"size": [600, 30]},
                                 "components": [{"Image": {"type": "Filled", "fillMethod": "Horizontal", "fillAmount": 0}}]}]}]})")));
  h.Frame();
  LoadingAnim* bar = nullptr;
  for (LoadingAnim* a : FindComponents<LoadingAnim>(true))
    if (a->GetObject()->Name() == "Bar") bar = a;
  ASSERT_NE(bar, nullptr);
  int done = 0;
  bar->finEvent.AddListener([&] { ++done; });
  // The bar fills over its 7 s.
  Image* fill = h.Find("Canvas/Bar/Progress/Fill")->GetComponent<Image>();
  bar->Play();
  EXPECT_TRUE(bar->isPlaying);
  h.Seconds(3.5);
  EXPECT_NEAR(fill->FillAmount(), 0.5f, 0.02f);
  // 3.5 + 3.6 = 7.1 s, just past the end of the fill.
  h.Seconds(3.6);
  EXPECT_FLOAT_EQ(fill->FillAmount(), 1);
  bar->Stop();
  EXPECT_FLOAT_EQ(h.Find("Canvas/Bar/Progress")->GetComponent<CanvasGroup>()->Alpha(), 0);
  EXPECT_FALSE(bar->isPlaying);
  EXPECT_FLOAT_EQ(h.Find("Canvas/Bar/Value")->GetComponent<CanvasGroup>()->Alpha(), 0);

  bar->Finish();
  // The bar's JSON names no CanvasGroup, so the group comes from the code under test. Taps are let
  // through at once, before the fade has begun.
  CanvasGroup* group = bar->GetObject()->GetComponent<CanvasGroup>();
  EXPECT_FALSE(group->blocksRaycasts);
  h.Seconds(0.25);
  EXPECT_GT(group->Alpha(), 0);
  EXPECT_LT(group->Alpha(), 1);
  EXPECT_EQ(done, 0);
  // 0.55 s since Finish: the fade is over, and the event comes with its end, not with the call.
  h.Seconds(0.3);
  EXPECT_FLOAT_EQ(group->Alpha(), 0);
  EXPECT_EQ(done, 1);

  // Alpha is already 0 from the fade; without this reset the check below would pass even if
  // HideImmediately did nothing.
  group->SetAlpha(1);
  bar->HideImmediately();
  EXPECT_FLOAT_EQ(group->Alpha(), 0);
}
