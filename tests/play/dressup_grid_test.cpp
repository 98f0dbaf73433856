#include <gtest/gtest.h>

#include <filesystem>

#include "engine/host/desktop/PlayDriver.h"
#include "src/core/DataInt.h"
#include "src/core/presentation/display/ViewDisplay.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/dressup/BasicGridAdapter.h"
#include "src/dressup/DressClass2Manager.h"
#include "src/dressup/ImageChange.h"
#include "src/dressup/List1GridAdapter.h"
#include "tests/play/DressUpPlay.h"

using namespace play;

namespace {

// The "DressUpGrid" scene from the build list; categories in grid order: Coat, Pants, Hair, Earring, Pupil.
struct GridPlay {
  PlayHarness h;
  List1GridAdapter* categories = nullptr;
  BasicGridAdapter* items = nullptr;
  DressClass2Manager* itemManager = nullptr;
  GridPlay() {
    EXPECT_TRUE(Scenes::LoadBuildList());
    EXPECT_TRUE(h.LoadSceneText("DressUpGrid", AssetsScene("DressUpGrid")));
    categories = h.Find("Canvas/Class1Grid")->GetComponent<List1GridAdapter>();
    items = h.Find("Canvas/Class2Grid")->GetComponent<BasicGridAdapter>();
    itemManager = h.Find("Canvas/Class2Grid")->GetComponent<DressClass2Manager>();
  }
  void TapCell(GridAdapterBase* grid, int item) {
    SCOPED_TRACE(item);
    grid->ScrollTo(item);
    h.Frame();
    CellViewsHolder* cell = grid->GetCellViewsHolderIfVisible(item);
    ASSERT_NE(cell, nullptr);
    Vec2 p;
    ASSERT_TRUE(PlayDriver::ScreenPointOf(cell->root->GetObject(), p));
    h.Tap(p);
    h.Seconds(0.2);
  }
  // The items a slot shows.
  std::string Worn(const std::string& slot) {
    std::string out;
    Transform* s = h.FindAny("Canvas/Doll/" + slot)->GetTransform();
    for (int i = 0; i < s->ChildCount(); ++i)
      if (s->GetChild(i)->GetObject()->ActiveSelf())
        out += (out.empty() ? "" : ",") + std::to_string(s->GetChild(i)->GetObject()->GetComponent<DataInt>()->TypeId);
    return out;
  }
  float DollScale() { return h.Find("Canvas/Doll")->GetTransform()->LocalScale().x; }
};

}  // namespace

TEST(DressUpGridPlayTest, PlayPicksTheFirstCategoryWhenTheChildHasNot) {
  GridPlay g;
  EXPECT_EQ(g.Worn("Entity1_衣服"), "0");  // item 0 of every kind, as the data tool left the doll
  EXPECT_EQ(g.Worn("Entity1_美瞳"), "0");
  g.h.Seconds(0.5 + 1 + 2 - 0.05);
  EXPECT_EQ(g.itemManager->dressType, DressType::Error);
  EXPECT_FALSE(g.h.Find("Canvas/Class2Grid")->GetComponent<ViewItemDisplay>()->isShowing());
  g.h.Seconds(0.2);
  EXPECT_EQ(g.itemManager->dressType, DressType::Coat);
  EXPECT_EQ(g.items->Data.Count(), 3);
  EXPECT_TRUE(g.h.Find("Canvas/Class2Grid")->GetComponent<ViewItemDisplay>()->isShowing());
  EXPECT_TRUE(g.h.Find("Canvas/Next")->GetComponent<ViewItemDisplay>()->isShowing());
  g.h.Seconds(1);
  g.h.SaveFrame(std::filesystem::temp_directory_path().string() + "/playbox-dressupgrid.png");
  EXPECT_EQ(g.h.Logs().ErrorCount(), 0);
}

// Every top with every pair of trousers, as drawn: the top's hem covers the trousers' dark waistband
// (nothing of it shows on the body), the legs show below the hem in the trousers' colour, and the head
// sits on the body with no background showing between them, beside the neck as under it.
TEST(DressUpGridPlayTest, TheTopCoversTheTrousersWaistAndTheHeadSitsOnTheBody) {
  GridPlay g;
  g.h.Seconds(1);
  const Color waistband(0.22f, 0.16f, 0.14f, 1);
  const Color trousers[] = {{0.3f, 0.4f, 0.7f, 1}, {0.85f, 0.6f, 0.3f, 1}};
  for (int top = 0; top < 3; ++top)
    for (int pair = 0; pair < 2; ++pair) {
      SCOPED_TRACE("top " + std::to_string(top) + ", trousers " + std::to_string(pair));
      g.TapCell(g.categories, 0);
      g.TapCell(g.items, top);
      g.TapCell(g.categories, 1);
      g.TapCell(g.items, pair);
      g.h.Seconds(1);
      ASSERT_FLOAT_EQ(g.DollScale(), 1);
      ASSERT_EQ(g.Worn("Entity1_衣服"), std::to_string(top));
      ASSERT_EQ(g.Worn("Entity1_裤子"), std::to_string(pair));
      Texture frame(1, 1);
      ASSERT_TRUE(g.h.ReadFrame(frame));
      const Rect body = OnScreen(g.h.Find("Canvas/Doll/Body"));
      const Rect head = OnScreen(g.h.Find("Canvas/Doll/Head"));
      const Rect legs = OnScreen(g.h.Find("Canvas/Doll/Entity1_裤子"));
      const float unit = body.width / 220;  // screen pixels per doll unit
      // Beside the body, as drawn (the background is a button, tinted while the finger was on it).
      const Color background = PixelOf(frame, {body.x - 20 * unit, body.y + body.height / 2});
      int dark = 0;
      for (float y = body.y; y < head.y; y += 1)
        for (float x = body.x; x < body.x + body.width; x += 1)
          dark += NearColour(PixelOf(frame, {x, y}), waistband, 0.08f);
      EXPECT_EQ(dark, 0) << "pixels of the waistband on the body";
      for (float side : {-0.25f, 0.25f})
        EXPECT_TRUE(NearColour(PixelOf(frame, {legs.x + legs.width * (0.5f + side), legs.y + legs.height * 0.2f}),
                               trousers[pair]))
            << "a leg below the hem";
      for (float dx : {-40.f, 0.f, 40.f}) {
        int gaps = 0;
        const float x = head.x + head.width / 2 + dx * unit;
        for (float y = body.y + body.height / 2; y < head.y + head.height / 2; y += 1)
          gaps += NearColour(PixelOf(frame, {x, y}), background, 0.03f);
        EXPECT_EQ(gaps, 0) << "background between the head and the body, " << dx << " from the middle";
      }
    }
  g.h.SaveFrame(std::filesystem::temp_directory_path().string() + "/playbox-dressupgrid-outfit.png");
}

TEST(DressUpGridPlayTest, CategoriesFillTheItemGridAndItemsDressTheDoll) {
  GridPlay g;
  g.h.Seconds(1);
  g.TapCell(g.categories, 1);  // Pants, before the default would be picked
  EXPECT_EQ(g.itemManager->dressType, DressType::Pants);
  ASSERT_EQ(g.items->Data.Count(), 2);
  g.h.Seconds(0.5);
  int changes = Audio::Silent()->PlayCount("换装小件");
  g.TapCell(g.items, 1);
  EXPECT_EQ(g.Worn("Entity1_裤子"), "1");
  EXPECT_EQ(g.Worn("Entity1_衣服"), "0");
  EXPECT_EQ(g.items->selectedIndex, 1);
  EXPECT_EQ(Audio::Silent()->PlayCount("换装小件"), changes + 1);
  // The same category again only shows the grid: no refill, the selection stays.
  g.TapCell(g.categories, 1);
  EXPECT_EQ(g.items->selectedIndex, 1);
  g.h.Seconds(3);
  EXPECT_EQ(g.itemManager->dressType, DressType::Pants);  // the child's choice is kept

  // Face kinds zoom the doll in; the others bring it back.
  g.TapCell(g.categories, 2);
  g.h.Seconds(1);
  EXPECT_NEAR(g.DollScale(), 1.6f, 1e-3);
  g.TapCell(g.items, 2);
  EXPECT_EQ(g.Worn("Entity1_头发"), "2");
  g.TapCell(g.categories, 0);
  g.h.Seconds(1);
  EXPECT_NEAR(g.DollScale(), 1.0f, 1e-3);
  // Earrings go to both ears.
  g.TapCell(g.categories, 3);
  g.TapCell(g.items, 1);
  EXPECT_EQ(g.Worn("Entity1_耳环"), "1");
  EXPECT_EQ(g.Worn("Entity2_耳环"), "1");

  // The background hides the item grid; the next category shows it again.
  g.h.Tap(Vec2(1000, 730));  // the background above the item grid
  g.h.Seconds(0.6);
  EXPECT_FALSE(g.h.Find("Canvas/Class2Grid")->GetComponent<ViewItemDisplay>()->isShowing());
  g.TapCell(g.categories, 0);
  g.h.Seconds(0.6);
  EXPECT_TRUE(g.h.Find("Canvas/Class2Grid")->GetComponent<ViewItemDisplay>()->isShowing());
  EXPECT_EQ(g.h.Logs().ErrorCount(), 0);
}

TEST(DressUpGridPlayTest, PupilsAreRubbedInAndAReplacedOneStaysUntilRubbedOff) {
  GridPlay g;
  g.h.Seconds(4);
  g.TapCell(g.categories, 4);
  g.h.Seconds(1);
  g.TapCell(g.items, 1);
  auto* pupil = g.h.FindAny("Canvas/Doll/Entity1_美瞳/美瞳1")->GetComponent<ImageChange>();
  EXPECT_EQ(g.Worn("Entity1_美瞳"), "0,1");  // item 0 untouched: never rubbed in
  EXPECT_TRUE(pupil->Hide2Display);
  // Rub the left eye with the brush.
  Vec2 eye = g.h.ScreenPointOf("Canvas/Doll/Entity1_美瞳/美瞳1");
  ASSERT_TRUE(g.h.Press("Canvas/Brush"));
  for (int k = 0; k < 3; ++k) {
    g.h.DragTo(eye + Vec2(-12, 0), 4);
    g.h.DragTo(eye + Vec2(12, 0), 4);
  }
  g.h.Release();
  g.h.Seconds(0.5);
  ASSERT_GT(pupil->completion, 0);
  g.TapCell(g.items, 2);
  EXPECT_FALSE(pupil->Hide2Display);  // now rubbed off, shown whole meanwhile
  EXPECT_EQ(g.Worn("Entity1_美瞳"), "0,1,2");
  ASSERT_TRUE(g.h.Tap("Canvas/Next"));
  g.h.Seconds(1.5);
  // The victory card leaves the doll's face in sight, the doll back from the close-up of its eyes.
  EXPECT_FALSE(
      OnScreen(g.h.Find("Canvas/Victory/group_1_Scale/Panel")).Overlaps(OnScreen(g.h.Find("Canvas/Doll/Head"))));
  ASSERT_TRUE(g.h.Tap("Canvas/Victory/group_1_Scale/Panel/NextBtn"));
  ASSERT_TRUE(FramesUntil(
      g.h, [] { return Scenes::ActiveSceneName() == "Map"; }, 10));
  EXPECT_EQ(g.h.Logs().ErrorCount(), 0);
}

// The house button leads home at any moment, over the victory view too.
TEST(DressUpGridPlayTest, TheHouseButtonLeadsHomeOverTheVictoryView) {
  GridPlay g;
  g.h.SetScreenSize(1024, 768);
  g.h.Frame();
  const Color before = ColourAt(g.h, "Canvas/HomeBtn");
  ASSERT_TRUE(FramesUntil(g.h, [&] { return g.h.Find("Canvas/Next")->GetComponent<ViewItemDisplay>()->isShowing(); }, 5));
  g.h.Seconds(0.6);
  ASSERT_TRUE(g.h.Tap("Canvas/Next"));
  ASSERT_TRUE(FramesUntil(g.h, [&] { return Shown(g.h, "Canvas/Victory/group_1_Scale/Panel/NextBtn"); }, 3));
  ExpectHomeLeadsHomeOverTheVictory(g.h, before);
  EXPECT_EQ(g.h.Logs().ErrorCount(), 0);
}

// The brush let go on the next button, or past the corner onto the screen under it, comes home: a
// tap on the brush where it lies then is the brush's, and the doll is not finished by it.
TEST(DressUpGridPlayTest, TheBrushLetGoOnTheNextButtonComesHome) {
  for (Vec2 past : {Vec2(0, 0), Vec2(140, 140)}) {
    SCOPED_TRACE(past.x);
    GridPlay g;
    g.h.Seconds(4);
    ASSERT_TRUE(g.h.Find("Canvas/Next")->GetComponent<ViewItemDisplay>()->isShowing());
    const Vec2 home = g.h.ScreenPointOf("Canvas/Brush");
    ASSERT_TRUE(g.h.Press("Canvas/Brush"));
    g.h.DragTo(g.h.ScreenPointOf("Canvas/Next") + past, 12);
    g.h.Release();
    g.h.Seconds(0.5);
    EXPECT_NEAR((g.h.ScreenPointOf("Canvas/Brush") - home).Length(), 0, 1);
    if (past.x > 0) g.h.SaveFrame(std::filesystem::temp_directory_path().string() + "/playbox-dressupgrid-brush-home.png");
    ASSERT_TRUE(g.h.Tap("Canvas/Brush"));
    g.h.Seconds(1.5);
    EXPECT_FALSE(g.h.Find("Canvas/Victory")->GetComponent<ViewDisplay>()->isShowing()) << "the doll is not finished";
    EXPECT_EQ(Scenes::ActiveSceneName(), "DressUpGrid");
  }
}

// What the child sees of the doll: the five categories whole in their panel, the dress below the
// bear's mouth from the first frame, and the eyes in the middle of the screen when zoomed for colour.
TEST(DressUpGridPlayTest, CategoriesWholeDressBelowTheMouthEyesInTheMiddle) {
  GridPlay g;
  g.h.Frames(2);
  ASSERT_NE(g.h.Find("Canvas/Doll/Head"), nullptr);
  Rect head = OnScreen(g.h.Find("Canvas/Doll/Head"));
  Rect dress = OnScreen(g.h.Find("Canvas/Doll/Entity1_衣服"));
  EXPECT_LT(dress.y + dress.height, head.y + head.height * 0.25f);  // the mouth: a quarter up the head
  g.h.Seconds(4);
  Rect view = OnScreen(g.h.Find("Canvas/Class1Grid/Viewport"));
  for (int i = 0; i < 5; ++i) {
    CellViewsHolder* cell = g.categories->GetCellViewsHolderIfVisible(i);
    ASSERT_NE(cell, nullptr) << i;
    EXPECT_TRUE(Inside(OnScreen(cell->root->GetObject()), view)) << "category " << i;
  }
  g.TapCell(g.categories, 4);
  g.h.Seconds(1.2);
  EXPECT_GT(g.DollScale(), 1.5f);
  for (const char* eye : {"Canvas/Doll/Entity1_美瞳", "Canvas/Doll/Entity2_美瞳"}) {
    Vec2 p = g.h.ScreenPointOf(eye);
    EXPECT_GT(p.y, Screen::Height() * 0.35f) << eye;
    EXPECT_LT(p.y, Screen::Height() * 0.65f) << eye;
    EXPECT_TRUE(OnTheScreen(OnScreen(g.h.Find(eye)))) << eye;
  }
  g.h.SaveFrame(std::filesystem::temp_directory_path().string() + "/playbox-dressupgrid_eyes.png");
}
