#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/render/Screen.h"
#include "engine/store/KeyValueStore.h"
#include "engine/device/DesktopPlugin.h"
#include "engine/render/Camera.h"
#include "src/core/PlayerSaveData.h"
#include "src/scenes/MapSceneTemplate.h"
#include "tests/play/PlaySupport.h"

// The shipped map on a fresh store: every level button opens its level; the same map grown to
// fourteen levels the way later levels are appended scrolls to its last mark, walks the token there
// and zooms without showing the content's edges; with autoOpenAllLevel off a locked level refuses.
namespace {

using namespace play;
using nlohmann::json;

const std::string kContent = "Canvas/MapZoom/Scroll/Content/";

// The object at a path of the scene ("Canvas/MapZoom/Scroll/Content"): the map's ids are paths too,
// but a path names it whatever the ids are.
json* AtPath(json& scene, const std::string& path) {
  json* siblings = &scene["objects"];
  json* found = nullptr;
  size_t from = 0;
  while (from <= path.size()) {
    const size_t to = std::min(path.find('/', from), path.size());
    const std::string name = path.substr(from, to - from);
    found = nullptr;
    for (json& o : *siblings)
      if (o.value("name", "") == name) {
        found = &o;
        break;
      }
    if (!found) return nullptr;
    from = to + 1;
    if (from <= path.size()) siblings = &(*found)["children"];
  }
  return found;
}

json& MapComponent(json& scene) {
  for (json& root : scene["objects"])
    if (root.value("name", "") == "Map") return root["components"][0]["MapSceneTemplate"];
  static json none;
  return none;
}

// The shipped map with levels appended up to count as the map's own recipe says: a copy of Level2
// and of Mark2 per level at its slot, their ids from the level's own range, the references at the end
// of buttons and marks, the scene name at the end of sceneNames.
std::string MapWithLevels(int count, bool autoOpen, const std::vector<std::string>& scenes) {
  json scene = json::parse(AssetsScene("Map"));
  json* content = AtPath(scene, "Canvas/MapZoom/Scroll/Content");
  const json level2 = *AtPath(scene, kContent + "Level2");
  const json mark2 = *AtPath(scene, kContent + "Mark2");
  json& map = MapComponent(scene);
  const int shipped = static_cast<int>(map["buttons"].size());
  for (int n = shipped + 1; n <= count; ++n) {
    const float x = -2730.0f + 420.0f * static_cast<float>(n - 1);
    const float y = n % 2 == 1 ? -150.0f : 10.0f;
    json button = level2;
    button["id"] = 1000 + 10 * n;
    button["name"] = "Level" + std::to_string(n);
    button["rect"]["position"] = {x, y + 170};
    button["children"][0]["id"] = 1000 + 10 * n + 1;
    button["children"][0]["components"][0]["Text"]["text"] = std::to_string(n);
    json mark = mark2;
    mark["id"] = 1000 + 10 * n + 2;
    mark["name"] = "Mark" + std::to_string(n);
    mark["rect"]["position"] = {x, y};
    // The mark after the last mark, the button after the last button: the token stays last.
    json& children = (*content)["children"];
    auto after = [&](const std::string& prefix) {
      auto at = children.begin();
      for (auto it = children.begin(); it != children.end(); ++it)
        if (it->value("name", "").rfind(prefix, 0) == 0) at = it + 1;
      return at;
    };
    children.insert(after("Mark"), mark);
    children.insert(after("Level"), button);
    map["buttons"].push_back({{"ref", 1000 + 10 * n}});
    map["marks"].push_back({{"ref", 1000 + 10 * n + 2}});
    map["sceneNames"].push_back(scenes[static_cast<size_t>(n - 1) % scenes.size()]);
  }
  map["autoOpenAllLevel"] = autoOpen;
  return scene.dump();
}

int ShippedLevelCount() {
  json scene = json::parse(AssetsScene("Map"));
  return static_cast<int>(MapComponent(scene)["buttons"].size());
}

// The screen rectangle an object's rectangle covers, through the main camera.
Rect OnScreen(SceneObject* o) {
  Camera* cam = Camera::Main();
  Vec2 mn(1e9f, 1e9f), mx(-1e9f, -1e9f);
  for (Vec3 w : o->GetRect()->WorldCorners()) {
    Vec3 s = cam->WorldToScreenPoint(w);
    mn = {std::min(mn.x, s.x), std::min(mn.y, s.y)};
    mx = {std::max(mx.x, s.x), std::max(mx.y, s.y)};
  }
  return {mn.x, mn.y, mx.x - mn.x, mx.y - mn.y};
}

bool Covers(const Rect& r) {
  return r.x <= 0.5f && r.y <= 0.5f && r.x + r.width >= static_cast<float>(Screen::Width()) - 0.5f &&
         r.y + r.height >= static_cast<float>(Screen::Height()) - 0.5f;
}

class MapPlay : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(Scenes::LoadBuildList()); }
  // The map of the given text as the loader brings it, faded in.
  MapSceneTemplate* OpenMap(const std::string& text) {
    if (!h.LoadSceneText("Map", text)) return nullptr;
    h.Seconds(1);
    return h.Find("Map")->GetComponent<MapSceneTemplate>();
  }
  // The token stands on the level's mark.
  bool At(MapSceneTemplate* map, int index) {
    Vec3 d = h.FindAny("Token")->GetTransform()->Position() - map->marks[static_cast<size_t>(index)]->Position();
    return std::abs(d.x) < 0.01f && std::abs(d.y) < 0.01f;
  }
  // Drags the content towards the level's mark until it shows on screen; the finger rests before it
  // lifts, so the content does not coast past the mark.
  bool ScrollTo(int index) {
    const float w = static_cast<float>(Screen::Width()), mid = static_cast<float>(Screen::Height()) * 0.5f;
    for (int i = 0; i < 20; ++i) {
      Vec2 p = h.ScreenPointOf(kContent + std::to_string(index));
      if (p.x > 0.2f * w && p.x < 0.8f * w) return true;
      const float from = p.x >= 0.8f * w ? 0.7f : 0.3f, to = p.x >= 0.8f * w ? 0.3f : 0.7f;
      h.Press(Vec2(from * w, mid));
      h.DragTo(Vec2(to * w, mid), 12);
      h.Seconds(0.3);
      h.Release();
      h.Seconds(0.8);
    }
    return false;
  }
  PlayHarness h;
};

class EveryLevel : public MapPlay, public ::testing::WithParamInterface<int> {};

}  // namespace

// From Start, as a child comes: the shipped map holds every level open and each of its buttons loads
// its level, which the build holds.
TEST_P(EveryLevel, ItsButtonOpensItsLevelOnAFreshStore) {
  const int index = GetParam();
  ASSERT_TRUE(h.LoadSceneText("Start", AssetsScene("Start")));
  h.Seconds(1);
  PassConsent(h);
  h.Seconds(2);
  ASSERT_TRUE(h.Tap("Canvas/StartBtn"));
  ASSERT_TRUE(FramesUntil(h, [] { return Scenes::ActiveSceneName() == "Map" && !Loading(); }, 15));
  h.Seconds(1.2);
  auto* map = h.Find("Map")->GetComponent<MapSceneTemplate>();
  ASSERT_LT(static_cast<size_t>(index), map->sceneNames.size());
  const std::string level = map->sceneNames[static_cast<size_t>(index)];
  EXPECT_EQ(PlayerSaveData::GetPassedLevel(), 99);
  ASSERT_TRUE(ScrollTo(index));
  ASSERT_TRUE(h.Tap(kContent + std::to_string(index)));
  EXPECT_TRUE(map->LevelBtnIsClicked);
  h.Seconds(2.3);
  EXPECT_FALSE(Loading());
  ASSERT_TRUE(FramesUntil(h, [&] { return Scenes::ActiveSceneName() == level && !Loading(); }, 15));
  EXPECT_EQ(PlayerSaveData::GetLastLevel(), index);
  EXPECT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Errors().front();
}

INSTANTIATE_TEST_SUITE_P(ShippedMap, EveryLevel, ::testing::Range(0, ShippedLevelCount()));

TEST_F(MapPlay, TheShippedMapHoldsAButtonAndAMarkPerLevelAndOnlyLevelsTheBuildHolds) {
  auto* map = OpenMap(AssetsScene("Map"));
  ASSERT_TRUE(map);
  EXPECT_TRUE(map->autoOpenAllLevel);
  EXPECT_EQ(map->buttons.size(), map->marks.size());
  EXPECT_EQ(map->buttons.size(), map->sceneNames.size());
  for (const std::string& name : map->sceneNames) EXPECT_TRUE(Scenes::InBuildList(name)) << name;
  EXPECT_EQ(h.FindAny("Level3"), nullptr);
}

// The top bar on every screen shape reaches both edges of the screen (on a notched one no column of
// sky beside it), while the title, the story sign and the pet-house door stand out of the notch's
// strips at both edges (the phone may be turned either way) and the title's box stays clear of both.
TEST_F(MapPlay, TheTopBarReachesBothEdgesAndWhatSitsInItKeepsOutOfTheNotch) {
  for (auto [width, height] : {std::pair{1334, 750}, std::pair{2340, 1080}, std::pair{1024, 768}, std::pair{2960, 1440}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    h.SetScreenSize(width, height);
    ASSERT_TRUE(OpenMap(AssetsScene("Map")));
    const float w = static_cast<float>(width);
    // 64 of the canvas's 750 units on a screen longer than 2:1.
    const float strip = w / static_cast<float>(height) > 2 ? 64.0f * static_cast<float>(height) / 750 : 0;
    const Rect bar = OnScreen(h.FindAny("Canvas/TopBar"));
    EXPECT_TRUE(bar.x <= 0.5f && bar.Max().x >= w - 0.5f) << "the bar from " << bar.x << " to " << bar.Max().x;
    const Rect title = OnScreen(h.FindAny("Canvas/TopBar/Inset/Title"));
    for (const char* path : {"Canvas/TopBar/Inset/Title", "StorySign/Sign", "PetHouseDoor/Door"}) {
      const Rect r = OnScreen(h.FindAny(path));
      EXPECT_TRUE(r.x >= strip - 0.5f && r.Max().x <= w - strip + 0.5f)
          << path << " from " << r.x << " to " << r.Max().x << ", the strips " << strip << " wide";
    }
    for (const char* path : {"StorySign/Sign", "PetHouseDoor/Door"}) EXPECT_FALSE(title.Overlaps(OnScreen(h.FindAny(path)))) << path;
  }
}

// A level chosen on the shipped map: the token walks to its mark while the map zooms towards it, and in
// every frame until the level is called the token's face stays above the banner band (the bottom 150 of
// the canvas's 750 units, the stand-in's banner included), for a level of the lower row and of the
// upper row, going on and going back, and for the level the token stands on.
TEST_F(MapPlay, TheWalkingTokenStaysAboveTheBannerThroughTheZoom) {
  struct Case {
    int from, to;
  };
  for (auto [w, hgt] : {std::pair{1334, 750}, std::pair{2340, 1080}}) {
    for (Case c : {Case{0, 0}, Case{0, 1}, Case{1, 0}, Case{1, 2}, Case{2, 1}, Case{1, 1}}) {
      SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(hgt) + " from " + std::to_string(c.from) + " to " +
                   std::to_string(c.to));
      h.Restart();
      KeyValueStore::DeleteAll();  // a fresh store: no visit count that asks for a rating
      h.SetScreenSize(w, hgt);
      ASSERT_TRUE(Scenes::LoadBuildList());
      PlayerSaveData::SetLastLevel(c.from);
      auto* map = OpenMap(AssetsScene("Map"));
      ASSERT_TRUE(map);
      const Vec2 at = h.ScreenPointOf(kContent + std::to_string(c.to));
      if (at.x < 100 || at.x > static_cast<float>(w) - 100) {
        ASSERT_TRUE(ScrollTo(c.to));
      }
      const float band = std::max(static_cast<float>(hgt) * 150.0f / 750.0f,
                                  static_cast<float>(DesktopPlugin::Get().settings.bannerHeight));
      SceneObject* face = h.FindAny("Token/Face");
      ASSERT_TRUE(face && h.Tap(kContent + std::to_string(c.to)));
      float lowest = 1e9f;
      ASSERT_TRUE(FramesUntil(h, [&] {
        lowest = std::min(lowest, OnScreen(face).y);
        return Loading();
      }, 4));
      EXPECT_TRUE(At(map, c.to));
      EXPECT_GE(lowest, band - 0.5f) << "the token's face dips " << band - lowest << " px under the banner's top";
    }
  }
}

// Fourteen levels: the content scrolls until the last mark shows, the token walks the whole road to
// it before the level is called, and the zoom at the content's right edge shows no camera background
// beside or above the content.
TEST_F(MapPlay, FourteenLevelsScrollWalkAndZoomWithinTheContent) {
  auto* map = OpenMap(MapWithLevels(14, true, {"Level1", "Level2"}));
  ASSERT_TRUE(map);
  ASSERT_EQ(map->marks.size(), 14u);
  SceneObject* content = h.Find(kContent.substr(0, kContent.size() - 1));
  EXPECT_TRUE(Covers(OnScreen(content)));

  ASSERT_TRUE(ScrollTo(13));
  EXPECT_TRUE(Covers(OnScreen(content)));
  ASSERT_TRUE(h.Tap(kContent + "13"));
  ASSERT_TRUE(map->LevelBtnIsClicked);
  h.Seconds(0.5);
  EXPECT_FALSE(At(map, 13));  // still walking
  h.Seconds(1.9);
  EXPECT_TRUE(At(map, 13));  // the whole road before the level is called
  EXPECT_TRUE(Covers(OnScreen(content)));  // zoomed at the right edge
  EXPECT_FALSE(Loading());
  ASSERT_TRUE(FramesUntil(h, [] { return Loading(); }, 1));
  EXPECT_EQ(PlayerSaveData::GetLastLevel(), 13);
}

// Back from the last level: the token on the last mark, and the first level zooms at the left edge
// while the token walks the whole road back.
TEST_F(MapPlay, FourteenLevelsBackFromTheLastTheFirstZoomsWithinTheContent) {
  PlayerSaveData::SetLastLevel(13);
  auto* map = OpenMap(MapWithLevels(14, true, {"Level1", "Level2"}));
  ASSERT_TRUE(map);
  SceneObject* content = h.Find(kContent.substr(0, kContent.size() - 1));
  EXPECT_TRUE(At(map, 13));
  ASSERT_TRUE(ScrollTo(0));  // the map opens at the token's stretch, at the far end
  ASSERT_TRUE(h.Tap(kContent + "0"));
  h.Seconds(2.4);
  EXPECT_TRUE(Covers(OnScreen(content)));
  EXPECT_TRUE(At(map, 0));
}

// The lock, on the grown map with autoOpenAllLevel off: on a fresh store the third level refuses a
// tap (no sound, no walk, no load), the second is taken.
TEST_F(MapPlay, WithAutoOpenOffALockedLevelRefusesAndAnOpenOneLoads) {
  auto* map = OpenMap(MapWithLevels(14, false, {"Level1", "Level2"}));
  ASSERT_TRUE(map);
  EXPECT_EQ(PlayerSaveData::GetPassedLevel(), 0);
  const int clicks = Audio::Silent()->PlayCount("click_btn");
  ASSERT_TRUE(h.Tap(kContent + "2"));
  h.Seconds(3);
  EXPECT_FALSE(map->LevelBtnIsClicked);
  EXPECT_FALSE(Loading());
  EXPECT_EQ(Audio::Silent()->PlayCount("click_btn"), clicks);
  EXPECT_EQ(h.FindAny("Token")->GetTransform()->Parent(), map->marks[0].Get());
  ASSERT_TRUE(h.Tap(kContent + "1"));
  EXPECT_TRUE(map->LevelBtnIsClicked);
  EXPECT_EQ(Audio::Silent()->PlayCount("click_btn"), clicks + 1);
  ASSERT_TRUE(FramesUntil(h, [] { return Scenes::ActiveSceneName() == "Level2" && !Loading(); }, 15));
}

// A game that froze time to teach (0.0001, as the teaching steps do) is left for the map: the map
// runs at full speed again, and the level chosen there loads after its 2.5 s.
TEST_F(MapPlay, AFreezeLeftBehindDoesNotStopTheMap) {
  ASSERT_TRUE(h.LoadSceneText("Start", AssetsScene("Start")));
  h.Seconds(1);
  PassConsent(h);
  h.Seconds(2);
  const std::string frozen = R"({"objects": [
    {"id": 1, "name": "Main Camera", "transform": {"position": [0, 0, -10]}, "components": [{"Camera": {}}]},
    {"id": 2, "name": "Canvas", "rect": {}, "components": [{"Canvas": {"renderMode": "Camera", "worldCamera": {"ref": 1}}},
      {"CanvasScaler": {}}, {"PointerReceiver": {}}], "children": [
      {"id": 3, "name": "MapBtn", "rect": {"size": [200, 200]}, "components": [{"Image": {}},
        {"Button": {"onClick": [{"target": {"ref": 3}, "method": "ToScence", "arg": "Map"}]}}, {"SceneChangeCtrl": {}}]}]}]})";
  ASSERT_TRUE(h.LoadSceneText("Teaching", frozen));
  h.Seconds(0.5);
  Clock::SetTimeScale(0.0001f);
  ASSERT_TRUE(h.Tap("Canvas/MapBtn"));
  ASSERT_TRUE(FramesUntil(h, [] { return Scenes::ActiveSceneName() == "Map" && !Loading(); }, 15));
  EXPECT_FLOAT_EQ(Clock::TimeScale(), 1);
  h.Seconds(1.2);
  ASSERT_TRUE(h.Tap(kContent + "0"));
  h.Seconds(2.4);
  EXPECT_FALSE(Loading());
  ASSERT_TRUE(FramesUntil(h, [] { return Loading(); }, 0.2));
  ASSERT_TRUE(FramesUntil(h, [] { return Scenes::ActiveSceneName() == "Level1" && !Loading(); }, 15));
}
