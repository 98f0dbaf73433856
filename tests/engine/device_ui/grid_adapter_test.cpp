/*
 * Drives a recycling grid through a scene whose cells carry a text, a light and a button. A test
 * changes Data, the grid learns of it and fills the cells in view through UpdateCellViewsHolder,
 * and a tap stores the item's index and refreshes, so the light follows the item and not the cell.
 * The fixture registers the component types before it loads the scene, and Shown, Lit and PointOf
 * read the outcome back from the live cells. Expected positions assume a 600 by 400 view in the
 * middle of a 1334 by 750 screen.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "DeviceUITestSupport.h"
#include "engine/host/desktop/PlayDriver.h"
#include "engine/object/SceneObject.h"
#include "engine/object/UIRect.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridAdapter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"

using namespace engine;
using namespace deviceui;

namespace {

// The component on a cell template (a dress-up grid puts its item button here).
class ShelfCell : public Component {};

// The text sits on the views object itself, the button on the cell above it, and the light beside
// the views, found by name. Each fill uses the three of them, so a cell template has to provide
// them.
struct ShelfHolder : CellViewsHolder {
  Ref<Text> label;
  Ref<SceneObject> light;
  Ref<Button> button;
  void CollectViews() override {
    CellViewsHolder::CollectViews();
    SceneObject* cell = views->GetObject()->Parent();
    label = views->GetObject()->GetComponent<Text>();
    button = cell->GetComponent<Button>();
    for (auto& child : cell->Children())
      if (child->Name() == "Light") light = child.get();
  }
};

// A grid that selects the tapped item and lights it, as the item grid of the dress-up does.
class ShelfGrid : public GridAdapter<ShelfHolder> {
 public:
  AdapterList<std::string> Data{this};
  int selectedIndex = -1;
  int fills = 0;

 protected:
  void UpdateCellViewsHolder(ShelfHolder& cell) override {
    ++fills;
    cell.label->SetText(Data[cell.ItemIndex()]);
    // Switched off as well as on: a cell recycled from the selected item would otherwise carry its
    // light to another one.
    cell.light->SetActive(cell.ItemIndex() == selectedIndex);
    // A cell is filled many times, so the listener of the last fill goes first; otherwise one tap
    // would run several.
    cell.button->onClick.RemoveAllListeners();
    // The listener keeps the holder and asks for its index when tapped, so a recycled cell selects
    // the item it shows now.
    ShelfHolder* c = &cell;
    cell.button->onClick.AddListener(
        [this, c] {
          selectedIndex = c->ItemIndex();
          Refresh();
        },
        this);
  }
};

void RegisterShelfTypes() {
  auto& r = TypeRegistry::Get();
  // SetUp comes here for each test, and the guard lets the types be registered once only.
  if (!r.FirstTime("tests.device_ui.grid")) return;
  r.ComponentType<ShelfCell>("ShelfCell");
  r.ComponentType<ShelfGrid, GridAdapterBase>("ShelfGrid");
}

std::vector<std::string> Items(int n, const std::string& prefix = "item ") {
  std::vector<std::string> v;
  for (int i = 0; i < n; ++i) v.push_back(prefix + std::to_string(i));
  return v;
}

class GridAdapterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h = MakeHarness();
    RegisterShelfTypes();
    ASSERT_TRUE(h->LoadScene("Shelf"));
    h->Frame();
    grid = h->Find("Canvas/Grid")->GetComponent<ShelfGrid>();
    // A fatal failure here keeps googletest from running the test body, so the tests use grid
    // without checking it.
    ASSERT_NE(grid, nullptr);
  }
  // The items the cells in view show, in place order.
  std::vector<std::string> Shown() const {
    std::vector<std::string> out;
    for (int i = 0; i < grid->VisibleCellCount(); ++i) out.push_back(grid->GetCell(i)->label->GetText());
    return out;
  }
  std::vector<int> Lit() const {
    std::vector<int> out;
    for (int i = 0; i < grid->VisibleCellCount(); ++i)
      if (grid->GetCell(i)->light->ActiveSelf()) out.push_back(grid->GetCell(i)->ItemIndex());
    return out;
  }
  Vec2 PointOf(int itemIndex) const {
    Vec2 p;
    // Null for an item out of view; the && below then records a failure without touching the
    // holder.
    ShelfHolder* c = grid->GetCellIfVisible(itemIndex);
    EXPECT_TRUE(c && PlayDriver::ScreenPointOf(c->root->GetObject(), p)) << "item " << itemIndex << " not in view";
    return p;
  }
  std::unique_ptr<PlayHarness> h;
  ShelfGrid* grid = nullptr;
};

}  // namespace

TEST_F(GridAdapterTest, AThousandItemsCostAScreenfulOfCellsWhileDraggedAndJumped) {
  grid->Data.ResetItems(Items(1000));
  // 600 wide with 10 padding, cells of 100 with 20 between: five a row; 400 high: four rows in view.
  EXPECT_EQ(grid->CellsPerLine(), 5);
  // Rows start at 10, 130, 250 and 370, so the fourth shows just its top 30 pixels and still
  // counts: 4 rows of 5.
  EXPECT_EQ(grid->VisibleCellCount(), 20);
  EXPECT_EQ(grid->CellObjectCount(), 20);
  EXPECT_EQ(Shown().front(), "item 0");
  EXPECT_EQ(Shown().back(), "item 19");
  // The first cell sits in the top-left corner of the view, inside the padding.
  Vec2 first = PointOf(0), second = PointOf(1), below = PointOf(5);
  EXPECT_NEAR(second.x - first.x, 120, 0.5f);
  EXPECT_NEAR(first.y - below.y, 120, 0.5f);
  // The view's left edge is at 667 - 300 = 367; padding and half a cell put the centre at 427.
  // Screen y grows upwards, so the top edge is 575 and the centre 515.
  EXPECT_NEAR(first.x, 667 - 300 + 10 + 50, 0.5f);
  EXPECT_NEAR(first.y, 375 + 200 - 10 - 50, 0.5f);

  // Dragged up by five rows: the view shows rows 5 to 8 and part of row 4 with recycled cells.
  Vec2 start{667, 300};
  h->Press(start);
  h->DragTo(start + Vec2{0, 600}, 12);
  h->Release(start + Vec2{0, 600});
  h->Frame();
  // The drag threshold keeps a little of the way.
  EXPECT_GT(grid->ScrollOffset(), 500);
  EXPECT_LE(grid->ScrollOffset(), 600);
  std::vector<std::string> shown = Shown();
  ASSERT_FALSE(shown.empty());
  // Row 4 spans 490 to 590 of the content, so an offset a little over 500 still shows its lower
  // end, and its first item is 4 * 5 = 20.
  EXPECT_EQ(shown.front(), "item 20");
  EXPECT_LE(grid->CellObjectCount(), 25);
  std::string out = std::filesystem::temp_directory_path().string() + "/playbox-grid.png";
  ASSERT_TRUE(h->SaveFrame(out));

  grid->ScrollTo(999);
  EXPECT_EQ(Shown().back(), "item 999");
  // 1000 items make 200 rows, 24000 long with the padding; the scroll stops when the view's 400
  // reach the end, at 23600.
  EXPECT_NEAR(grid->ScrollOffset(), 200 * 120 - 400, 0.01f);
  EXPECT_LE(grid->CellObjectCount(), 25);
  grid->ScrollTo(0);
  EXPECT_EQ(Shown().front(), "item 0");
  EXPECT_EQ(h->Logs().ErrorCount(), 0) << h->Logs().Dump();
}

TEST_F(GridAdapterTest, ATappedItemStaysLitOnWhicheverCellShowsIt) {
  grid->Data.ResetItems(Items(300));
  h->Tap(PointOf(2));
  EXPECT_EQ(grid->selectedIndex, 2);
  EXPECT_EQ(Lit(), std::vector<int>{2});
  // Far down, the cells show other items, and on the way back item 2 may land on another cell than
  // the one tapped.
  grid->ScrollTo(150);
  EXPECT_TRUE(Lit().empty());
  grid->ScrollTo(0);
  EXPECT_EQ(Lit(), std::vector<int>{2});
  h->Tap(PointOf(7));
  EXPECT_EQ(Lit(), std::vector<int>{7});
}

TEST_F(GridAdapterTest, SmoothScrollsEaseOnUnscaledTimeAndANewOneReplacesTheRunningOne) {
  grid->Data.ResetItems(Items(100));  // 20 rows: 2400 long, 2000 to scroll
  grid->ScrollTo(99);
  ASSERT_NEAR(grid->ScrollOffset(), 2000, 0.01f);
  Clock::SetTimeScale(0);
  int firstDone = 0, secondDone = 0;
  grid->SmoothScrollTo(0, 1.0f, [&] { ++firstDone; });
  h->Seconds(0.5);
  EXPECT_TRUE(grid->IsSmoothScrolling());
  // Half the second has passed, and the ease is half way from 2000 to 0 by then.
  EXPECT_NEAR(grid->ScrollOffset(), 1000, 60);
  EXPECT_EQ(Shown().front().rfind("item ", 0), 0u);

  grid->SmoothScrollTo(50, 0.5f, [&] { ++secondDone; });
  h->Seconds(0.45);
  EXPECT_EQ(secondDone, 0);
  h->Seconds(0.1);
  EXPECT_EQ(secondDone, 1);
  // The replaced scroll would have ended after 1 s, and 0.5 + 0.55 s have passed, so its callback
  // is dropped and not just late.
  EXPECT_EQ(firstDone, 0);
  EXPECT_FALSE(grid->IsSmoothScrolling());
  EXPECT_NEAR(grid->ScrollOffset(), 10 * 120, 0.01f);  // item 50 opens row 10
  EXPECT_EQ(Shown().front(), "item 50");

  // A drag takes the view from a running scroll.
  grid->SmoothScrollTo(0, 2.0f, [&] { ++firstDone; });
  h->Frames(3);
  h->Press(Vec2{667, 300});
  h->DragTo(Vec2{667, 360}, 4);
  h->Release(Vec2{667, 360});
  EXPECT_FALSE(grid->IsSmoothScrolling());
  // Longer than the 2 s the interrupted scroll asked for, so a callback that was still waiting
  // would show up.
  h->Seconds(2.5);
  EXPECT_EQ(firstDone, 0);
}

TEST_F(GridAdapterTest, InsertAndRemoveNoticesShiftWhatTheCellsShow) {
  grid->Data.ResetItems(Items(12));  // rows of 5, 5 and 2
  EXPECT_EQ(grid->VisibleCellCount(), 12);
  // Cells are made in whole rows: the third row holds 2 items but 5 objects, and the 3 spare ones
  // do not count as visible.
  EXPECT_EQ(grid->CellObjectCount(), 15);
  grid->Data.InsertItems(0, {"new a", "new b"});
  EXPECT_EQ(grid->ItemCount(), 14);
  std::vector<std::string> shown = Shown();
  ASSERT_EQ(shown.size(), 14u);
  EXPECT_EQ(shown[0], "new a");
  EXPECT_EQ(shown[2], "item 0");
  EXPECT_EQ(shown[13], "item 11");

  // Takes the two new items and items 0 to 2, which leaves items 3 to 11.
  grid->Data.RemoveItems(0, 5);
  EXPECT_EQ(grid->ItemCount(), 9);
  EXPECT_EQ(Shown().front(), "item 3");
  EXPECT_EQ(Shown().size(), 9u);

  h->Logs().Clear();
  // None of these three fits a grid of 9: 8 + 5 is 13, -1 lies before the start, and 3 + 20 is 23.
  // They are refused whole, not cut to fit, two by the list and one by the grid.
  grid->Data.RemoveItems(8, 5);
  grid->Data.InsertItems(-1, {"x"});
  grid->RemoveItems(3, 20);
  EXPECT_EQ(grid->ItemCount(), 9);
  EXPECT_EQ(Shown().size(), 9u);
  EXPECT_EQ(h->Logs().Count("AdapterList: cannot"), 2) << h->Logs().Dump();
  EXPECT_EQ(h->Logs().Count("Grid: cannot remove 20 items from 3 in a grid of 9"), 1) << h->Logs().Dump();

  grid->Data.ResetItems({});
  EXPECT_EQ(grid->VisibleCellCount(), 0);
  EXPECT_EQ(grid->GetCell(0), nullptr);
}

TEST_F(GridAdapterTest, ReinitializingTakesTheTemplatesNewSize) {
  grid->Data.ResetItems(Items(40));
  SceneObject* tpl = grid->cellTemplate.Get();
  tpl->GetOrAddComponent<LayoutElement>()->preferredHeight = 200;
  grid->Reinitialize();
  EXPECT_EQ(grid->CellSize().y, 200);
  EXPECT_NEAR(grid->GetCell(0)->root->Height(), 200, 0.01f);
  // Rows start at 10 and 230; a third would start at 450, below the view.
  EXPECT_EQ(grid->VisibleCellCount(), 10);  // two rows of 220 in a view of 400
  EXPECT_NEAR(PointOf(0).y - PointOf(5).y, 220, 0.5f);
  EXPECT_EQ(Shown().front(), "item 0");

  // Without a template the grid says so once and shows nothing.
  h->Logs().Clear();
  grid->cellTemplate.Reset();
  grid->Reinitialize();
  EXPECT_EQ(h->Logs().ErrorCount(), 1) << h->Logs().Dump();
  EXPECT_EQ(grid->VisibleCellCount(), 0);
  h->Frames(2);
}

TEST_F(GridAdapterTest, AHorizontalGridStacksColumnsAndScrollsSideways) {
  grid->horizontal = true;
  grid->Reinitialize();
  grid->Data.ResetItems(Items(30));
  // Three cells down a column of 400; columns of 120 in a view of 600: five in view.
  EXPECT_EQ(grid->CellsPerLine(), 3);
  EXPECT_EQ(grid->VisibleCellCount(), 15);
  // Items run down a column first: item 1 lies under item 0, and item 3 opens the next column.
  EXPECT_NEAR(PointOf(1).y - PointOf(0).y, -120, 0.5f);
  EXPECT_NEAR(PointOf(3).x - PointOf(0).x, 120, 0.5f);
  grid->ScrollTo(29);
  // 30 items in threes make 10 columns, 1200 long, of which the view covers 600.
  EXPECT_NEAR(grid->ScrollOffset(), 10 * 120 - 600, 0.01f);
  EXPECT_EQ(Shown().back(), "item 29");
  EXPECT_NEAR(PointOf(29).x, 667 + 300 - 10 - 50, 0.5f);  // the last column ends inside the padding
  EXPECT_EQ(h->Logs().ErrorCount(), 0) << h->Logs().Dump();
}
