// Names too long for the file system, from a stored record or a scene file: each costs the one item
// that carries it, with one log line, and the scene plays on.
#include <gtest/gtest.h>

#include <string>

#include "engine/host/desktop/PlayHarness.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Scenes.h"
#include "engine/store/KeyValueStore.h"
#include "src/core/Globe.h"
#include "src/scenes/story/OperatingArmCtrl.h"
#include "src/scenes/story/PuzzleCtrl.h"
#include "src/scenes/story/PuzzleItem.h"
#include "tests/play/PlaySupport.h"

namespace {

using namespace play;

// Longer than any file name may be.
const std::string kLong(300, 'q');

std::string Piece(const std::string& key, float x) {
  return R"({"key":")" + key + R"(","position":{"x":)" + std::to_string(x) +
         R"(,"y":-3.0,"z":0.0},"angle":{"x":0.0,"y":0.0,"z":0.0},"scale":{"x":1.0,"y":1.0,"z":1.0}})";
}

TEST(LongNames, LevelThreeWithALongNamedPieceInItsStoreStartsAndPlays) {
  PlayHarness h;
  ASSERT_TRUE(Scenes::LoadBuildList());
  KeyValueStore::SetString("Puzzle", Piece("qiang", -40) + "|" + Piece(kLong, 0) + "|" + Piece("men", 120) + "|");
  Globe::LV_Num() = 3;
  // A look at the long name throws nothing at the game: the piece is skipped with one line.
  bool loaded = false;
  EXPECT_NO_THROW(loaded = h.LoadScene("LV3"));
  ASSERT_TRUE(loaded) << h.Logs().Dump();
  EXPECT_NO_THROW(h.Frame());
  PuzzleCtrl* ctrl = PuzzleCtrl::Instance.Get();
  ASSERT_TRUE(ctrl);
  auto pieces = [&] {
    std::string keys;
    Transform* area = ctrl->factoryArea.Get();
    for (int i = 0; i < area->ChildCount(); ++i)
      if (auto* p = area->GetChild(i)->GetObject()->GetComponent<PuzzleItem>(); p && !p->IsRemoved()) keys += p->key + " ";
    return keys;
  };
  EXPECT_EQ(pieces(), "qiang men ") << "the pieces around the long one stand";
  EXPECT_EQ(h.Logs().ErrorCount(), 1) << h.Logs().Dump();
  EXPECT_EQ(h.Logs().Count(kLong), 1);

  // A finger pulls a roof out of the palette onto the ground and puts it down.
  const std::string cell = "Canvas/classBtn/Scroll View/Viewport/Content/wuding";
  ASSERT_TRUE(h.Press(cell));
  h.DragTo(h.ScreenPointOf(cell) + Vec2{-60, 0}, 3);
  ASSERT_TRUE(ctrl->operatingArmCtrl->isActive);
  h.DragTo(Vec2{400, 150}, 8);
  h.Release();
  h.Seconds(0.3);
  h.Tap(Vec2{250, 620});
  h.Seconds(0.4);
  EXPECT_EQ(pieces(), "qiang men wuding ");
  ctrl->Save();
  const std::string saved = KeyValueStore::GetString("Puzzle");
  EXPECT_EQ(saved.find(kLong), std::string::npos) << "the long one is not saved again";
  EXPECT_EQ(saved.rfind(R"({"key":"qiang")", 0), 0u) << saved;
}

// A sprite whose name is too long for a file draws as a placeholder, with one error line (a picture
// that does not ship is an error); the rest of the scene loads and runs.
TEST(LongNames, AScenesSpriteWithALongNameLoadsWithOneLine) {
  for (const char* scene : {"Map", "LV3", "换装"}) {
    SCOPED_TRACE(scene);
    PlayHarness h;
    ASSERT_TRUE(Scenes::LoadBuildList());
    std::string text = AssetsScene(scene);
    const std::string field = "\"sprite\": \"";
    const size_t at = text.find(field);
    ASSERT_NE(at, std::string::npos);
    const size_t from = at + field.size();
    text.replace(from, text.find('"', from) - from, "Art/" + kLong);
    Globe::LV_Num() = 3;
    ASSERT_TRUE(h.LoadSceneText(scene, text)) << h.Logs().Dump();
    h.Seconds(1);
    EXPECT_EQ(Scenes::ActiveSceneName(), scene);
    EXPECT_EQ(h.Logs().Count(kLong), 1) << h.Logs().Dump();
    EXPECT_TRUE(h.Logs().Contains("File name too long")) << h.Logs().Dump();
    EXPECT_EQ(h.Logs().ErrorCount(), 1) << h.Logs().Dump();
  }
}

// A template asked for by a name too long for a file: there is none, nothing is thrown at the
// game, and loading it costs one line.
TEST(LongNames, ATemplateWithALongNameIsNotThere) {
  PlayHarness h;
  ASSERT_TRUE(Assets::HasTemplate("ArrowOrbitBtn"));
  bool there = true;
  EXPECT_NO_THROW(there = Assets::HasTemplate("Art/" + kLong));
  EXPECT_FALSE(there);
  EXPECT_EQ(h.Logs().Count(kLong), 0) << "a look says nothing";
  SceneObject* loaded = Assets::LoadTemplate("ArrowOrbitBtn");
  EXPECT_NO_THROW(loaded = Assets::LoadTemplate("Art/" + kLong));
  EXPECT_EQ(loaded, nullptr);
  EXPECT_EQ(h.Logs().Count(kLong), 1) << h.Logs().Dump();
  EXPECT_TRUE(h.Logs().Contains("File name too long")) << h.Logs().Dump();
  EXPECT_EQ(h.Logs().ErrorCount(), 1) << h.Logs().Dump();
}

}  // namespace
