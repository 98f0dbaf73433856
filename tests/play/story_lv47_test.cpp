// Story levels 4 and 7 on the shipped scenes: the prince's and the princess's dress-up, played by taps
// on the category and item buttons, to the finish button and back to the story map.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudio.h"
#include "engine/host/desktop/LayoutCheck.h"
#include "engine/host/desktop/PlayHarness.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/CanvasGroup.h"
#include "src/core/Globe.h"
#include "src/core/presentation/widgets/ScrollRectTable.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/dressup/DressUpDataItem.h"
#include "src/dressup/DressUpSystemCreate2.h"
#include "src/scenes/story/LV4.h"
#include "src/scenes/story/LV7.h"
#include "tests/play/DressUpPlay.h"
#include "tests/play/PlaySupport.h"
#include "tests/support/CameraCanvasScene.h"

namespace {

using namespace play;

constexpr int kPerPage = 4;

class DressUpLevelTest : public ::testing::Test {
 protected:
  void Load(const std::string& scene, int due) {
    ASSERT_TRUE(Scenes::LoadBuildList());
    Globe::LV_Num() = due;
    ASSERT_TRUE(h.LoadScene(scene)) << h.Logs().Dump();
    ASSERT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Dump();
    // The categories run through their pages once.
    h.Seconds(2.5);
    system = At("")->GetComponent<DressUpSystemCreate2>();
    ASSERT_TRUE(system);
  }
  SceneObject* At(const std::string& path) { return h.FindAny(path.empty() ? "Canvas/DressUp" : "Canvas/DressUp/" + path); }
  ScrollRectTable* Table() { return At("Class1View/Table")->GetComponent<ScrollRectTable>(); }
  int PageOf(const std::string& type) {
    for (size_t i = 0; i < system->class1DataList.size(); ++i)
      if (system->class1DataList[i]->typeName == type) return static_cast<int>(i) / kPerPage;
    ADD_FAILURE() << "no category " << type;
    return 0;
  }
  // Opens a category the way a child does: turning the pages to it first.
  void Category(const std::string& type) {
    const int page = PageOf(type);
    for (int turns = 0; Table()->currentIndex != page && turns < 4; ++turns) {
      ASSERT_TRUE(h.Tap(Table()->currentIndex < page ? "Canvas/DressUp/Class1View/Next" : "Canvas/DressUp/Class1View/Prev"));
      h.Seconds(0.6);
    }
    ASSERT_EQ(Table()->currentIndex, page);
    ASSERT_TRUE(h.Tap("Canvas/DressUp/Class1View/Table/Pages/Page" + std::to_string(page) + "/Row/Class_" + type));
    h.Seconds(0.4);
  }
  void Choose(const std::string& type, const std::string& item) {
    Category(type);
    ASSERT_TRUE(h.Tap("Canvas/DressUp/Class2View/Content/Item_" + type + "_" + item));
    h.Seconds(0.3);
  }
  bool Worn(const std::string& type, const std::string& item) { return At("Model/Group_" + type + "/" + item)->ActiveSelf(); }
  bool FinishShown() { return At("FinishBtn")->GetComponent<ViewItemDisplay>()->isShowing(); }
  float BubbleAlpha() { return h.FindAny("Canvas/xiangfakuang")->GetComponent<CanvasGroup>()->Alpha(); }
  void Shot(const std::string& name) {
    const std::string path = std::filesystem::temp_directory_path().string() + "/playbox-" + name + ".png";
    EXPECT_TRUE(h.SaveFrame(path)) << path;
  }
  static int Heard(const std::string& sound) { return Audio::Silent()->PlayCount(sound); }

  PlayHarness h;
  DressUpSystemCreate2* system = nullptr;
};

TEST_F(DressUpLevelTest, ThePrinceIsDressedTheHeadZoomsWithoutTheBubbleAndHisOutfitIsKept) {
  Load("LV4", 4);
  ASSERT_TRUE(LV4::instance);
  EXPECT_TRUE(At("Model/wangzilian")->ActiveSelf()) << "the level shows the prince's face";
  EXPECT_TRUE(At("Class1View")->GetComponent<ViewItemDisplay>()->isShowing());
  EXPECT_FALSE(FinishShown());
  EXPECT_TRUE(Worn("Coat", "coat1"));
  EXPECT_FALSE(Worn("Cape", "cape1")) << "the cape starts off";
  EXPECT_FALSE(At("qingchutubiao")) << "level 4 has no clear button";

  // A large garment changes with its sound; the others of its type come off.
  Choose("Coat", "coat2");
  EXPECT_TRUE(Worn("Coat", "coat2"));
  EXPECT_FALSE(Worn("Coat", "coat1"));
  EXPECT_EQ(Heard("换装小件"), 1);
  Choose("Cape", "cape1");
  EXPECT_TRUE(Worn("Cape", "cape1"));
  EXPECT_FALSE(FinishShown()) << "two types changed";
  // The crown (a small part) is on the second page; the head zooms and the bubble fades.
  Choose("Crown", "crown2");
  EXPECT_TRUE(Worn("Crown", "crown2"));
  EXPECT_EQ(Heard("瞳孔"), 1);
  h.Seconds(0.7);
  EXPECT_NEAR(At("Model")->GetTransform()->LocalScale().x, 1.5f, 0.01f);
  EXPECT_NEAR(BubbleAlpha(), 0, 0.01f);
  h.Seconds(0.6);
  EXPECT_TRUE(FinishShown()) << "the third type brings the finish button";
  Shot("lv4-zoomed");
  // The sword is not a head type: back to normal, the bubble back.
  Choose("Sword", "sword1");
  h.Seconds(0.7);
  EXPECT_NEAR(At("Model")->GetTransform()->LocalScale().x, 1.0f, 0.01f);
  EXPECT_NEAR(BubbleAlpha(), 1, 0.01f);
  // A tap beside the prince puts the lists away; the arrow brings them back.
  h.Tap(h.ScreenPointOf("Canvas/DressUp/HideAll") + Vec2{-200, 0});
  h.Seconds(0.8);
  EXPECT_FALSE(At("Class1View")->GetComponent<ViewItemDisplay>()->isShowing());
  EXPECT_TRUE(At("ShowClass")->GetComponent<ViewItemDisplay>()->isShowing());
  ASSERT_TRUE(h.Tap("Canvas/DressUp/ShowClass"));
  h.Seconds(0.8);
  EXPECT_TRUE(At("Class1View")->GetComponent<ViewItemDisplay>()->isShowing());
  EXPECT_FALSE(At("ShowClass")->GetComponent<ViewItemDisplay>()->isShowing());
  // Taking the cape off again.
  Choose("Cape", "Clear");
  EXPECT_FALSE(Worn("Cape", "cape1"));
  Shot("lv4-dressed");

  ASSERT_TRUE(h.Tap("Canvas/DressUp/FinishBtn"));
  EXPECT_EQ(KeyValueStore::GetString("DressUpData_LV4", ""),
            "{Pants|pants1}&{Shoes|boots1}&{Coat|coat2}&{Hair|hair1}&{Crown|crown2}&{Sword|sword1}&");
  ASSERT_TRUE(FramesUntil(h, [&] { return Scenes::ActiveSceneName() == "DiTu" && !Loading(); }, 8));

  // Back in level 4 the prince wears what he left in.
  ASSERT_TRUE(h.LoadScene("LV4"));
  h.Seconds(0.5);
  EXPECT_TRUE(Worn("Coat", "coat2"));
  EXPECT_FALSE(Worn("Coat", "coat1"));
  EXPECT_TRUE(Worn("Crown", "crown2"));
  EXPECT_FALSE(Worn("Cape", "cape1"));
  EXPECT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Dump();
}

// The finish of each dress-up level: the celebration, the sounds, the next level due, the map a second later.
TEST_F(DressUpLevelTest, TheFinishButtonCelebratesAndLeavesForTheMapWithTheNextLevelDue) {
  struct Case {
    const char* scene;
    int next;
  };
  for (const Case& c : {Case{"LV4", 5}, Case{"LV7", 8}}) {
    SCOPED_TRACE(c.scene);
    Load(c.scene, c.next - 1);
    const std::vector<std::string> types = {system->class1DataList[0]->typeName, system->class1DataList[1]->typeName,
                                            system->class1DataList[2]->typeName};
    for (const std::string& t : types) {
      Category(t);
      // The second item of the type: a change whatever it wears.
      std::string item;
      int seen = 0;
      for (auto& b : system->class2DataList)
        if (b->typeName == t && seen++ == 1) item = b->itemName;
      ASSERT_TRUE(h.Tap("Canvas/DressUp/Class2View/Content/Item_" + t + "_" + item));
      h.Seconds(0.3);
    }
    h.Seconds(0.6);
    ASSERT_TRUE(FinishShown());
    Audio::Silent()->ClearEvents();
    ASSERT_TRUE(h.Tap("Canvas/DressUp/FinishBtn"));
    EXPECT_TRUE(h.FindAny("Canvas/BigSuccess1(Clone)")) << "effect 0 of the story list";
    const std::vector<std::string> heard = Audio::Silent()->PlayedNames();
    // The dress-up's own finish sound, then the level's.
    const auto change = std::find(heard.begin(), heard.end(), "变身音效");
    ASSERT_NE(change, heard.end());
    EXPECT_NE(std::find(change, heard.end(), "ok"), heard.end());
    EXPECT_EQ(Globe::LV_Num(), c.next);
    EXPECT_FALSE(At("")->GetComponent<CanvasGroup>()->blocksRaycasts) << "the finished dress-up takes no more taps";
    h.Seconds(0.9);
    EXPECT_EQ(Scenes::ActiveSceneName(), c.scene);
    ASSERT_TRUE(FramesUntil(h, [&] { return Scenes::ActiveSceneName() == "DiTu" && !Loading(); }, 8));
    EXPECT_TRUE(h.FindAny("Canvas/Scroll View/Content/guanqia/" + std::to_string(c.next - 1))->ActiveSelf());
    EXPECT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Dump();
  }
}

TEST_F(DressUpLevelTest, ThePrincessesClearButtonPutsHerDefaultsBackAndEmptiesTheDecorationSlots) {
  Load("LV7", 7);
  ASSERT_TRUE(LV7::instance);
  EXPECT_TRUE(At("Model/gongzhulian")->ActiveSelf());
  ASSERT_GE(system->entityParentList.size(), 8u);
  Choose("Dress", "dress2");
  Choose("Hair", "hair3");
  Choose("Necklace", "necklace2");
  Choose("Earring", "earring1");
  Choose("Tiara", "tiara1");
  Choose("Wand", "wand2");
  Choose("Bag", "bag1");
  EXPECT_TRUE(Worn("Necklace", "necklace2"));
  EXPECT_TRUE(Worn("Bag", "bag1"));
  Shot("lv7-dressed");

  Audio::Silent()->ClearEvents();
  ASSERT_TRUE(h.Tap("Canvas/DressUp/qingchutubiao"));
  EXPECT_TRUE(Audio::Silent()->PlayedNames().empty()) << "the clear button is silent";
  // Every type back to its first item...
  EXPECT_TRUE(Worn("Dress", "dress1"));
  EXPECT_FALSE(Worn("Dress", "dress2"));
  EXPECT_TRUE(Worn("Hair", "hair1"));
  EXPECT_TRUE(Worn("Shoes", "shoes1"));
  EXPECT_FALSE(Worn("Tiara", "tiara1")) << "the tiara's first item is Clear";
  // ...and the first child of entity parents 3, 4, 6 and 7 off: the decorations are gone.
  for (int index : LV7::kDecorationParents) {
    Transform* parent = system->entityParentList[index].Get();
    EXPECT_FALSE(parent->GetChild(0)->GetObject()->ActiveSelf()) << parent->GetObject()->Name();
    for (int i = 0; i < parent->ChildCount(); ++i) EXPECT_FALSE(parent->GetChild(i)->GetObject()->ActiveSelf());
  }
  EXPECT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Dump();
}

// A clear button on a dress-up with fewer entity parents than the four slots: it logs the missing
// ones and empties the others.
TEST_F(DressUpLevelTest, AShortListOfEntityParentsIsLoggedAndSkipped) {
  Load("LV7", 7);
  Choose("Necklace", "necklace1");
  Choose("Earring", "earring2");
  system->entityParentList.resize(5);
  LV7::instance->Clear();
  EXPECT_FALSE(Worn("Necklace", "necklace1"));
  EXPECT_TRUE(h.Logs().Contains("LV7: no decoration slot under entity parent 6"));
  EXPECT_TRUE(h.Logs().Contains("LV7: no decoration slot under entity parent 7"));
  EXPECT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Dump();
}

// A level whose scene lost its dress-up and its way to the map: a line in the log for each, the clear
// button does nothing, and the finish button still celebrates with the next level due.
TEST_F(DressUpLevelTest, ALevelWithoutItsDressUpSaysSoAndStillFinishes) {
  const std::string buttons =
      R"({"id": 10, "name": "FinishBtn", "rect": {"position": [300, 0], "size": [120, 120]}, "components": [{"Image": {}}, {"Button": {}}]},
         {"id": 11, "name": "qingchutubiao", "rect": {"position": [-300, 0], "size": [120, 120]}, "components": [{"Image": {}}, {"Button": {}}]},
         {"id": 12, "name": "Face", "active": false, "rect": {}})";
  const std::string level =
      R"({"name": "LV7", "components": [{"LV7": {"FinishBtn": {"ref": 10}, "qingchutubiao": {"ref": 11}, "gongzhulian": {"ref": 12}}}]},
         {"name": "ParticleManager", "components": [{"ParticleManager": {"canvas": {"ref": 2}, "particlePathArray": ["Particle/BigSuccess1"]}}]})";
  Globe::LV_Num() = 7;
  ASSERT_TRUE(h.LoadSceneText("NoDressUp", CameraCanvasScene(buttons, level)));
  h.Frames(2);
  EXPECT_EQ(h.Logs().Count("LV7: no dress-up system on _GameObject"), 1);
  EXPECT_TRUE(h.Find("Canvas/Face")->ActiveSelf());
  ASSERT_TRUE(h.Tap("Canvas/qingchutubiao"));
  ASSERT_TRUE(h.Tap("Canvas/FinishBtn"));
  EXPECT_EQ(Globe::LV_Num(), 8);
  EXPECT_EQ(Heard("ok"), 1);
  EXPECT_TRUE(h.FindAny("Canvas/BigSuccess1(Clone)"));
  h.Seconds(1.2);
  EXPECT_EQ(h.Logs().Count("LV7: no SceneChangeCtrl to leave for the map"), 1);
  EXPECT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Dump();
}

}  // namespace

namespace {

// Zoomed on the prince's head for his crown, the child sees the whole outfit again when putting the
// lists away with a tap beside him, and when pressing the tick.
TEST_F(DressUpLevelTest, TheHeadsZoomGoesWhenTheListsArePutAwayOrTheTickIsPressed) {
  Load("LV4", 4);
  Transform* model = At("Model")->GetTransform();
  Choose("Coat", "coat2");
  Choose("Cape", "cape1");
  Choose("Crown", "crown2");
  h.Seconds(0.8);
  ASSERT_NEAR(model->LocalScale().x, 1.5f, 0.01f);
  h.Tap(h.ScreenPointOf("Canvas/DressUp/HideAll") + Vec2{-200, 0});
  h.Seconds(0.8);
  EXPECT_NEAR(model->LocalScale().x, 1.0f, 0.01f) << "the whole prince once the lists are away";
  EXPECT_NEAR(BubbleAlpha(), 1, 0.01f);
  ASSERT_TRUE(h.Tap("Canvas/DressUp/ShowClass"));
  h.Seconds(0.8);
  Choose("Hair", "hair3");
  h.Seconds(0.8);
  ASSERT_NEAR(model->LocalScale().x, 1.5f, 0.01f);
  ASSERT_TRUE(FinishShown());
  ASSERT_TRUE(h.Tap("Canvas/DressUp/FinishBtn"));
  h.Seconds(0.7);
  EXPECT_NEAR(model->LocalScale().x, 1.0f, 0.01f) << "the whole prince before the map";
  Shot("lv4-finished");
  EXPECT_TRUE(FramesUntil(h, [&] { return Scenes::ActiveSceneName() == "DiTu" && !Loading(); }, 8));
}

// On every screen shape, the narrow 4:3 ones most of all, the thought bubble stands clear of the
// model's hair with room between, and nothing but the model's own parts lies over the face: as the
// level opens, and with the head zoomed in for new hair while the item list stands beside it.
TEST_F(DressUpLevelTest, TheBubbleAndTheListsLeaveTheHeadClearOnEveryScreen) {
  struct Shape {
    int width, height;
  };
  const Shape shapes[] = {{1334, 750}, {2340, 1080}, {1024, 768}, {750, 1334}, {2960, 1440}};
  Screen::SetLandscapeOnly(true);
  auto faceCovered = [] {
    std::string out;
    for (const LayoutFinding& f : CheckLayout())
      if (f.kind == LayoutKind::kFaceCovered) out += FormatFinding(f) + "\n";
    return out;
  };
  for (const char* scene : {"LV4", "LV7"})
    for (Shape shape : shapes) {
      SCOPED_TRACE(std::string(scene) + " at " + std::to_string(shape.width) + "x" + std::to_string(shape.height));
      h.SetScreenSize(shape.width, shape.height);
      Load(scene, scene == std::string("LV4") ? 4 : 7);
      const Rect bubble = OnScreen(h.FindAny("Canvas/xiangfakuang"));
      const Rect hair = OnScreen(At("Model/Group_Hair/hair1"));
      EXPECT_GE(hair.x - (bubble.x + bubble.width), 10) << "the bubble's right side against the hair";
      EXPECT_GE(bubble.x, 0);
      EXPECT_EQ(faceCovered(), "");
      Choose("Hair", "hair2");
      // The zoom, and the star that flies from the head to the crown for the change.
      h.Seconds(2);
      ASSERT_NEAR(At("Model")->GetTransform()->LocalScale().x, 1.5f, 0.01f);
      ASSERT_TRUE(At("Class2View")->GetComponent<ViewItemDisplay>()->isShowing());
      EXPECT_EQ(faceCovered(), "") << "zoomed in";
      EXPECT_TRUE(OnTheScreen(OnScreen(At("Model/Head"))));
    }
}

}  // namespace
