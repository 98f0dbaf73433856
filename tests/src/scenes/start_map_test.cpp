/*
 * Plays the start scene and the level map from fixtures through PlayHarness: the tests tap
 * buttons, step time and read back animations, sounds, stored progress, logs and the active scene.
 * StartTest loads its scene in SetUp, while MapTest leaves that to its tests, because the stored
 * levels have to be in place before the map comes up. Those stored levels survive a harness
 * restart, so tests that depend on them set them first. Delays are often pinned by one check just
 * before the expected moment and another just after it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/fx/SkeletonPuppet.h"
#include "engine/render/Camera.h"
#include <nlohmann/json.hpp>

#include "src/core/LoopExec.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/PlayerSaveData.h"
#include "src/core/PlayerSaveDataEx.h"
#include "src/core/presentation/anim/UIJumpAnim.h"
#include "src/core/presentation/anim/UIScaleAnim.h"
#include "src/scenes/MapManager.h"
#include "src/scenes/MapSceneTemplate.h"
#include "src/scenes/StartSceneTemplate.h"
#include "tests/src/scenes/ScenesTestSupport.h"

// The generic start scene and the generic level map, from fixture scenes.
namespace {

std::string Fixture(const char* name) { return std::string(PLAYBOX_TEST_FIXTURES) + "/scenes/" + name; }

// Copies the bytes unchanged, whitespace included, so that tests can edit the scene text before
// loading it. A file that can't be opened gives an empty string, which nlohmann::json::parse
// rejects by throwing.
std::string ReadFixture(const char* name) {
  std::ifstream in(Fixture(name));
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class StartTest : public ::testing::Test {
 protected:
  // A fatal failure in here keeps the test body from running, so the tests can rely on a loaded
  // scene that has had one frame.
  void SetUp() override {
    ASSERT_TRUE(h.RunBuildList());
    ASSERT_TRUE(h.LoadSceneFile(Fixture("start.json"), "A"));
    h.Frame();
  }
  PlayHarness h{SceneAssets()};
};

}  // namespace

TEST_F(StartTest, TitleMusicPulseAndDetailsComeUpInTurn) {
  SceneObject* btn = h.Find("Canvas/StartBtn");
  auto* pulse = btn->GetComponent<UIScaleAnim>();
  ASSERT_TRUE(pulse);
  EXPECT_EQ(pulse->scaleMax, Vec3(1.2f, 1.2f, 0));
  EXPECT_EQ(pulse->scaleMin, Vec3(0.9f, 0.9f, 0));
  EXPECT_TRUE(Audio::MusicPlaying());
  EXPECT_EQ(PlayCount("光魔法"), 1);
  auto* title = h.Find("Canvas/Title")->GetComponent<Image>();
  // Just one frame has run, so the fill has barely left zero.
  EXPECT_LT(title->FillAmount(), 0.05f);
  EXPECT_FALSE(h.Find("Canvas/Title/Glow3"));

  h.Seconds(1.4);
  EXPECT_FALSE(h.Find("Canvas/Detail")->GetComponent<ViewDisplay>()->isShowing());
  h.Seconds(1.1);  // 2.5 s: details shown, the title filling
  // The details may still be opening at this moment, so being busy counts as well as being fully
  // shown.
  EXPECT_TRUE(h.Find("Canvas/Detail")->GetComponent<ViewDisplay>()->IsBusy() ||
              h.Find("Canvas/Detail")->GetComponent<ViewDisplay>()->isShowing());
  EXPECT_GT(title->FillAmount(), 0.9f);
  EXPECT_FALSE(h.Find("Canvas/Title/Sparkle"));  // it reached the end with its twin
  EXPECT_TRUE(h.Find("Canvas/Title/Glow3"));
  EXPECT_TRUE(h.Find("Canvas/Title/Glow5"));
  EXPECT_TRUE(h.Find("Canvas/Friend")->GetComponent<ViewItemDisplay>()->isShowing());
  h.Seconds(1);
  // About 3.5 s in. The friends test below still counts no loops at 3.25 s with the same fixture,
  // so together they pin when the loops start.
  EXPECT_EQ(LoopExec::Instance()->Count(), 2u);  // the two idle loops
}

TEST_F(StartTest, TwoQuickTapsLoadTheNextSceneOnce) {
  ASSERT_TRUE(h.Tap("Canvas/StartBtn"));
  h.Seconds(0.3);
  ASSERT_TRUE(h.Tap("Canvas/StartBtn"));
  EXPECT_EQ(PlayCount("琴"), 2);
  EXPECT_EQ(h.Find("Canvas/StartBtn")->GetTransform()->ChildCount(), 2);  // an effect each
  h.Seconds(1.0);
  EXPECT_FALSE(MySceneLoader::SceneLoaderInstance());  // 1.5 s after the first tap
  h.Seconds(0.2);
  ASSERT_TRUE(MySceneLoader::SceneLoaderInstance());
  MySceneLoader* loader = MySceneLoader::SceneLoaderInstance().Get();
  EXPECT_TRUE(loader->Loading);
  // The count covers the whole load, so a second change queued by the other tap would show here as
  // 2.
  EXPECT_EQ(SceneChangesOfTheLoad(h, *loader), 1);
  EXPECT_EQ(Scenes::ActiveSceneName(), "B");
}

// Builds its own harness instead of using StartTest, because the puppets must be in the scene's
// JSON before it is loaded.
TEST(StartAnimTest, FriendsPopInPlayOnceThenNowAndThenWhileTheSceneLasts) {
  PlayHarness h{SceneAssets()};
  ASSERT_TRUE(h.RunBuildList());
  nlohmann::json scene = nlohmann::json::parse(ReadFixture("start.json"));
  // Adds two puppets that don't play on awake, so each counted play was asked for by the scene's
  // own animation code.
  for (int id : {60, 61})
    scene["objects"].push_back({{"id", id}, {"name", "Puppet" + std::to_string(id)},
                                {"components", nlohmann::json::array({{{"SkeletonPuppet", {{"playOnAwake", false},
                                  {"animations", nlohmann::json::array({{{"name", "idle"}, {"duration", 0.5}}})}}}}})}});
  // Depends on the order in start.json: third object, second component. If the fixture is
  // reordered, operator[] quietly creates the key in whatever stands there, and the error shows up
  // later as missing plays.
  scene["objects"][2]["components"][1]["StartSceneAnim"]["anim1"] = {{"ref", 60}};
  scene["objects"][2]["components"][1]["StartSceneAnim"]["anim2"] = {{"ref", 61}};
  ASSERT_TRUE(h.LoadSceneText("A", scene.dump()));
  h.Frame();
  // The count runs from the load onwards, so 2 after an earlier 1 means one new play since that
  // check.
  auto plays = [&](const char* name) { return h.Find(name)->GetComponent<SkeletonPuppet>()->Played().size(); };
  auto* friendView = h.Find("Canvas/Friend")->GetComponent<ViewItemDisplay>();

  // The friend view must appear between 0.95 s and 1.05 s.
  h.Seconds(0.95);
  EXPECT_FALSE(friendView->isShowing());
  h.Seconds(0.1);
  EXPECT_TRUE(friendView->isShowing());
  h.Seconds(0.7);  // 1.75 s
  EXPECT_EQ(plays("Puppet60"), 0u);
  // Now at 1.85 s, so the first play of both puppets falls within the last 0.1 s.
  h.Seconds(0.1);
  EXPECT_EQ(plays("Puppet60"), 1u);
  EXPECT_EQ(plays("Puppet61"), 1u);
  EXPECT_FALSE(h.Find("Puppet60")->GetComponent<SkeletonPuppet>()->Played().back().loop);
  h.Seconds(1.4);  // 3.25 s: the idle loops are not there yet
  EXPECT_EQ(LoopExec::Instance()->Count(), 0u);
  // Ends at 5.35 s. A loop that begins shortly after 3.25 s and waits the full 2 s has still made
  // its first pass by then.
  h.Seconds(2.1);  // each loop's first pass plays within its 0 to 2 s wait
  EXPECT_EQ(LoopExec::Instance()->Count(), 2u);
  EXPECT_EQ(plays("Puppet60"), 2u);
  EXPECT_EQ(plays("Puppet61"), 2u);
  // Ends at 9.45 s. First passes fall between 3.25 s and 5.35 s, so second ones come between 7.25
  // s and 9.35 s and third ones not before 11.25 s. The count is therefore exactly 3, whatever the
  // waits were.
  h.Seconds(4.1);  // and again 4 s later
  EXPECT_EQ(plays("Puppet60"), 3u);
  EXPECT_EQ(plays("Puppet61"), 3u);
}

namespace {

class MapTest : public ::testing::Test {
 protected:
  // Called from the test bodies rather than from SetUp, so that a test can store the passed and
  // last level before the map reads them.
  void Load() {
    ASSERT_TRUE(h.RunBuildList());
    ASSERT_TRUE(h.LoadSceneFile(Fixture("map.json"), "A"));
    h.Frame();
    // Fetched again on each load, because tests that restart the harness get a new map each time.
    map = h.Find("Map")->GetComponent<MapSceneTemplate>();
  }
  // The buttons are named by their zero-based index, which the first map test checks against the
  // map's own button array.
  std::string Button(int i) { return "Canvas/World/" + std::to_string(i); }
  // Looked up by name rather than by a full path, because the token is parented to the mark it
  // stands on and so moves about the tree.
  Transform* Token() { return h.FindAny("Token")->GetTransform(); }
  Transform* Mark(int i) { return map->marks[static_cast<size_t>(i)].Get(); }

  PlayHarness h{SceneAssets()};
  MapSceneTemplate* map = nullptr;
};

}  // namespace

// With level 2 passed, the open indices are 0 to 3, one beyond the passed one, and index 4 stays
// shut. The order of the loop matters: at index 4 the last level is still the 3 stored by the run
// before, which shows that a tap on a closed level stores nothing.
TEST_F(MapTest, LevelsOpenUpToOneBeyondThePassedLevel) {
  for (int index = 0; index < 5; ++index) {
    SCOPED_TRACE(index);
    // A map accepts one choice per visit, so each index needs a fresh one.
    h.Restart();
    PlayerSaveData::SetPassedLevel(2);
    Load();
    EXPECT_EQ(map->buttons[static_cast<size_t>(index)]->Name(), std::to_string(index));
    // Drops the sounds of loading, so the count below is that of the tap alone.
    Audio::Silent()->ClearEvents();
    ASSERT_TRUE(h.Tap(Button(index)));
    EXPECT_EQ(map->LevelBtnIsClicked, index <= 3);
    EXPECT_EQ(PlayCount("click_btn"), index <= 3 ? 1 : 0);
    EXPECT_EQ(PlayerSaveData::GetLastLevel(), index <= 3 ? index : 3);  // the store outlives the runs
  }
  EXPECT_EQ(PlayerSaveData::GetPassedLevel(), 2);  // autoOpenAllLevel off
}

// The fixture has five marks, so stored values are clamped to 0 to 4: -3 puts the token on mark 0
// and 9 puts it on mark 4, while 0, 3 and 4 stay as they are.
TEST_F(MapTest, TokenStandsOnTheStoredLevelWithinTheMarks) {
  for (int stored : {-3, 0, 3, 4, 9}) {
    SCOPED_TRACE(stored);
    h.Restart();
    PlayerSaveData::SetLastLevel(stored);
    Load();
    int expected = std::clamp(stored, 0, 4);
    EXPECT_EQ(Token()->Parent(), Mark(expected));
    EXPECT_EQ(Token()->LocalPosition(), Vec3(0, 0, 0));
  }
}

TEST_F(MapTest, ChoosingALevelWalksZoomsAndLoadsItsScene) {
  PlayerSaveData::SetPassedLevel(5);
  PlayerSaveData::SetLastLevel(9);  // beyond the marks: the walk starts from the last mark
  Load();
  auto* scroll = h.Find("Canvas")->AddComponent<ScrollRect>();
  // Attached after the map has started, so the checks below pass only if the map looks at
  // scrollRect when the level is chosen.
  map->scrollRect.Reset(scroll);
  ASSERT_TRUE(h.Tap(Button(1)));
  EXPECT_FALSE(scroll->horizontal);  // the map holds still while it zooms
  EXPECT_FALSE(scroll->vertical);
  EXPECT_FALSE(h.FindAny("Token/Face")->GetComponent<UIJumpAnim>()->tweener.IsActive());
  EXPECT_EQ(PlayerSaveData::GetLastLevel(), 1);
  EXPECT_EQ(map->levelName, "Map");
  EXPECT_EQ(h.Find("Canvas/World/1")->GetTransform()->ChildCount(), 1);  // the click effect
  h.Seconds(0.5);
  EXPECT_NEAR(h.Find("Canvas/World/1")->GetTransform()->LocalScale().x, 1.2f, 0.05f);
  // 1.1 s after the tap, just past the one-second walk and well before the scene load.
  h.Seconds(0.6);
  // Walked back from mark 4 to mark 1 in the path's second, carried by the zoom towards button 1.
  EXPECT_TRUE(ApproxEqual(Token()->Position(), Mark(1)->Position(), 1e-3f));
  EXPECT_EQ(Token()->Parent()->GetObject()->Name(), "w0");
  auto* zoom = h.Find("Canvas/World")->GetComponent<ScaleController>();
  EXPECT_NEAR(zoom->zoomPos.x, 250, 1e-3);
  EXPECT_NEAR(zoom->zoomPos.y, -80, 1e-3);
  EXPECT_EQ(h.Find("Canvas/World")->GetTransform()->LocalScale(), Vec3(1.3f, 1.3f, 1));
  EXPECT_FALSE(MySceneLoader::SceneLoaderInstance());
  // Brings the total to 2.6 s, a little past the 2.5 s after which the load begins.
  h.Seconds(1.5);  // 2.5 s after the click
  ASSERT_TRUE(MySceneLoader::SceneLoaderInstance());
  ASSERT_TRUE(FramesUntil(h, [&] { return !MySceneLoader::SceneLoaderInstance()->Loading; }));
  EXPECT_EQ(Scenes::ActiveSceneName(), "Map");
}

TEST_F(MapTest, OneLevelPerVisitAndTheTokensOwnLevelStartsNoWalk) {
  PlayerSaveData::SetPassedLevel(5);
  PlayerSaveData::SetLastLevel(1);
  Load();
  // A tap on the token reaches its mark, which chooses its level too.
  h.Tap(Vec2(Camera::Main()->WorldToScreenPoint(Token()->Position()).x, Camera::Main()->WorldToScreenPoint(Token()->Position()).y));
  EXPECT_TRUE(map->LevelBtnIsClicked);
  EXPECT_EQ(PlayCount("click_btn"), 1);
  h.Seconds(1);
  // A walk would have changed the token's parent, as the test above shows, so the same mark with a
  // zero offset means that none began.
  EXPECT_EQ(Token()->Parent(), Mark(1));
  EXPECT_EQ(Token()->LocalPosition(), Vec3(0, 0, 0));
  // The tap still lands on the button, but the choice has been made: no second click sound, and
  // the stored level and scene name stay those of level 1.
  ASSERT_TRUE(h.Tap(Button(0)));
  EXPECT_EQ(PlayCount("click_btn"), 1);
  EXPECT_EQ(PlayerSaveData::GetLastLevel(), 1);
  EXPECT_EQ(map->levelName, "Map");  // sceneNames[1]
}

// Index 3 has no entry in sceneNames, and the fallback name counts from one, hence Level4. The
// build list lacks that scene, so the attempt to load it shows as a logged error once the 2.5 s
// wait is over.
TEST_F(MapTest, LevelsPastTheSceneNamesLoadLevelNumberScenes) {
  PlayerSaveData::SetPassedLevel(5);
  Load();
  ASSERT_TRUE(h.Tap(Button(3)));
  EXPECT_EQ(map->levelName, "Level4");
  h.Seconds(2.6);
  EXPECT_TRUE(h.Logs().ContainsError("no scene \"Level4\" in the build list"));
}

// Loads by itself instead of through Load, because the setting is changed in the text first. The
// replacement needs the exact spacing of map.json; if that differs, nothing is replaced and the
// stored level doesn't become 99.
TEST_F(MapTest, AutoOpenStoresEveryLevelAsPassed) {
  ASSERT_TRUE(h.RunBuildList());
  std::string text = ReadFixture("map.json");
  text = ReplaceAll(text, "\"autoOpenAllLevel\": false", "\"autoOpenAllLevel\": true");
  ASSERT_TRUE(h.LoadSceneText("A", text));
  h.Frame();
  EXPECT_EQ(PlayerSaveData::GetPassedLevel(), 99);
}

// The old call is due at 0.1 s, so it would have run well within the 0.5 s had it survived the
// load. The walker needs 0.2 s of delay and 0.1 s of walking, so it has arrived by then, provided
// its own delayed call was not dropped too.
TEST_F(MapTest, PendingCallsDieWhenTheMapIsMadeButThoseItsSceneSchedulesAtStartRun) {
  ASSERT_TRUE(h.RunBuildList());
  bool oldCall = false;
  MySuperInvoke::Run(0.1f, [&] { oldCall = true; });
  // A walker placed before the map starts its walk from its own first frame, through the delayed calls.
  nlohmann::json scene = nlohmann::json::parse(ReadFixture("map.json"));
  // Inserted second, ahead of the map object. The reference 300 has to be the fixture's first
  // mark, since the last check compares the walker's position with Mark(0).
  scene["objects"].insert(scene["objects"].begin() + 1, nlohmann::json::parse(R"(
    {"id": 900, "name": "Walker", "transform": {"position": [0, 0, 0]},
     "components": [{"UIMovePath": {"autoStart": true, "autoStartDelayTime": 0.2, "posArray": [{"ref": 300}],
                                    "UniformSpeed": false, "timeArray": [0.1]}}]})"));
  ASSERT_TRUE(h.LoadSceneText("A", scene.dump()));
  h.Seconds(0.5);
  EXPECT_FALSE(oldCall);
  map = h.Find("Map")->GetComponent<MapSceneTemplate>();
  EXPECT_TRUE(ApproxEqual(h.Find("Walker")->GetTransform()->Position(), Mark(0)->Position(), 1e-3f));
}

// The second call replaces the stored game name but starts no second load. FenJian is not in this
// build list, so each attempt to load it would leave one log line, and counting those lines counts
// the loads.
TEST(MapManagerTest, ChosenGameIsStoredAndTheSortingSceneLoadedOncePerTenSeconds) {
  PlayHarness h{SceneAssets()};
  ASSERT_TRUE(h.RunBuildList());
  SceneObject* o = SceneObject::Create("Games");
  auto* m = o->AddComponent<MapManager>();
  m->ToScene("KeJi");
  m->ToScene("ZhiShengJi");
  EXPECT_EQ(PlayerSaveDataEx::GetGameName(), "ZhiShengJi");
  h.Seconds(1.6);
  EXPECT_EQ(h.Logs().Count("no scene \"FenJian\""), 1);
}
