#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/host/desktop/PlayHarness.h"
#include "src/core/DontDestoryGO.h"
#include "src/core/Globe.h"
#include "src/core/presentation/buttons/ButtonGroupLock.h"
#include "src/dressup/RewardBtn.h"
#include "src/interaction/lists/DragBtn.h"
#include "src/interaction/InteractionState.h"
#include "src/interaction/lists/ScrollViewDragItem.h"
#include "src/publishing/MyADManager.h"
#include "src/scenes/GameSceneRunManager.h"
#include "src/scenes/MySceneLoader.h"
#include "src/scenes/stepgames/YouQiTongGame.h"

using engine::PlayHarness;

namespace {

// A value a module keeps for the run, as the game's code names it: how a run changes it, and whether
// it reads as at launch.
struct RunValue {
  const char* name;
  std::function<void()> change;
  std::function<bool()> atLaunch;
};

const RunValue kRunValues[] = {
    {"Globe::screenW", [] { Globe::screenW() = 1334; }, [] { return Globe::screenW() == 0; }},
    {"Globe::screenH", [] { Globe::screenH() = 750; }, [] { return Globe::screenH() == 0; }},
    {"Globe::LV_Num", [] { Globe::LV_Num() = 5; }, [] { return Globe::LV_Num() == 0; }},
    {"Globe::lashenjingtouSound", [] { Globe::lashenjingtouSound() = "x"; },
     [] { return Globe::lashenjingtouSound() == "拉伸镜头"; }},
    {"DontDestoryGO::keyNameList", [] { DontDestoryGO::keyNameList().push_back("BGM"); },
     [] { return DontDestoryGO::keyNameList().empty(); }},
    {"ButtonGroupLock::BtnDic", [] { ButtonGroupLock::BtnDic()["g"]; },
     [] { return ButtonGroupLock::BtnDic().empty(); }},
    {"InteractionState::dragging", [] { InteractionState::Get().dragging.Take(engine::PointerPress{0, 1}); },
     [] { return !InteractionState::Get().dragging.Taken(); }},
    {"DragBtn::ActiveDragBtns", [] { DragBtn::ActiveDragBtns().emplace_back(); },
     [] { return DragBtn::ActiveDragBtns().empty(); }},
    {"ScrollViewDragItem::ActiveScrollViewDragItems",
     [] { ScrollViewDragItem::ActiveScrollViewDragItems().emplace_back(); },
     [] { return ScrollViewDragItem::ActiveScrollViewDragItems().empty(); }},
    {"MyADManager::bannerCloseTime", [] { MyADManager::bannerCloseTime() = 12; },
     [] { return MyADManager::bannerCloseTime() == std::numeric_limits<float>::lowest(); }},
    {"MyADManager::mFinishAction", [] { MyADManager::mFinishAction() = RewardAction([] {}); },
     [] { return !MyADManager::mFinishAction(); }},
    {"MyADManager::mCloseAction", [] { MyADManager::mCloseAction() = RewardAction([] {}); },
     [] { return !MyADManager::mCloseAction(); }},
    {"RewardBtn::usedKeyList", [] { RewardBtn::usedKeyList().push_back("Map_Canvas_Panel__Hat1"); },
     [] { return RewardBtn::usedKeyList().empty(); }},
    {"MySceneLoader::lastSceneName", [] { MySceneLoader::lastSceneName() = "Map"; },
     [] { return MySceneLoader::lastSceneName().empty(); }},
    {"GameSceneRunManager::IsFirstClickExitBtn", [] { GameSceneRunManager::IsFirstClickExitBtn() = false; },
     [] { return GameSceneRunManager::IsFirstClickExitBtn(); }},
    {"YouQiTongGame::changeColorCount", [] { YouQiTongGame::changeColorCount() = 3; },
     [] { return YouQiTongGame::changeColorCount() == 0; }},
    {"YouQiTongGame::changeColorEvent", [] { YouQiTongGame::changeColorEvent().AddListener([] {}); },
     [] { return YouQiTongGame::changeColorEvent().Count() == 0; }},
};

}  // namespace

// What one run leaves behind is gone when the engine starts again, with no list naming the values:
// each lives in its module's run state, which goes with the engine.
TEST(RunState, ANewEngineStartsFromTheLaunchValues) {
  PlayHarness h;
  for (const RunValue& v : kRunValues) {
    ASSERT_TRUE(v.atLaunch()) << v.name << " at the first launch";
    v.change();
    ASSERT_FALSE(v.atLaunch()) << v.name << " did not change";
  }
  // The start scene makes the run's ad manager; the scene loader is made on first use. Both are kept
  // across scene changes.
  ASSERT_TRUE(h.LoadScene("Start"));
  h.Frames(3);
  ASSERT_TRUE(MyADManager::Instance());
  ASSERT_TRUE(MySceneLoader::Instance());

  h.Restart();
  for (const RunValue& v : kRunValues) EXPECT_TRUE(v.atLaunch()) << v.name << " kept from the run before";
  EXPECT_FALSE(MyADManager::Instance());
  EXPECT_FALSE(MySceneLoader::SceneLoaderInstance().Get());
}

// A scene change keeps what lives for the run.
TEST(RunState, ASceneChangeKeepsTheRunValues) {
  PlayHarness h;
  ASSERT_TRUE(h.LoadScene("Start"));
  h.Frames(3);
  MyADManager* manager = MyADManager::Instance();
  ASSERT_TRUE(manager);
  for (const RunValue& v : kRunValues) v.change();
  ASSERT_TRUE(h.LoadScene("Map"));
  h.Frames(3);
  EXPECT_EQ(Globe::LV_Num(), 5);
  EXPECT_EQ(RewardBtn::usedKeyList(), std::vector<std::string>{"Map_Canvas_Panel__Hat1"});
  EXPECT_EQ(MyADManager::bannerCloseTime(), 12);
  EXPECT_FALSE(GameSceneRunManager::IsFirstClickExitBtn());
  EXPECT_EQ(MyADManager::Instance(), manager);
}
