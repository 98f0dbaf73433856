// Story levels 6 and 8 on the shipped scenes: the princess's dress-up after her greeting, with the
// foundation brush and the clear button, and the tea party, decorated until the crown is full, then
// photographed with the zoom slider and the effects, inside photo mode's frame on every screen.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudio.h"
#include "engine/host/desktop/LayoutCheck.h"
#include "engine/host/desktop/PlayHarness.h"
#include "engine/object/Find.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"
#include "src/core/Globe.h"
#include "src/core/presentation/effects/ItemSelectEffectBG.h"
#include "src/core/presentation/display/ViewDisplay.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/dressup/DressUpDataItem.h"
#include "src/dressup/DressUpSystemCreate2.h"
#include "src/dressup/MyValidationCanvas.h"
#include "src/dressup/ScreenShotManager.h"
#include "src/scenes/ButtonPackage.h"
#include "src/scenes/story/LV8.h"
#include "tests/play/DressUpPlay.h"
#include "tests/play/PlaySupport.h"

namespace {

using namespace play;

int Heard(const std::string& sound) { return Audio::Silent()->PlayCount(sound); }

std::string Shot(const std::string& name) {
  return std::filesystem::temp_directory_path().string() + "/playbox-" + name + ".png";
}

bool Showing(SceneObject* o) {
  auto* display = o ? o->GetComponent<ViewItemDisplay>() : nullptr;
  auto* group = o ? o->GetComponent<CanvasGroup>() : nullptr;
  return o && o->ActiveInHierarchy() && display && display->isShowing() && group && group->Alpha() > 0.99f &&
         group->blocksRaycasts;
}

// Clones of a particle template under the level's canvas.
int Effects(PlayHarness& h, const std::string& name) {
  Transform* canvas = h.Find("Canvas")->GetTransform();
  int n = 0;
  for (int i = 0; i < canvas->ChildCount(); ++i)
    if (canvas->GetChild(i)->Name() == name + "(Clone)") ++n;
  return n;
}

// A story level loaded from the build list with the map's level number set, as the map leaves it.
class StoryLevelTest : public ::testing::Test {
 public:
  void Open(const char* scene, int level) {
    ASSERT_TRUE(Scenes::LoadBuildList());
    Globe::LV_Num() = level;
    ASSERT_TRUE(h.LoadScene(scene)) << h.Logs().Dump();
    ASSERT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Dump();
    h.Frame();
  }
  SceneObject* At(const std::string& path) { return h.FindAny("Canvas/" + path); }
  bool Arrives(const std::string& scene, double seconds = 8) {
    return FramesUntil(h, [&] { return Scenes::ActiveSceneName() == scene && !Loading(); }, seconds);
  }
  // Opens a category of the dress-up under root and picks one of its items.
  void Choose(const std::string& root, const std::string& type, const std::string& item) {
    ASSERT_TRUE(h.Tap("Canvas/" + root + "/Class1View/Class_" + type)) << type;
    h.Seconds(0.5);
    ASSERT_TRUE(h.Tap("Canvas/" + root + "/Class2View/Content/Item_" + type + "_" + item)) << item;
    h.Seconds(0.3);
  }
  PlayHarness h;
};

// --- level 6 ------------------------------------------------------------------------------------

constexpr const char* kLv6System = "Stage/DressUp";

class PrincessTest : public StoryLevelTest {
 protected:
  void SetUp() override { Open("LV6", 6); }
  // The greeting, then the bubble's button through black; the lists are up a second later.
  void ToDressUp() {
    h.Seconds(3.1);
    ASSERT_TRUE(h.Tap("Canvas/Intro/duihuakuang/xiayiguan"));
    h.Seconds(2.2);
  }
  void Choose(const std::string& type, const std::string& item) { StoryLevelTest::Choose(kLv6System, type, item); }
  bool Wearing(const std::string& type, const std::string& item) {
    return At(std::string(kLv6System) + "/Model/Group_" + type + "/" + item)->ActiveSelf();
  }
  std::vector<std::string> Outfit() {
    std::vector<std::string> worn;
    for (const char* type : {"Dress", "Hair", "Tiara", "Necklace"}) {
      Transform* group = At(std::string(kLv6System) + "/Model/Group_" + type)->GetTransform();
      for (int i = 0; i < group->ChildCount(); ++i)
        if (group->GetChild(i)->GetObject()->ActiveSelf()) worn.push_back(group->GetChild(i)->Name());
    }
    return worn;
  }
};

TEST_F(PrincessTest, SheGreetsTheChildAndTheBubblesButtonOpensTheDressUpThroughBlack) {
  SceneObject* ren = At("Intro/ren");
  SceneObject* bubble = At("Intro/duihuakuang");
  h.Seconds(0.9);
  EXPECT_FALSE(ren->GetComponent<ViewItemDisplay>()->isShowing());
  h.Seconds(0.2);
  EXPECT_TRUE(ren->GetComponent<ViewItemDisplay>()->isShowing());
  EXPECT_FALSE(bubble->GetComponent<ViewItemDisplay>()->isShowing());
  h.Seconds(1.0);
  EXPECT_TRUE(bubble->GetComponent<ViewItemDisplay>()->isShowing());
  h.Seconds(1.0);

  ASSERT_TRUE(h.Tap("Canvas/Intro/duihuakuang/xiayiguan"));
  SceneObject* stage = At("Stage");
  SceneObject* categories = At(std::string(kLv6System) + "/Class1View");
  h.Seconds(0.4);
  EXPECT_FALSE(stage->ActiveSelf()) << "the swap waits for the black";
  h.Seconds(0.2);
  EXPECT_TRUE(stage->ActiveSelf());
  EXPECT_FALSE(At("Intro")->ActiveSelf());
  EXPECT_FALSE(categories->GetComponent<ViewItemDisplay>()->isShowing()) << "the dress-up starts once it is clear";
  h.Seconds(0.5);
  EXPECT_TRUE(categories->GetComponent<ViewItemDisplay>()->isShowing());
  h.Seconds(1.2);
  EXPECT_TRUE(Showing(categories));
  EXPECT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Dump();
}

TEST_F(PrincessTest, TheFoundationSparklesOnHerFaceAndTheClearButtonPutsHerDefaultOutfitBack) {
  ToDressUp();
  const std::vector<std::string> defaults = Outfit();
  EXPECT_EQ(defaults, (std::vector<std::string>{"dress1", "hair1", "tiara1"})) << "as she greets the child";
  SceneObject* finish = At(std::string(kLv6System) + "/FinishBtn");

  Choose("Dress", "dress3");
  Choose("Tiara", "tiara2");
  EXPECT_TRUE(Wearing("Dress", "dress3"));
  EXPECT_FALSE(Wearing("Dress", "dress1"));
  EXPECT_FALSE(Showing(finish));
  Choose("Necklace", "necklace2");
  h.Seconds(0.6);
  EXPECT_TRUE(Showing(finish)) << "the third dressed type brings the finish button";

  // The foundation: the face opens to the brush only while it is carried.
  SceneObject* face = At(std::string(kLv6System) + "/Model/lian");
  EXPECT_FALSE(face->GetComponent<CanvasGroup>()->blocksRaycasts);
  Audio::Silent()->ClearEvents();
  ASSERT_TRUE(h.Press("Canvas/Stage/fendi_slot/fendi"));
  ASSERT_TRUE(h.DragTo("Canvas/" + std::string(kLv6System) + "/Model/lian", 8));
  EXPECT_TRUE(At("Stage/fendi_go")->ActiveSelf());
  EXPECT_EQ(Heard("shua"), 1);
  EXPECT_EQ(Heard("小成功"), 1);
  EXPECT_EQ(Effects(h, "Sparkles"), 1) << "effect 4 on the face";
  EXPECT_TRUE(face->GetComponent<CanvasGroup>()->blocksRaycasts);
  EXPECT_TRUE(At(std::string(kLv6System) + "/Model/lian/fendixingguang")->ActiveSelf());
  h.Release();
  h.Seconds(0.5);
  EXPECT_FALSE(At("Stage/fendi_go")->ActiveSelf());
  EXPECT_FALSE(face->GetComponent<CanvasGroup>()->blocksRaycasts);
  h.SaveFrame(Shot("lv6-dressup"));

  // The clear button: its click, then the default outfit, at once.
  Audio::Silent()->ClearEvents();
  ASSERT_TRUE(h.Tap("Canvas/Stage/qingchutubiao"));
  EXPECT_EQ(Audio::Silent()->PlayedNames(), std::vector<std::string>{"click_btn"});
  EXPECT_EQ(Outfit(), defaults);
  EXPECT_TRUE(Showing(finish)) << "clearing keeps the way on";
  h.Seconds(1.5);
  EXPECT_EQ(Outfit(), defaults);
  EXPECT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Dump();
}

// --- level 8 ------------------------------------------------------------------------------------

class TeaPartyTest : public StoryLevelTest {
 protected:
  void SetUp() override {
    Open("LV8", 8);
    h.Seconds(1.5);
  }
  void Choose(const std::string& type, const std::string& item) { StoryLevelTest::Choose("ChaHui", type, item); }
  float Crown() { return At("Crown/2/24")->GetComponent<Image>()->FillAmount(); }
  float TeaScale() { return At("xiawucha")->GetTransform()->LocalScale().x; }
  Scrollbar* Slider() { return At("zhaoxiangji/m_Scrollbar")->GetComponent<Scrollbar>(); }
  ViewDisplay* PhotoPanel() {
    return h.FindAny("Canvas_public_相机/View/ScreenShotPackage横屏")->GetComponent<ViewDisplay>();
  }
  // Three decorations: enough for the finish button, a quarter short of a full crown.
  void Decorate() {
    Choose("Cloth", "cloth2");
    Choose("Cake", "cake1");
    Choose("Cup", "cup2");
    h.Seconds(3.2);
  }
  void FinishDecorating() {
    Decorate();
    ASSERT_TRUE(h.Tap("Canvas/ChaHui/FinishBtn"));
    h.Seconds(1.2);
  }
};

TEST_F(TeaPartyTest, TheGuestsSmileAndEachDecoratedTypeFillsTheCrownWhichIsCelebratedOnce) {
  EXPECT_TRUE(At("xiawucha/wangzi/Head/wangzi_lian")->ActiveSelf());
  EXPECT_TRUE(At("xiawucha/gongzhu/Head/gongzhu_lian")->ActiveSelf());
  EXPECT_TRUE(Showing(At("ChaHui/Class1View")));

  Choose("Cloth", "cloth3");
  Choose("Cloth", "cloth2");
  h.Seconds(3.2);
  EXPECT_NEAR(Crown(), 0.25f, 0.001f) << "a type counts once";
  Choose("Cake", "cake2");
  Choose("Cup", "cup1");
  h.Seconds(3.2);
  EXPECT_NEAR(Crown(), 0.75f, 0.001f);
  EXPECT_TRUE(Showing(At("ChaHui/FinishBtn")));
  EXPECT_EQ(Heard("ok"), 0);
  EXPECT_EQ(Effects(h, "BigSuccess1"), 0);

  Choose("Flower", "flower1");
  h.Seconds(2.1);
  EXPECT_EQ(Heard("ok"), 0) << "the bar fills 2.5 s after the stars, over 0.5 s";
  h.Seconds(0.7);
  EXPECT_NEAR(Crown(), 1, 0.001f);
  EXPECT_EQ(Heard("ok"), 1);
  EXPECT_EQ(Effects(h, "BigSuccess1"), 3) << "effect 0 at the level and to either side above it";
  EXPECT_TRUE(LV8::instance->isplay);
  h.SaveFrame(Shot("lv8-crown"));

  // The fill dropping and filling again is not a second celebration.
  Image* fill = At("Crown/2/24")->GetComponent<Image>();
  fill->SetFillAmount(0.5f);
  h.Frames(2);
  fill->SetFillAmount(1);
  h.Seconds(0.5);
  EXPECT_EQ(Heard("ok"), 1);
  EXPECT_EQ(Effects(h, "BigSuccess1"), 3);
  EXPECT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Dump();
}

TEST_F(TeaPartyTest, TheFinishButtonSwapsThePanelForTheCameraTheEffectsAndTheWayOn) {
  Decorate();
  EXPECT_FALSE(Showing(At("ScreenShotBtn")));
  ASSERT_TRUE(h.Tap("Canvas/ChaHui/FinishBtn"));
  h.Seconds(1.2);
  EXPECT_FALSE(At("ChaHui/Class1View")->GetComponent<ViewItemDisplay>()->isShowing());
  EXPECT_FALSE(At("Crown")->ActiveSelf());
  for (const char* shown : {"ScreenShotBtn", "liziBtn", "xiayiguan"}) EXPECT_TRUE(Showing(At(shown))) << shown;
  EXPECT_FALSE(Showing(At("fanhuiBtn")));
  EXPECT_FALSE(At("zhaoxiangji")->ActiveSelf());
}

// The effects button shows one effect at a time, in order, and starts over after the last.
TEST_F(TeaPartyTest, TheEffectsButtonCyclesThroughTheEffectsAndWraps) {
  FinishDecorating();
  Transform* effects = At("lizi")->GetTransform();
  ASSERT_EQ(effects->ChildCount(), 4);
  const std::vector<int> expected = {0, 1, 2, 3, 0, 1};
  for (size_t press = 0; press < expected.size(); ++press) {
    ASSERT_TRUE(h.Tap("Canvas/liziBtn"));
    h.Frame();
    std::vector<int> on;
    for (int i = 0; i < effects->ChildCount(); ++i)
      if (effects->GetChild(i)->GetObject()->ActiveSelf()) on.push_back(i);
    EXPECT_EQ(on, std::vector<int>{expected[press]}) << "press " << press + 1;
  }
}

// The camera opens photo mode; the slider zooms the tea scene; back closes photo mode and the zoom
// but leaves the slider where it was.
TEST_F(TeaPartyTest, TheCameraOpensPhotoModeWithTheZoomAndBackClosesBoth) {
  FinishDecorating();
  ASSERT_TRUE(h.Tap("Canvas/ScreenShotBtn"));
  h.Seconds(1.2);
  EXPECT_TRUE(PhotoPanel()->isShowing());
  EXPECT_TRUE(At("zhaoxiangji")->ActiveSelf());
  EXPECT_TRUE(Showing(At("zhaoxiangji_jingtou")));
  EXPECT_TRUE(Showing(At("fanhuiBtn")));
  EXPECT_FALSE(At("ScreenShotBtn")->GetComponent<ViewItemDisplay>()->isShowing());

  // The child pulls the slider's handle most of the way towards its plus.
  const Vec2 from = h.ScreenPointOf("Canvas/zhaoxiangji/m_Scrollbar/Sliding Area/Handle");
  const Vec2 plus = h.ScreenPointOf("Canvas/zhaoxiangji/m_Scrollbar/Plus");
  h.Press(from);
  h.DragTo(Vec2{from.x + (plus.x - from.x) * 0.7f, from.y + (plus.y - from.y) * 0.7f}, 12);
  h.Release();
  const float v = Slider()->Value();
  EXPECT_GT(v, 0.4f);
  EXPECT_EQ(Heard("拉伸镜头"), 1) << "one zoom sound for one pull";
  h.Seconds(0.25);
  EXPECT_NEAR(TeaScale(), 1 + 0.4f * v, 0.002f);
  h.SaveFrame(Shot("lv8-camera"));

  ASSERT_TRUE(h.Tap("Canvas/fanhuiBtn"));
  h.Seconds(0.1);
  EXPECT_GT(TeaScale(), 1.0f);
  h.Seconds(0.15);
  EXPECT_FLOAT_EQ(TeaScale(), 1);
  EXPECT_FLOAT_EQ(Slider()->Value(), v) << "the slider keeps its place";
  EXPECT_TRUE(FramesUntil(h, [&] { return !PhotoPanel()->isShowing(); }, 4));
  EXPECT_FALSE(At("zhaoxiangji")->ActiveSelf());
  EXPECT_FALSE(Showing(At("fanhuiBtn")));
  EXPECT_TRUE(Showing(At("ScreenShotBtn")));
  // And the camera opens again.
  ASSERT_TRUE(h.Tap("Canvas/ScreenShotBtn"));
  h.Seconds(1.2);
  EXPECT_TRUE(PhotoPanel()->isShowing());
  EXPECT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Dump();
}

// The zoom sound at most once a second while the slider moves; the scene follows every value.
TEST_F(TeaPartyTest, TheZoomSoundPlaysAtMostOnceASecond) {
  FinishDecorating();
  ASSERT_TRUE(h.Tap("Canvas/ScreenShotBtn"));
  h.Seconds(1.2);
  struct Move {
    int frame;  // 1/60 s frames since the first move
    float value;
    int sounds;  // heard so far
  };
  // The sound comes back in the first frame more than a second after it played.
  const std::vector<Move> moves = {{0, 0.2f, 1},   {30, 0.5f, 1},  {54, 0.9f, 1},  {66, 0.4f, 2},
                                   {96, 0.1f, 2},  {123, 0.3f, 2}, {135, 0.6f, 3}};
  int frame = 0;
  for (size_t i = 0; i < moves.size(); ++i) {
    h.Frames(moves[i].frame - frame);
    frame = moves[i].frame;
    const float from = TeaScale();
    const float to = 1 + 0.4f * moves[i].value;
    Slider()->SetValue(moves[i].value);
    EXPECT_EQ(Heard("拉伸镜头"), moves[i].sounds) << "move " << i + 1;
    h.Frames(6);
    EXPECT_GT(std::abs(TeaScale() - from), 0.001f) << "under way, move " << i + 1;
    EXPECT_GT(std::abs(TeaScale() - to), 0.001f) << "not there yet, move " << i + 1;
    h.Frames(6);
    frame += 12;
    EXPECT_NEAR(TeaScale(), 1 + 0.4f * moves[i].value, 0.002f) << "move " << i + 1;
  }
}

// In photo mode with the zoom at its highest, the guests' faces stay clear on every screen shape, the
// narrow 4:3 ones most of all: of the settings menu fanned down the right edge, of the decorations on
// the table, and of the screen's edges; and the menu opened there shows whole, over photo mode's frame.
TEST_F(TeaPartyTest, AtTheHighestZoomTheSettingsMenuLeavesTheFacesClearOnEveryScreen) {
  const std::pair<int, int> shapes[] = {{1334, 750}, {2340, 1080}, {1024, 768}, {750, 1334}, {2960, 1440}};
  Screen::SetLandscapeOnly(true);
  auto faceFindings = [] {
    std::string out;
    for (const LayoutFinding& f : CheckLayout())
      if (f.kind == LayoutKind::kFaceCovered || f.path.find("_lian") != std::string::npos) out += FormatFinding(f) + "\n";
    return out;
  };
  for (auto [width, height] : shapes) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    h.SetScreenSize(width, height);
    Open("LV8", 8);
    h.Seconds(1.5);
    // All four kinds on the table: the flowers stand nearest the princess.
    Choose("Flower", "flower1");
    FinishDecorating();
    ASSERT_TRUE(h.Tap("Canvas/ScreenShotBtn"));
    h.Seconds(1.2);
    Slider()->SetValue(1);
    h.Seconds(0.5);
    ASSERT_NEAR(TeaScale(), 1.4f, 0.002f);
    EXPECT_EQ(faceFindings(), "") << "the menu closed";
    ASSERT_TRUE(h.Tap("Canvas/ButtonPackage/Setting"));
    h.Seconds(0.5);
    ASSERT_TRUE(At("ButtonPackage")->GetComponent<ButtonPackage>()->isOpen);
    // Each of its buttons in sight, none crossed by photo mode's frame.
    for (const char* item : {"Cancel", "Start", "Map", "Like", "More"}) {
      std::string why;
      EXPECT_TRUE(IsSeen(At(std::string("ButtonPackage/") + item), why)) << item << ": " << why;
    }
    EXPECT_EQ(faceFindings(), "") << "the menu open";
    h.SaveFrame(Shot("lv8-zoom-menu-" + std::to_string(width) + "x" + std::to_string(height)));
  }
}

// Photo mode's frame steps in from both edges on a notched screen: the zoom slider, its "-" and "+",
// and the effects and next buttons stand inside the frame's side strips on every screen shape.
TEST_F(TeaPartyTest, InPhotoModeTheSliderAndTheButtonsStandInsideTheFrameOnEveryScreen) {
  Screen::SetLandscapeOnly(true);
  for (auto [width, height] : {std::pair{1334, 750}, std::pair{2340, 1080}, std::pair{1024, 768}, std::pair{2960, 1440}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    h.SetScreenSize(width, height);
    Open("LV8", 8);
    h.Seconds(1.5);
    FinishDecorating();
    ASSERT_TRUE(h.Tap("Canvas/ScreenShotBtn"));
    h.Seconds(1.2);
    ASSERT_TRUE(PhotoPanel()->isShowing());
    const std::string frame = "Canvas_public_相机/View/ScreenShotPackage横屏/group_1_Fade/";
    const float left = OnScreen(h.FindAny(frame + "Edge2")).Max().x, right = OnScreen(h.FindAny(frame + "Edge3")).x;
    for (const char* path : {"zhaoxiangji/m_Scrollbar", "zhaoxiangji/m_Scrollbar/Minus", "zhaoxiangji/m_Scrollbar/Plus",
                             "liziBtn", "xiayiguan"}) {
      const Rect r = OnScreen(At(path));
      EXPECT_TRUE(r.x >= left - 0.5f && r.Max().x <= right + 0.5f)
          << path << " from " << r.x << " to " << r.Max().x << ", the frame's strips end at " << left << " and begin at "
          << right;
    }
  }
}

// The photo holds the tea party, not the camera's viewfinder: none of the corner rings nor the strips of
// photo mode's frame that the screen shows while it is taken.
TEST_F(TeaPartyTest, ThePhotoLeavesOutTheViewfindersRingsAndTheFramesStrips) {
  FinishDecorating();
  ASSERT_TRUE(h.Tap("Canvas/ScreenShotBtn"));
  const std::string frame = "Canvas_public_相机/View/ScreenShotPackage横屏/group_1_Fade/";
  // Photo mode's pieces come in one after another: the shutter takes a tap once it is in.
  SceneObject* shutter = h.FindAny(frame + "Shutter");
  ASSERT_TRUE(FramesUntil(h, [&] {
    auto* g = shutter->GetComponent<CanvasGroup>();
    return g && g->blocksRaycasts && g->Alpha() > 0.99f;
  }, 3));
  std::vector<std::pair<std::string, Rect>> viewfinder;
  for (int k = 0; k < 4; ++k) {
    const std::string corner = "zhaoxiangji_jingtou/Corner" + std::to_string(k), edge = frame + "Edge" + std::to_string(k);
    viewfinder.emplace_back(corner, OnScreen(At(corner)));
    viewfinder.emplace_back(edge, OnScreen(h.FindAny(edge)));
  }
  // Near-white pixels in a screen rectangle of a picture of the screen (of the picture's size): the
  // rings and strips are white, the sky and the lawn they lie on are not.
  auto whites = [](const Texture& t, Rect r, float scale) {
    int n = 0;
    for (int y = std::max(0, int(r.y * scale)); y < std::min(t.Height(), int(r.Max().y * scale)); ++y)
      for (int x = std::max(0, int(r.x * scale)); x < std::min(t.Width(), int(r.Max().x * scale)); ++x) {
        const Color c = t.GetPixel(x, y);
        n += c.r > 0.93f && c.g > 0.93f && c.b > 0.93f;
      }
    return n;
  };
  Texture screen(1, 1);
  ASSERT_TRUE(h.ReadFrame(screen));
  for (auto& [name, rect] : viewfinder) ASSERT_GT(whites(screen, rect, 1), 0) << name << " is on the screen";
  ASSERT_TRUE(h.Tap(frame + "Shutter"));
  RawImage* preview = nullptr;
  ASSERT_TRUE(FramesUntil(h, [&] {
    preview = MyValidationCanvas::instance ? MyValidationCanvas::instance->m_Texture.Get() : nullptr;
    return preview && preview->GetTexture();
  }, 3));
  const Texture& photo = *preview->GetTexture();
  const float scale = static_cast<float>(photo.Width()) / screen.Width();
  for (auto& [name, rect] : viewfinder) EXPECT_EQ(whites(photo, rect, scale), 0) << name << " is in the photo";
  EXPECT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Dump();
}

// A tea party whose scene lost its pieces says so once and keeps running.
TEST(TeaPartyScene, WithoutItsPiecesTheLevelLogsAndIgnoresTheButtons) {
  PlayHarness h;
  ASSERT_TRUE(h.LoadSceneText("LV8", R"({"objects": [{"id": 1, "name": "LV8", "rect": {}, "components": [{"LV8": {}}]}]})"))
      << h.Logs().Dump();
  h.Seconds(0.5);
  EXPECT_TRUE(h.Logs().Contains("LV8: no zoom slider"));
  LV8* lv = LV8::instance.Get();
  ASSERT_TRUE(lv);
  lv->Zoom(0.5f);
  lv->FinishDecorating();
  lv->OpenCamera();
  lv->CloseCamera();
  lv->NextEffect();
  h.Seconds(1.5);
  EXPECT_TRUE(h.Logs().Contains("LV8: no photo panel to close"));
  EXPECT_FALSE(lv->isplay);
  EXPECT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Dump();
}

// --- how each level ends ----------------------------------------------------------------------------

struct FinishRow {
  const char* scene;
  int level;
  std::function<void(StoryLevelTest&)> reach;
  const char* button;
  std::vector<std::string> sounds;  // in order, from the press
  int levelAfter;
  bool atOnce;  // the map loads in the same frame, not a second later
};

void PrintTo(const FinishRow& row, std::ostream* os) { *os << row.scene; }

void PrincessReady(StoryLevelTest& t) {
  t.h.Seconds(3.1);
  ASSERT_TRUE(t.h.Tap("Canvas/Intro/duihuakuang/xiayiguan"));
  t.h.Seconds(2.2);
  t.Choose(kLv6System, "Dress", "dress2");
  t.Choose(kLv6System, "Hair", "hair3");
  t.Choose(kLv6System, "Tiara", "tiara2");
  t.h.Seconds(0.6);
}

void TeaPartyPhotographed(StoryLevelTest& t) {
  t.h.Seconds(1.5);
  t.Choose("ChaHui", "Cloth", "cloth2");
  t.Choose("ChaHui", "Cake", "cake2");
  t.Choose("ChaHui", "Flower", "flower2");
  t.h.Seconds(0.6);
  ASSERT_TRUE(t.h.Tap("Canvas/ChaHui/FinishBtn"));
  t.h.Seconds(1.2);
}

class LevelFinishTest : public StoryLevelTest, public ::testing::WithParamInterface<FinishRow> {};

TEST_P(LevelFinishTest, EndsWithItsEffectSoundsAndLevelDue) {
  const FinishRow& row = GetParam();
  Open(row.scene, row.level);
  row.reach(*this);
  Audio::Silent()->ClearEvents();
  const int before = Effects(h, "BigSuccess1");
  ASSERT_TRUE(h.Tap(row.button));
  EXPECT_EQ(Audio::Silent()->PlayedNames(), row.sounds);
  EXPECT_EQ(Globe::LV_Num(), row.levelAfter);
  if (row.atOnce) {
    EXPECT_TRUE(Loading()) << "the map at once";
  } else {
    EXPECT_EQ(Effects(h, "BigSuccess1"), before + 1) << "effect 0";
    h.Seconds(0.9);
    EXPECT_FALSE(Loading()) << "the map waits a second";
  }
  ASSERT_TRUE(Arrives("DiTu"));
  EXPECT_EQ(Globe::LV_Num(), row.levelAfter);
  EXPECT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Dump();
}

INSTANTIATE_TEST_SUITE_P(
    Levels, LevelFinishTest,
    ::testing::Values(FinishRow{"LV6", 6, PrincessReady, "Canvas/Stage/DressUp/FinishBtn", {"ok", "变身音效"}, 7, false},
                      FinishRow{"LV8", 8, TeaPartyPhotographed, "Canvas/xiayiguan", {"ok"}, 8, true}),
    [](const ::testing::TestParamInfo<FinishRow>& p) { return std::string(p.param.scene); });

}  // namespace

namespace {

// The dress-up levels' lists as a child meets them: every category shows a picture of its kind (its
// first item's), a clear item reads as "take off" (never a padlock), and the selection glow appears
// only behind the item chosen, not between the categories before.
struct ListCase {
  const char* scene;
  const char* intro;  // the speech bubble's button that opens the dress-up, if any
};

class DressUpListsTest : public StoryLevelTest, public ::testing::WithParamInterface<ListCase> {};

std::string PathOf(SceneObject* o) {
  std::string p = o->Name();
  for (SceneObject* up = o->Parent(); up; up = up->Parent()) p = up->Name() + "/" + p;
  return p;
}

std::string PictureOf(SceneObject* button) {
  Transform* pic = button->GetTransform()->Find("Picture");
  auto* img = pic ? pic->GetObject()->GetComponent<Image>() : nullptr;
  return img && img->GetSprite() && !img->GetSprite()->IsPlaceholder() ? img->GetSprite()->Name() : "";
}

TEST_P(DressUpListsTest, CategoriesShowTheirKindClearTakesOffAndTheGlowWaitsForAChoice) {
  ASSERT_TRUE(Scenes::LoadBuildList());
  ASSERT_TRUE(h.LoadScene(GetParam().scene)) << h.Logs().Dump();
  h.Seconds(3.2);
  if (GetParam().intro) {
    ASSERT_TRUE(h.Tap(GetParam().intro));
    h.Seconds(1.6);
  }
  h.Seconds(1);
  auto* system = FindComponent<DressUpSystemCreate2>();
  ASSERT_TRUE(system);
  for (auto& cat : system->class1DataList) {
    SCOPED_TRACE(cat->typeName);
    std::string first;
    for (auto& item : system->class2DataList)
      if (item->typeName == cat->typeName && item->itemName != "Clear") {
        first = PictureOf(item->GetObject());
        break;
      }
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(PictureOf(cat->GetObject()), first) << "the category shows its kind";
  }
  for (auto& item : system->class2DataList) {
    if (item->itemName == "Clear") {
      EXPECT_NE(PictureOf(item->GetObject()), "lock") << item->typeName << ": a padlock reads as locked";
    }
  }
  auto* glow = ItemSelectEffectBG::Instance();
  ASSERT_TRUE(glow);
  EXPECT_FALSE(glow->GetObject()->ActiveInHierarchy()) << "no glow before a choice";
  // The first category's first item, by taps.
  SceneObject* cat = system->class1DataList.front()->GetObject();
  ASSERT_TRUE(h.Tap(PathOf(cat)));
  h.Seconds(0.5);
  SceneObject* chosen = nullptr;
  for (auto& item : system->class2DataList)
    if (item->GetObject()->ActiveInHierarchy() && item->itemName != "Clear") {
      chosen = item->GetObject();
      break;
    }
  ASSERT_TRUE(chosen);
  ASSERT_TRUE(h.Tap(PathOf(chosen)));
  h.Seconds(0.3);
  EXPECT_TRUE(glow->GetObject()->ActiveInHierarchy());
  EXPECT_EQ(glow->GetTransform()->Parent(), chosen->GetTransform()) << "the glow behind the chosen item";
  h.SaveFrame(Shot(std::string(GetParam().scene) + "-lists"));
}

INSTANTIATE_TEST_SUITE_P(Levels, DressUpListsTest,
                         ::testing::Values(ListCase{"LV4", nullptr}, ListCase{"LV6", "Canvas/Intro/duihuakuang/xiayiguan"},
                                           ListCase{"LV7", nullptr}, ListCase{"LV8", nullptr}),
                         [](const ::testing::TestParamInfo<ListCase>& i) { return std::string(i.param.scene); });

}  // namespace
