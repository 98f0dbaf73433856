#include <gtest/gtest.h>

#include <memory>

#include "engine/host/desktop/PlayHarness.h"
#include "engine/scene/Assets.h"
#include "engine/ui/Button.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/publishing/MissRewardView.h"
#include "src/publishing/MyADManager.h"
#include "src/dressup/RewardBtn.h"
#include "src/publishing/RewardBtnEnable.h"
#include "tests/src/publishing/ShellScenes.h"

using namespace shelltest;

namespace {

// A level with two hats (one type), a scarf, an item carrying a DataInt, a notice and a
// reward-only button.
std::string Level(const std::string& hatFields = "{}") {
  return R"({"objects": [
    {"id": 1, "name": "Canvas", "rect": {}, "components": [{"Canvas": {}}, {"CanvasScaler": {}}, {"PointerReceiver": {}}],
     "children": [
       {"id": 2, "name": "Panel", "rect": {},
        "children": [
          {"id": 3, "name": "Hat1", "rect": {"position": [-300, 0], "size": [200, 200]},
           "components": [{"Image": {}}, {"Button": {}}, {"RewardBtn": )" + hatFields + R"(}, {"DressUpDataItem": {"typeName": "hat"}}]},
          {"id": 4, "name": "Hat2", "rect": {"position": [0, 0], "size": [200, 200]},
           "components": [{"Image": {}}, {"Button": {}}, {"RewardBtn": {"typeKey": "hat"}}]},
          {"id": 5, "name": "Scarf", "rect": {"position": [300, 0], "size": [200, 200]},
           "components": [{"Image": {}}, {"Button": {}}, {"RewardBtn": {"typeKey": "scarf"}}]},
          {"id": 6, "name": "Cell", "rect": {"position": [0, 250], "size": [100, 100]},
           "components": [{"Image": {}}, {"RewardBtn": {"AutoCreate": false}}],
           "children": [{"id": 7, "name": "Data", "rect": {}, "components": [{"DataInt": {"intValue1": 3, "intValue2": 12}}]}]}]},
       {"id": 8, "name": "Watch", "rect": {"position": [0, -250], "size": [150, 80]},
        "components": [{"Image": {}}, {"Button": {}}, {"CanvasGroup": {}}, {"RewardBtnEnable": {}}]},
       {"id": 9, "name": "Miss", "rect": {}, "components": [{"CanvasGroup": {}}, {"MissRewardView": {}}],
        "children": [{"id": 10, "name": "Ok", "rect": {"size": [100, 100]}, "components": [{"Image": {}}, {"Button": {}}]}]}]}]})";
}

class Rewards : public ::testing::Test {
 protected:
  void Start(const std::string& edition) {
    ASSERT_TRUE(h.LoadSceneText("Start", StartScene(R"({"aDType": ")" + edition + R"("})", false)));
    h.Frame();
    m = MyADManager::Instance();
    ASSERT_NE(m, nullptr);
    h.Seconds(0.5);
  }
  void Level(const std::string& hatFields = "{}") {
    ASSERT_TRUE(h.LoadSceneText("Map", ::Level(hatFields)));
    h.Frames(2);
    DesktopPlugin::Get().ClearCalls();
  }
  static RewardBtn* Btn(const char* name) {
    SceneObject* o = FindObjectIncludingInactive(std::string("Canvas/Panel/") + name);
    return o ? o->GetComponent<RewardBtn>() : nullptr;
  }
  static bool Locked(const char* name) { return Btn(name) && Btn(name)->btnEntity; }

  PeersReset peersReset;
  PlayHarness h;
  MyADManager* m = nullptr;
};

}  // namespace

// Keys: scene, ancestors, "_", name; Init adds the DataInt suffix.
TEST_F(Rewards, Keys) {
  Start("Google");
  Level();
  EXPECT_EQ(Btn("Hat1")->key, "Map_Canvas_Panel__Hat1");
  EXPECT_EQ(Btn("Hat1")->typeKey, "hat");  // from the dress-up data
  RewardBtn* cell = Btn("Cell");
  EXPECT_EQ(cell->key, "Map_Canvas_Panel__Cell");
  EXPECT_FALSE(cell->btnEntity);  // not made at creation
  cell->Init();
  EXPECT_EQ(cell->key, "Map_Canvas_Panel__Cell_3_12");
  EXPECT_TRUE(cell->btnEntity);  // odd intValue1
  auto* top = SceneObject::Create("Top")->AddComponent<RewardBtn>();
  EXPECT_EQ(top->key, "Map__Top");
}

// A tap on a lock, the stand-in's reward: the item and its type mates open; the key survives a reload.
TEST_F(Rewards, UnlockByVideoThroughTheStandIn) {
  Start("Google");
  m->RewardSuccess("");
  Level();
  ASSERT_TRUE(Locked("Hat1") && Locked("Hat2") && Locked("Scarf"));
  SceneObject* overlay = Btn("Hat1")->btnEntity.Get();
  EXPECT_EQ(overlay->GetRect()->SizeDelta(), Vec2(200, 200));
  EXPECT_FLOAT_EQ(overlay->GetTransform()->GetChild(0)->LocalScale().x, 0.5f);
  ASSERT_TRUE(h.Tap("Canvas/Panel/Hat1/RewardAdBtnPrefab"));
  EXPECT_EQ(CallNames(), std::vector<std::string>{"ShowRewardVideo"});
  h.Seconds(1.5);  // the stand-in's video: RewardFinish, then RewardClose
  EXPECT_TRUE(Btn("Hat1")->isFinish);
  EXPECT_FALSE(Locked("Hat1"));
  EXPECT_FALSE(Locked("Hat2"));  // same type
  EXPECT_TRUE(Locked("Scarf"));
  EXPECT_EQ(RewardBtn::usedKeyList(), std::vector<std::string>{"Map_Canvas_Panel__Hat1"});

  // A refresh while a video is ready locks the type mate again, not the finished item.
  m->RewardSuccess("");
  RewardBtn::RefreshAll();
  EXPECT_FALSE(Locked("Hat1"));
  EXPECT_TRUE(Locked("Hat2"));

  Level();
  EXPECT_TRUE(Btn("Hat1")->isUsed);
  EXPECT_FALSE(Locked("Hat1"));
  EXPECT_TRUE(Locked("Hat2"));
}

// A reward that comes back after its scene is gone grants nothing.
TEST_F(Rewards, LateRewardAfterSceneChangeGrantsNothing) {
  Start("Google");
  m->RewardSuccess("");
  DesktopPlugin::Get().settings.adSeconds = 5;
  Level();
  // The level's objects stay in memory, destroyed, once their scene is gone: an action that wrongly
  // runs for the button shows here as a grant instead of a crash.
  const std::shared_ptr<Object> keep = FindObject("Canvas")->shared_from_this();
  ASSERT_TRUE(h.Tap("Canvas/Panel/Hat1/RewardAdBtnPrefab"));
  ASSERT_TRUE(h.LoadSceneText("Other", EmptyScene()));
  ASSERT_TRUE(keep->IsDestroyed());
  h.Seconds(6);
  DesktopPlugin::Get().Send({"RewardFinish", ""});
  h.Frames(2);
  EXPECT_TRUE(RewardBtn::usedKeyList().empty());
  EXPECT_EQ(h.Logs().ErrorCount(), 0);
}

// Honor: no lock until the plug-in reports a ready video; an unready tap shows the notice and asks.
TEST_F(Rewards, HonorLocksOnlyWithAReadyVideo) {
  Start("Honor");
  m->IsRewardStandBY = false;
  Level();
  EXPECT_FALSE(Locked("Hat1"));
  SceneObject* watch = FindObject("Canvas/Watch");
  EXPECT_FALSE(watch->GetComponent<Button>()->Enabled());
  m->RewardSuccess("");  // Honor hides rewards without a video: RefreshAll
  EXPECT_TRUE(Locked("Hat1"));
  EXPECT_TRUE(watch->GetComponent<Button>()->Enabled());
}

TEST_F(Rewards, NoReadyVideoShowsTheNoticeAndAsks) {
  Start("Google");
  m->RewardSuccess("");
  Level();
  m->IsRewardStandBY = false;
  ASSERT_TRUE(h.Tap("Canvas/Panel/Scarf/RewardAdBtnPrefab"));
  EXPECT_EQ(CallNames(), std::vector<std::string>{"IsRewardVideoReady"});
  auto* d = FindObject("Canvas/Miss")->GetComponent<ViewItemDisplay>();
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(d->isShowing());
  EXPECT_TRUE(Locked("Scarf"));
  h.Frame();
  ASSERT_TRUE(h.Tap("Canvas/Miss/Ok"));
  EXPECT_FALSE(d->isShowing());
}

// Without any template the item stays usable, with one log line for the run.
TEST_F(Rewards, NoTemplateLeavesItemsUsable) {
  Start("Google");
  m->RewardSuccess("");
  const std::string root = Assets::Root();
  Assets::SetRoot("/nonexistent");
  Level();
  Assets::SetRoot(root);
  EXPECT_FALSE(Locked("Hat1"));
  EXPECT_EQ(h.Logs().Count("no overlay template"), 1);
  EXPECT_TRUE(Btn("Hat1")->GetObject()->GetComponent<Button>()->Enabled());
}
