/*
 * Checks what the game keeps between runs: numbers and names in the key-value store, layouts and
 * shown items as strings in that same store, and paintings as PNG files in the data folder. The
 * fixture loads the Garden scene into a fresh harness for each test. Most tests save through a
 * component, look at the raw stored text or file, then load it again, sometimes after damaging it.
 * The last test runs all the savers together across a scene reload and a restart. Planted objects
 * come back only when Load is called, while the shelf and the painting restore themselves as the
 * scene starts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/device/DataFiles.h"
#include "engine/host/Harness.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Assets.h"
#include "engine/store/AppFolders.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "src/core/DisplaySL.h"
#include "src/core/GameObjectInfoJson.h"
#include "src/core/GameObjectSL.h"
#include "src/core/GameObjectTools.h"
#include "src/core/PlayerSaveData.h"
#include "src/core/PlayerSaveDataEx.h"
#include "src/core/SaveData.h"
#include "src/core/Texture2DSL.h"
#include "tests/src/persistence/PersistenceAssets.h"

namespace {

// A painting with colours a 4-bit-per-channel texture could not keep.
std::shared_ptr<Texture> Painting(int w, int h) {
  // Red and green wrap at 256: red reaches 255 at x = 36 and is 6 at x = 37. Alpha falls by one
  // per row, and for the heights used here it stays above 0, so a copied pixel can never be
  // mistaken for a clear one.
  auto t = Texture::Create(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      t->SetPixel32(x, y, Color32{static_cast<uint8_t>(x * 7 + 3), static_cast<uint8_t>(y * 5 + 1),
                                  static_cast<uint8_t>(201 - x), static_cast<uint8_t>(255 - y)});
  t->Apply();
  return t;
}

void Show(SceneObject* o, const std::shared_ptr<Texture>& t) {
  o->GetComponent<engine::Image>()->SetSprite(Sprite::FromTexture(t));
}

// Returns null when the image has no sprite. The pointer is borrowed, so it must not be used once
// the sprite or its scene is gone.
const Texture* Shown(SceneObject* o) {
  const auto& s = o->GetComponent<engine::Image>()->GetSprite();
  return s ? s->GetTexture().get() : nullptr;
}

// GoogleTest builds a new fixture for each test, so every test has its own harness and object
// tree. A failed ASSERT in SetUp skips the test body, which relies on the scene being loaded.
class PersistenceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h = std::make_unique<Harness>(PersistenceAssets());
    ASSERT_TRUE(h->LoadScene("Garden"));
    h->Frame();
  }
  // Looks the saver up on every call, so it still finds the right one after a reload has replaced
  // the scene's objects. Garden does the same.
  GameObjectSL* Saver(const char* name = "GardenSaver") { return h->Find(name)->GetComponent<GameObjectSL>(); }
  Transform* Garden() { return h->Find("Garden")->GetTransform(); }
  // Creates the object under Garden first and sets its transform afterwards, so the values are
  // local to Garden, just as the saver records them.
  SceneObject* Plant(const char* path, Vec3 pos, Vec3 angles, Vec3 scale) {
    SceneObject* o = GameObjectTools::CreateEntity(path, Garden());
    o->GetTransform()->SetLocalScale(scale);
    o->GetTransform()->SetLocalPosition(pos);
    o->GetTransform()->SetLocalEulerAngles(angles);
    return o;
  }
  std::unique_ptr<Harness> h;
};

}  // namespace

TEST(PlayerSaveDataKeys, ReadRulesOfTheStoredKeys) {
  Harness h;
  // Fresh install.
  EXPECT_EQ(PlayerSaveData::GetPassedLevel(), 0);
  EXPECT_EQ(PlayerSaveData::GetLastLevel(), 0);
  EXPECT_FALSE(PlayerSaveDataEx::PetHasKey());
  EXPECT_EQ(PlayerSaveDataEx::GetGameName(), "ZhanDouJi");
  // An empty store already reads as 0, so writing 0 is no progress and leaves no key behind.
  PlayerSaveData::SetPassedLevel(0);  // not greater than 0
  EXPECT_FALSE(KeyValueStore::HasKey("PassedLevel"));
  PlayerSaveData::SetPassedLevel(3);
  // A lower level never replaces a higher one, so 3 stays.
  PlayerSaveData::SetPassedLevel(2);
  EXPECT_EQ(PlayerSaveData::GetPassedLevel(), 3);
  PlayerSaveData::ClearPassedLevel();
  EXPECT_EQ(PlayerSaveData::GetPassedLevel(), -1);
  // After the clear the level reads -1, so 0 now counts as greater and is stored, unlike on a
  // fresh install.
  PlayerSaveData::SetPassedLevel(0);
  EXPECT_EQ(PlayerSaveData::GetPassedLevel(), 0);
  KeyValueStore::SetInt("PassedLevel", -7);
  // Numbers below -1 are read as -1.
  EXPECT_EQ(PlayerSaveData::GetPassedLevel(), -1);

  struct IntKey {
    const char* key;
    int (*get)();
  };
  // The three getters share one rule: a negative stored number reads as 0 and others come back
  // unchanged. The loop leaves 4 in every key, which the checks after it depend on.
  for (IntKey k : {IntKey{"PetIndexKey", PlayerSaveDataEx::GetPetIndex}, IntKey{"GameIndexKey", PlayerSaveDataEx::GetGameIndex},
                   IntKey{"Coin", PlayerSaveDataEx::GetCoin}}) {
    KeyValueStore::SetInt(k.key, -3);
    EXPECT_EQ(k.get(), 0) << k.key;
    KeyValueStore::SetInt(k.key, 4);
    EXPECT_EQ(k.get(), 4) << k.key;
  }
  EXPECT_TRUE(PlayerSaveDataEx::PetHasKey());
  // Without an argument the stored pet index decides. It is 4 here, and only index 1 is a dog.
  EXPECT_FALSE(PlayerSaveDataEx::IsDog());
  EXPECT_TRUE(PlayerSaveDataEx::IsDog(1));
  EXPECT_FALSE(PlayerSaveDataEx::IsDog(2));

  // Three names are known and the comparison minds case, so both "Map" and "keji" fall back to the
  // default name.
  for (auto [stored, reads] : std::vector<std::pair<const char*, const char*>>{
           {"KeJi", "KeJi"}, {"ZhiShengJi", "ZhiShengJi"}, {"ZhanDouJi", "ZhanDouJi"}, {"Map", "ZhanDouJi"}, {"keji", "ZhanDouJi"}}) {
    PlayerSaveDataEx::SetGameName(stored);
    EXPECT_EQ(PlayerSaveDataEx::GetGameName(), reads) << stored;
  }

  // The loop above left 4 coins, and CoinInit grants its 500 only when the key is missing. The
  // second CoinInit therefore keeps the 20.
  KeyValueStore::DeleteKey("Coin");
  PlayerSaveDataEx::CoinInit();
  EXPECT_EQ(PlayerSaveDataEx::GetCoin(), 500);
  PlayerSaveDataEx::SetCoin(20);
  PlayerSaveDataEx::CoinInit();
  EXPECT_EQ(PlayerSaveDataEx::GetCoin(), 20);

  EXPECT_FALSE(PlayerSaveData::GetBool("Music"));
  PlayerSaveData::SetBool("Music", true);
  EXPECT_TRUE(PlayerSaveData::GetBool("Music"));
  // Booleans are stored as the integers 1 and 0, and a missing key reads as false.
  EXPECT_EQ(KeyValueStore::GetInt("Music"), 1);
  PlayerSaveData::SetBool("Music", false);
  EXPECT_EQ(KeyValueStore::GetInt("Music"), 0);
}

TEST(SaveDataCounts, NewLevelsAndRandomPick) {
  Harness h;
  SaveData d;
  // Levels run from 1 to 7. A number outside that range has a count of 0, so it also passes as
  // new.
  EXPECT_EQ(d.GetCount(0), 0);
  EXPECT_EQ(d.GetCount(8), 0);
  EXPECT_TRUE(d.IsNewLevel(8));
  d.lv1Count = 2;
  d.lv2Count = 1;
  d.lv4Count = 1;
  d.lv5Count = 3;
  d.lv6Count = 1;
  d.lv7Count = 1;
  EXPECT_FALSE(d.AllLevelIsFinish());
  // Level 3 is the only one with a count of 0, so each draw has a single candidate. The repeats
  // would expose a pick that sometimes lands on a finished level.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(d.GetRandomNewLevel(), 3);
  d.lv3Count = 1;
  EXPECT_TRUE(d.AllLevelIsFinish());
  // 0 is no level, and it is the answer when nothing new is left.
  EXPECT_EQ(d.GetRandomNewLevel(), 0);
}

TEST_F(PersistenceTest, GameObjectSLWritesOneOrderedRecordPerChild) {
  Plant("Plants/Flower", {10, 20, 0}, {0, 0, 30}, {2, 2, 1});
  Plant("Plants/Tree", {-5.5f, 0.25f, 0}, {0, 0, 0}, {1, 1, 1});
  Saver()->Save();
  std::string text = KeyValueStore::GetString("GardenPlants");
  // The separator follows every record, the last one too, so the text has the form
  // record|$|record|$|. Split drops the empty piece at its end, which leaves two.
  ASSERT_TRUE(EndsWith(text, "}|$|"));
  std::vector<std::string> records = Split(text, "|$|", false);
  ASSERT_EQ(records.size(), 2u);
  struct Want {
    const char* name;
    Vec3 pos, angle, scale;
  };
  const Want want[2] = {{"Flower", {10, 20, 0}, {0, 0, 30}, {2, 2, 1}}, {"Tree", {-5.5f, 0.25f, 0}, {0, 0, 0}, {1, 1, 1}}};
  for (int i = 0; i < 2; ++i) {
    // ordered_json keeps the keys in the order of the text, whereas plain json would sort them and
    // hide a wrong order. The last argument turns exceptions off: broken text gives a value that
    // is not an object and fails the next check.
    auto j = nlohmann::ordered_json::parse(records[static_cast<size_t>(i)], nullptr, false);
    ASSERT_TRUE(j.is_object()) << records[static_cast<size_t>(i)];
    std::vector<std::string> keys;
    for (auto& [k, v] : j.items()) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"name", "localPos", "localAngle", "localScale"}));
    EXPECT_EQ(j["name"], want[i].name);
    // Compares with a small tolerance, since angles and decimals may lose a little on the way
    // through floats and text.
    auto near = [](const nlohmann::ordered_json& v, Vec3 e) {
      return std::abs(v["x"].get<float>() - e.x) < 1e-4f && std::abs(v["y"].get<float>() - e.y) < 1e-4f &&
             std::abs(v["z"].get<float>() - e.z) < 1e-4f;
    };
    EXPECT_TRUE(near(j["localPos"], want[i].pos)) << records[static_cast<size_t>(i)];
    EXPECT_TRUE(near(j["localAngle"], want[i].angle)) << records[static_cast<size_t>(i)];
    EXPECT_TRUE(near(j["localScale"], want[i].scale)) << records[static_cast<size_t>(i)];
  }

  // No children: the empty string.
  for (int i = Garden()->ChildCount() - 1; i >= 0; --i) DestroyNow(Garden()->GetChild(i)->GetObject());
  Saver()->Save();
  // The default "x" tells a stored empty string from a missing key.
  EXPECT_EQ(KeyValueStore::GetString("GardenPlants", "x"), "");
}

TEST_F(PersistenceTest, GameObjectInfoJsonReadsAnyNumberAndKeepsDefaults) {
  auto r = GameObjectInfoJson::FromJson(R"({"localPos":{"x":1e1,"y":-2},"name":"Tree"})");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->name, "Tree");
  // 1e1 reads as 10 and the missing z as 0. The absent angle and scale below take 0 and 1, so a
  // short record still gives an object of visible size.
  EXPECT_EQ(r->localPos, Vec3(10, -2, 0));
  EXPECT_EQ(r->localAngle, Vec3(0, 0, 0));
  EXPECT_EQ(r->localScale, Vec3(1, 1, 1));
  // One wrong type anywhere rejects the whole record, even the text "1" where a number belongs;
  // defaults fill in only what is absent.
  for (const char* bad : {"", "{", "[1,2]", "42", R"({"name":3})", R"({"localPos":"here"})", R"({"localScale":{"x":"1"}})"})
    EXPECT_FALSE(GameObjectInfoJson::FromJson(bad)) << bad;
}

TEST_F(PersistenceTest, GameObjectSLSkipsMissingTemplatesAndBrokenRecords) {
  Plant("Plants/Flower", {1, 2, 0}, {0, 0, 90}, {1, 1, 1});
  Plant("Plants/Tree", {3, 4, 0}, {0, 0, 0}, {1.5f, 1.5f, 1});
  Saver()->Save();
  std::string good = KeyValueStore::GetString("GardenPlants");
  // Runs from the last child to the first, because DestroyNow removes a child at once and would
  // shift the ones after it.
  for (int i = Garden()->ChildCount() - 1; i >= 0; --i) DestroyNow(Garden()->GetChild(i)->GetObject());

  // The flower-only saver has no Tree template.
  Saver("FlowerOnlySaver")->Load();
  ASSERT_EQ(Garden()->ChildCount(), 1);
  EXPECT_EQ(Garden()->GetChild(0)->GetObject()->Name(), "Flower");
  // The log line says that the prefab was not found; the Tree record is passed over and the Flower
  // is still made.
  EXPECT_EQ(h->Logs().Count("找不到预制件:Tree"), 1);
  DestroyNow(Garden()->GetChild(0)->GetObject());

  // A damaged record between two good ones: the others are still made.
  size_t cut = good.find("|$|") + 3;
  // cut lies just past the first separator. The text becomes Flower, an object broken off after
  // "x":, an array, an empty piece and Tree. The broken object and the array are reported, the
  // empty piece is skipped in silence, which makes the two errors expected below.
  KeyValueStore::SetString("GardenPlants", good.substr(0, cut) + R"({"name":"Flower","localPos":{"x":)" + "|$|" +
                                               R"(["not", "a", "record"]|$||$|)" + good.substr(cut));
  // Drops the earlier lines so that the counts cover this load only.
  h->Logs().Clear();
  Saver()->Load();
  ASSERT_EQ(Garden()->ChildCount(), 2);
  EXPECT_EQ(Garden()->GetChild(0)->GetObject()->Name(), "Flower");
  EXPECT_EQ(Garden()->GetChild(1)->GetObject()->Name(), "Tree");
  EXPECT_EQ(Garden()->GetChild(1)->LocalScale(), Vec3(1.5f, 1.5f, 1));
  EXPECT_EQ(h->Logs().ErrorCount(), 2) << h->Logs().Dump();
  EXPECT_EQ(h->Logs().Count("GameObjectSL: unreadable record skipped"), 2);

  // Loading adds to what is there.
  Saver()->Load();
  // The two plants already there stay and two more are added, so a caller that wants a clean
  // layout has to empty the garden first.
  EXPECT_EQ(Garden()->ChildCount(), 4);
}

TEST_F(PersistenceTest, DisplaySLSavesShownItemsAndRestoresThem) {
  auto* display = h->Find("ShelfSaver")->GetComponent<DisplaySL>();
  SceneObject* a = h->Find("Canvas/Shelf/a");
  SceneObject* b = h->Find("Canvas/Shelf/b");
  SceneObject* c = h->Find("Canvas/Shelf/c");
  // Nothing stored: the scene's state stays.
  b->SetActive(false);
  // With no stored text Load must not hide everything; b stays off only because it was switched
  // off here.
  display->Load();
  EXPECT_TRUE(a->ActiveSelf());
  EXPECT_FALSE(b->ActiveSelf());
  EXPECT_TRUE(c->ActiveSelf());

  // c stays active, but at half alpha it no longer counts as shown. b is inactive, so only a is
  // written, followed by its separator.
  c->GetComponent<CanvasGroup>()->SetAlpha(0.5f);
  display->Save();
  EXPECT_EQ(KeyValueStore::GetString("Garden_Shelf"), "a|");
  // Makes b and c visible again, so that Load has to hide both; a Load that did nothing would fail
  // here.
  c->GetComponent<CanvasGroup>()->SetAlpha(0.9f);
  b->SetActive(true);
  display->Load();
  EXPECT_TRUE(a->ActiveSelf());
  EXPECT_FALSE(b->ActiveSelf());
  EXPECT_FALSE(c->ActiveSelf());

  // Init gathers the parents' children in order.
  display->displayItems.clear();
  // The list was just emptied, so these three entries come from Init alone.
  display->Init();
  ASSERT_EQ(display->displayItems.size(), 3u);
  EXPECT_EQ(display->displayItems[2]->GetObject(), c);
}

TEST_F(PersistenceTest, Texture2DSLSavesAtTheImageChangeSizeAndClipsLargerSources) {
  // The reveal image paints 40 x 30 (its image-change size); its source is bigger on one side and
  // smaller on the other.
  SceneObject* reveal = h->Find("Canvas/Reveal");
  // 50 x 20 against a target of 40 x 30: ten columns are cut off and ten rows stay empty.
  auto source = Painting(50, 20);
  Show(reveal, source);
  auto* sl = reveal->GetComponent<Texture2DSL>();
  sl->SaveTexture();
  EXPECT_EQ(sl->width, 40);
  EXPECT_EQ(sl->height, 30);
  EXPECT_TRUE(h->Logs().Contains(AppFolders::PersistentData() + "/Reveal"));
  Texture saved(1, 1);
  std::string error;
  ASSERT_TRUE(LoadImageFile(h->DataDir() + "/Reveal.png", saved, error)) << error;
  ASSERT_EQ(saved.Width(), 40);
  ASSERT_EQ(saved.Height(), 30);
  // Column 39 and row 19 mark the last pixel that source and target share. Row 25 lies past the 20
  // source rows and is clear.
  EXPECT_EQ(saved.GetPixel32(39, 19), source->GetPixel32(39, 19));
  EXPECT_EQ(saved.GetPixel32(0, 0), source->GetPixel32(0, 0));
  EXPECT_EQ(saved.GetPixel32(10, 25), (Color32{0, 0, 0, 0}));  // above the source

  // A source narrower than the target: each row copies only the source's columns, the rest stays clear.
  auto narrow = Painting(30, 40);
  Show(reveal, narrow);
  sl->SaveTexture();
  ASSERT_TRUE(LoadImageFile(h->DataDir() + "/Reveal.png", saved, error)) << error;
  ASSERT_EQ(saved.Width(), 40);
  ASSERT_EQ(saved.Height(), 30);
  // Column 29 is the last one copied and 30 the first clear one. Later rows are checked too,
  // because a copy with the wrong row length would look right in row 0 and drift after it.
  for (int y : {0, 5, 29}) {
    EXPECT_EQ(saved.GetPixel32(29, y), narrow->GetPixel32(29, y)) << y;
    EXPECT_EQ(saved.GetPixel32(30, y), (Color32{0, 0, 0, 0})) << y;  // right of the source
    EXPECT_EQ(saved.GetPixel32(39, y), (Color32{0, 0, 0, 0})) << y;
  }

  // A painting with no size of its own takes the texture's; the kept size clips later saves.
  SceneObject* painting = h->Find("Canvas/Painting");
  Show(painting, Painting(64, 32));
  auto* psl = painting->GetComponent<Texture2DSL>();
  psl->SaveTexture();
  // The first save fills in the empty size from the 64 x 32 texture. The 200 x 100 painting is
  // then cut to that size and does not replace it.
  EXPECT_EQ(psl->width, 64);
  Show(painting, Painting(200, 100));
  psl->SaveTexture();
  ASSERT_TRUE(LoadImageFile(h->DataDir() + "/Painting.png", saved, error)) << error;
  EXPECT_EQ(saved.Width(), 64);
  EXPECT_EQ(saved.Height(), 32);
  // Written whole through a temporary file that does not stay.
  for (const std::string& f : DataFiles::ListFiles(h->DataDir()))
    EXPECT_TRUE(EndsWith(f, ".png") || EndsWith(f, "store.json")) << f;
}

TEST_F(PersistenceTest, Texture2DSLLeavesTheImageWhenTheFileIsMissingOrBroken) {
  SceneObject* painting = h->Find("Canvas/Painting");
  const Texture* scenes = Shown(painting);
  ASSERT_TRUE(scenes);
  EXPECT_FALSE(h->Logs().Contains("++"));  // no file: nothing happened on start

  Show(painting, Painting(64, 32));
  painting->GetComponent<Texture2DSL>()->SaveTexture();
  // The dereference relies on the file existing, which the save just before sees to.
  std::string png = *DataFiles::ReadAll(h->DataDir() + "/Painting.png");
  // Half of the bytes leaves a file that is there but cannot be decoded, a different case from the
  // missing file above.
  ASSERT_TRUE(DataFiles::WriteAll(h->DataDir() + "/Painting.png", png.substr(0, png.size() / 2)));
  // Reloading is what makes the component read its file again; the frame lets it start.
  ASSERT_TRUE(h->LoadScene("Garden"));
  h->Frame();
  // The reload replaced the scene's objects, so the old pointer must not be used.
  painting = h->Find("Canvas/Painting");
  EXPECT_TRUE(h->Logs().ContainsError("Painting.png does not decode"));
  EXPECT_FALSE(h->Logs().Contains("++"));
  ASSERT_TRUE(Shown(painting));
  // A width of 100 tells the scene's own picture from the saved one, which is 64 wide.
  EXPECT_EQ(Shown(painting)->Width(), 100);  // the scene's placeholder
}

// Progress, the pet, coins, a layout, a display and a painting, found again after a scene reload
// and after a restart over the same data folder.
TEST_F(PersistenceTest, EverythingComesBackAfterReloadAndRestart) {
  PlayerSaveData::SetLastLevel(2);
  PlayerSaveData::SetPassedLevel(3);
  PlayerSaveDataEx::SetPetIndex(1);
  PlayerSaveDataEx::SetGameName("KeJi");
  PlayerSaveDataEx::SetGameIndex(2);
  PlayerSaveDataEx::CoinInit();
  // A fresh store gets 500 coins, so 420 are left.
  PlayerSaveDataEx::SetCoin(PlayerSaveDataEx::GetCoin() - 80);

  Plant("Plants/Flower", {100, -40, 0}, {0, 0, 45}, {0.5f, 0.5f, 1});
  Plant("Plants/Tree", {-120, 10, 0}, {0, 0, -20}, {1.25f, 1.25f, 1});
  CallByName(h->Find("GardenSaver"), "Save");

  // Only b is off, so a and c are the items stored as shown.
  h->Find("Canvas/Shelf/b")->SetActive(false);
  CallByName(h->Find("ShelfSaver"), "Save");

  auto painted = Painting(64, 32);
  Show(h->Find("Canvas/Painting"), painted);
  // The copy in painted stays alive through reload and restart, so the restored pixels can be
  // compared with it.
  CallByName(h->Find("Canvas/Painting"), "SaveTexture");
  h->Frame();

  // Runs once per freshly loaded scene. An ASSERT that fails inside it leaves only the lambda, and
  // the trace names the pass that failed.
  auto check = [&](const char* when) {
    SCOPED_TRACE(when);
    EXPECT_EQ(PlayerSaveData::GetLastLevel(), 2);
    EXPECT_EQ(PlayerSaveData::GetPassedLevel(), 3);
    EXPECT_EQ(PlayerSaveDataEx::GetPetIndex(), 1);
    EXPECT_TRUE(PlayerSaveDataEx::IsDog());
    EXPECT_EQ(PlayerSaveDataEx::GetGameName(), "KeJi");
    EXPECT_EQ(PlayerSaveDataEx::GetGameIndex(), 2);
    EXPECT_EQ(PlayerSaveDataEx::GetCoin(), 420);

    // Must be empty before Load, which adds to what is there; that also shows that plants do not
    // come back by themselves.
    EXPECT_EQ(Garden()->ChildCount(), 0);
    CallByName(h->Find("GardenSaver"), "Load");
    ASSERT_EQ(Garden()->ChildCount(), 2);
    Transform* flower = Garden()->GetChild(0);
    Transform* tree = Garden()->GetChild(1);
    EXPECT_EQ(flower->GetObject()->Name(), "Flower");
    EXPECT_EQ(flower->LocalPosition(), Vec3(100, -40, 0));
    EXPECT_NEAR(flower->LocalEulerAngles().z, 45, 1e-3);
    EXPECT_EQ(flower->LocalScale(), Vec3(0.5f, 0.5f, 1));
    EXPECT_EQ(tree->GetObject()->Name(), "Tree");
    EXPECT_EQ(tree->LocalPosition(), Vec3(-120, 10, 0));
    // The tree was planted at -20 degrees, and angles read back between 0 and 360, so it shows as
    // 340.
    EXPECT_NEAR(tree->LocalEulerAngles().z, 340, 1e-3);
    EXPECT_EQ(tree->LocalScale(), Vec3(1.25f, 1.25f, 1));

    // No Load is called for the shelf or the painting: both were restored while the scene started.
    // b needs FindAny because Find passes over inactive objects.
    EXPECT_TRUE(h->Find("Canvas/Shelf/a")->ActiveSelf());
    EXPECT_FALSE(h->FindAny("Canvas/Shelf/b")->ActiveSelf());
    EXPECT_TRUE(h->Find("Canvas/Shelf/c")->ActiveSelf());

    const Texture* shown = Shown(h->Find("Canvas/Painting"));
    ASSERT_TRUE(shown);
    ASSERT_EQ(shown->Width(), 64);
    EXPECT_EQ(shown->Pixels(), painted->Pixels());  // 8 bits a channel, nothing lost
    EXPECT_EQ(h->Find("Canvas/Painting")->GetComponent<engine::Image>()->GetSprite()->Pivot(), Vec2(0, 0));
  };

  ASSERT_TRUE(h->LoadScene("Garden"));
  h->Frame();
  check("scene reload");

  // Restart keeps the data folder, so everything checked next has to come from the store and the
  // files. The scene must be loaded again first.
  h->Restart();
  ASSERT_TRUE(h->LoadScene("Garden"));
  h->Frame();
  check("restart");
  EXPECT_EQ(h->Logs().ErrorCount(), 0) << h->Logs().Dump();
}
