/*
 * A dress-up choice is followed here from the button or grid cell to the doll. Name tables and
 * item lists turn names and ids into kinds and entries, a DressUpEvent carries the chosen kind and
 * item to its listeners, grids show the entries in recycled cells, and the doll's slots show or
 * take off the pictures. EventProbe records what was broadcast, and GridScene loads a grid with
 * fixture assets. Where data or objects are missing, the tests count log lines and check that the
 * earlier state stays.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/host/desktop/PlayDriver.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "src/core/DataInt.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/dressup/BasicGridAdapter.h"
#include "src/dressup/Class1Btn.h"
#include "src/dressup/Class2Btn.h"
#include "src/dressup/DressUpGameController.h"
#include "src/dressup/Class2GridAdapterItem.h"
#include "src/dressup/DressClass2Manager.h"
#include "src/dressup/DressModelManager.h"
#include "src/dressup/DressUpEvent.h"
#include "src/dressup/DressData.h"
#include "src/dressup/DressDataItem.h"
#include "src/dressup/DressType.h"
#include "src/dressup/DressTypeCorrespondence.h"
#include "src/dressup/ImageChange.h"
#include "src/dressup/List1GridAdapter.h"
#include "src/dressup/ModelScaleController.h"
#include "tests/src/dressup/DressupScene.h"

namespace {

// Keeps a copy of each event in the order it arrives. It listens only while enabled, and the tests
// send right after AddComponent without running a frame, so they rely on it being enabled at once.
// Events sent before it was added are not seen.
struct EventProbe : Component, EventListener<DressUpEvent> {
  std::vector<DressUpEvent> seen;
  void OnEvent(const DressUpEvent& e) override { seen.push_back(e); }
  void OnEnabled() override { EventBus::AddListener<DressUpEvent>(this); }
  void OnDisabled() override { EventBus::RemoveListener<DressUpEvent>(this); }
};

// Points asset loading at the fixture folder, without which names such as DressUpData/Items in the
// scene text would not resolve to the test data.
HarnessOptions GridAssets() {
  HarnessOptions o;
  o.assetsRoot = std::string(PLAYBOX_TEST_FIXTURES) + "/dressup_grid/assets";
  return o;
}

}  // namespace

TEST(GridDressUpDataTest, TheNameTableTakesDefaultsOnlyWhenEmptyAndSearchesCustomNames) {
  engine::Harness h;
  DressTypeCorrespondence fresh;
  fresh.OnEnable();
  ASSERT_EQ(fresh.dataList.size(), 10u);
  EXPECT_EQ(fresh.dataList[0].customNameList, std::vector<std::string>{"衣服"});
  EXPECT_EQ(fresh.dataList[9].dressType, DressType::Shoe);
  EXPECT_EQ(fresh.GetDress("衣服"), DressType::Coat);
  EXPECT_EQ(fresh.GetDress("美瞳"), DressType::Pupil);
  // The search goes by custom names alone, so the kind's own name finds nothing and yields Error.
  EXPECT_EQ(fresh.GetDress("Coat"), DressType::Error);

  DressTypeCorrespondence own;
  // One name stands under three kinds. The first, Hair, keeps it, and each later kind logs one
  // clash, which makes two messages for a build of the table.
  own.dataList = {
      {DressType::Hair, {"发型", "帽子"}}, {DressType::Other1, {"帽子"}}, {DressType::Other2, {"帽子", "裙"}}};
  own.OnEnable();
  EXPECT_EQ(own.dataList.size(), 3u);
  const auto& table = own.GetAllRelationship();
  EXPECT_EQ(table.at("帽子"), DressType::Hair);
  EXPECT_EQ(table.at("裙"), DressType::Other2);
  EXPECT_EQ(h.Logs().Count("定义错误，有重复的customName:帽子,dressType1:Hair,dressType2:"), 2);
  EXPECT_TRUE(h.Logs().ContainsExact("定义错误，有重复的customName:帽子,dressType1:Hair,dressType2:Other1"));
  // The second build meets the same two clashes again, so the count rises from 2 to 4.
  own.GetAllRelationship();  // rebuilt from scratch
  EXPECT_EQ(h.Logs().Count("定义错误"), 4);
}

// The senders share the last kind and the last item between calls, so each event also carries the
// half it did not set. Before a category has been sent the kind is Error, while an event
// constructed directly starts with Coat.
TEST(GridDressUpDataTest, EventsCarryTheLastKindAndItemsComeFromTheEarliestList) {
  engine::Harness h;
  SceneObject* o = SceneObject::Create("Probe");
  auto* probe = o->AddComponent<EventProbe>();
  DressUpEvent::ChangeItem(4);
  ASSERT_EQ(probe->seen.size(), 1u);
  EXPECT_EQ(probe->seen[0].EventName, "ChangeItem");
  EXPECT_EQ(probe->seen[0].dressType, DressType::Error);
  DressUpEvent::ChangeType(DressType::Hair);
  DressUpEvent::ChangeItem(2);
  EXPECT_EQ(probe->seen[1].itemId, 4);  // a category event keeps the last item
  EXPECT_EQ(probe->seen[2].dressType, DressType::Hair);
  EXPECT_EQ(DressUpEvent("x").dressType, DressType::Coat);

  DressData data;
  data.AddItem({DressType::Coat, {{5}}});
  data.AddItem({DressType::Hair, {{7}}});
  data.AddItem({DressType::Coat, {{7}, {5}}});
  // The result points into the data's own lists, so comparing addresses tells which of the two
  // entries with id 5 was found: the one in the first Coat list.
  EXPECT_EQ(data.GetItemWithId(DressType::Coat, 5), &data.dataList[0].dressItems[0]);
  // Id 7 also stands in the earlier Hair list, but lists of another kind are passed over and the
  // search goes on to the second Coat list.
  EXPECT_EQ(data.GetItemWithId(DressType::Coat, 7), &data.dataList[2].dressItems[0]);
  EXPECT_EQ(data.GetItemWithId(DressType::Pants, 5), nullptr);
  EXPECT_EQ(h.Logs().Count("dressItem is not exist"), 1);
}

namespace {

// An item grid three cells high, with icon templates 100, 30 and 80 units high.
const std::string kGrid = R"(
  {"id": 5, "name": "Icon100", "active": false, "rect": {"size": [60, 100]}, "components": [{"Image": {}}]},
  {"id": 6, "name": "Icon30", "active": false, "rect": {"size": [60, 30]}, "components": [{"Image": {}}]},
  {"id": 7, "name": "Icon80", "active": false, "rect": {"size": [60, 80]}, "components": [{"Image": {}}]},
  {"id": 10, "name": "Cell", "active": false, "rect": {"size": [100, 100]},
   "components": [{"Image": {}}, {"Button": {}}, {"Class2GridAdapterItem": {"marginX": 10, "selectedLightGO": {"ref": 12}}}],
   "children": [{"id": 11, "name": "Bg", "rect": {"anchors": [0, 0, 1, 1], "size": [0, 0]}},
                {"id": 12, "name": "Light", "active": false, "rect": {"size": [20, 20]}, "components": [{"Image": {}}]}]},
  {"id": 20, "name": "Grid", "rect": {"size": [120, 300]},
   "components": [{"Image": {}}, {"RectMask": {}},
     {"ScrollRect": {"content": {"ref": 22}, "viewport": {"ref": 21}, "horizontal": false, "movementType": "Clamped", "inertia": false}},
     {"BasicGridAdapter": {"cellTemplate": {"ref": 10}, "cellsPerLine": 1}}],
   "children": [{"id": 21, "name": "Viewport", "rect": {"anchors": [0, 0, 1, 1], "size": [0, 0]},
                 "children": [{"id": 22, "name": "Content", "rect": {}}]}]},
  {"id": 30, "name": "Items", "rect": {}, "components": [{"DressClass2Manager": {
     "dressClass2Data": {"asset": "DressUpData/Class2"}, "dressData": {"asset": "DressUpData/Items"},
     "gridAdapter": {"ref": 20}}}]},
  {"id": 31, "name": "BrokenItems", "rect": {}, "components": [{"DressClass2Manager": {
     "dressClass2Data": {"asset": "DressUpData/Broken"}, "dressData": {"asset": "DressUpData/Items"},
     "gridAdapter": {"ref": 20}}}]})";

// Holds the grid scene and reads the grid as a player would see it, by visible cells. The tests
// give it entries with SetItems and run a frame before they look at the cells.
struct GridScene {
  PlayHarness h{GridAssets()};
  BasicGridAdapter* grid = nullptr;
  GridScene() {
    EXPECT_TRUE(h.LoadSceneText("Grid", DressupScene(kGrid)));
    grid = h.Find("Canvas/Grid")->GetComponent<BasicGridAdapter>();
    h.Frame();
  }
  // The icon templates start inactive, so they need FindAny.
  SceneObject* Icon(const char* n) { return h.FindAny(std::string("Canvas/") + n); }
  // Ids run from 0 to n - 1, so an entry's id equals its item index, and all entries share one
  // icon.
  std::vector<DressDataItem> Entries(int n, const char* icon) {
    std::vector<DressDataItem> v;
    for (int i = 0; i < n; ++i) v.push_back({i, Ref<SceneObject>(Icon(icon))});
    return v;
  }
  // Null when the item is scrolled out of view, since only visible items have a cell.
  Class2GridAdapterItem* CellOf(int item) {
    auto* c = grid->GetCellIfVisible(item);
    return c ? c->gridAdapterItem.Get() : nullptr;
  }
  // The items whose cells show the light.
  std::vector<int> Lit() {
    // p counts the cells in view, not the items: after a scroll to item 7 the first cell no longer
    // stands for item 0, so the cell itself is asked for its item index.
    std::vector<int> out;
    for (int p = 0; p < grid->VisibleCellCount(); ++p) {
      auto* c = grid->GetCell(p);
      if (c->gridAdapterItem->selectedLightGO->ActiveSelf()) out.push_back(c->ItemIndex());
    }
    return out;
  }
  // The item must be in view, because CellOf gives null otherwise and the result is used directly.
  // A failed ASSERT leaves only this helper, not the test that called it.
  void TapItem(int item) {
    Vec2 p;
    ASSERT_TRUE(PlayDriver::ScreenPointOf(CellOf(item)->GetObject(), p));
    h.Tap(p);
  }
};

}  // namespace

TEST(GridDressUpGridTest, TheLightFollowsTheSelectedItemThroughRecycling) {
  GridScene s;
  s.grid->SetItems(s.Entries(10, "Icon100"));
  s.h.Frame();
  // The grid is 300 high and the cells take the icon's 100, so three fit, and a fourth may show in
  // part while scrolling.
  EXPECT_LE(s.grid->VisibleCellCount(), 4);
  EXPECT_TRUE(s.Lit().empty());
  s.TapItem(2);
  EXPECT_EQ(s.grid->selectedIndex, 2);
  EXPECT_EQ(s.Lit(), std::vector<int>{2});
  // Item 2 loses its cell here, but the grid keeps selectedIndex. The light has to be set from
  // that index whenever a cell is filled: a light left on the cell would move to another item, and
  // the way back to the top could not restore it.
  s.grid->ScrollTo(7);
  s.h.Frame();
  EXPECT_EQ(s.grid->GetCellIfVisible(2), nullptr);
  EXPECT_TRUE(s.Lit().empty());  // the recycled cell that showed item 2 shows another now
  s.grid->ScrollTo(0);
  s.h.Frame();
  EXPECT_EQ(s.Lit(), std::vector<int>{2});
  // New entries drop the selection at once, even when they equal the old ones, because an index
  // says nothing about a new list. The light is checked only after the next frame.
  s.grid->SetItems(s.Entries(10, "Icon100"));
  EXPECT_EQ(s.grid->selectedIndex, -1);
  s.h.Frame();
  EXPECT_TRUE(s.Lit().empty());
}

TEST(GridDressUpGridTest, CellsSizeToTheirIconsAndTheFirstIconSizesTheTemplate) {
  GridScene s;
  // Looked up afresh each time, because the scene gives the template no LayoutElement and it is
  // there only after the grid has taken its items.
  auto layout = [&] { return s.h.FindAny("Canvas/Cell")->GetComponent<LayoutElement>(); };
  struct Case {
    const char* icon;
    float cellHeight;
  };
  // Icon80 gives a cell of 90, ten more than the icon, but Icon30 gives 60 and not 40, so a low
  // icon does not follow the same sum. The rounds share one grid on purpose: the second must
  // replace the icons that the first put into the cells.
  for (Case c : {Case{"Icon30", 60}, Case{"Icon80", 90}}) {
    SCOPED_TRACE(c.icon);
    s.grid->SetItems(s.Entries(3, c.icon));
    s.h.Frame();
    ASSERT_NE(layout(), nullptr);
    // The template takes the plain icon height, 30 or 80, while the filled cell below has a larger
    // height of its own.
    EXPECT_FLOAT_EQ(layout()->preferredHeight, s.Icon(c.icon)->GetRect()->Height());
    auto* cell = s.CellOf(0);
    ASSERT_NE(cell, nullptr);
    EXPECT_FLOAT_EQ(cell->GetObject()->GetComponent<LayoutElement>()->preferredHeight, c.cellHeight);
    EXPECT_FLOAT_EQ(cell->GetObject()->GetComponent<LayoutElement>()->preferredWidth, 60);
    // One icon in the slot: the refill replaced the old one.
    Transform* slot = cell->GetTransform()->Find("slot");
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->ChildCount(), 1);
    EXPECT_EQ(slot->GetChild(0)->GetObject()->Name(), c.icon);
  }
  // A first entry without an icon keeps the template's height and leaves its slot empty.
  std::vector<DressDataItem> bare = s.Entries(3, "Icon30");
  bare[0].iconPrefab.Reset();
  s.grid->SetItems(bare);
  s.h.Frame();
  // The 80 is left over from the Icon80 round. The other two entries have Icon30, but only the
  // first entry sizes the template, and it has no icon.
  EXPECT_FLOAT_EQ(layout()->preferredHeight, 80);
  EXPECT_EQ(s.CellOf(0)->GetTransform()->Find("slot")->ChildCount(), 0);
  EXPECT_EQ(s.CellOf(1)->GetTransform()->Find("slot")->ChildCount(), 1);
}

TEST(GridDressUpGridTest, TheItemGridFillsFromItsDataAndABrokenFileLeavesItAsItWas) {
  GridScene s;
  auto* items = s.h.Find("Canvas/Items")->GetComponent<DressClass2Manager>();
  auto* broken = s.h.Find("Canvas/BrokenItems")->GetComponent<DressClass2Manager>();
  items->dressType = DressType::Coat;
  items->Display(DressType::Coat);
  s.h.Frame();
  // Ids 2, 0, 7, 1: 7 is missing; 1 is taken from the earlier Coat list (no icon).
  ASSERT_EQ(s.grid->Data.Count(), 3);
  // The order is that of the category's id list, not of the ids, and the missing 7 leaves no empty
  // entry behind.
  EXPECT_EQ(s.grid->Data[0].id, 2);
  EXPECT_EQ(s.grid->Data[1].id, 0);
  EXPECT_EQ(s.grid->Data[2].id, 1);
  EXPECT_FALSE(s.grid->Data[2].iconPrefab);
  EXPECT_EQ(s.h.Logs().Count("dressItem is not exist"), 1);

  // Errors logged up to here are taken off below, so that only those of the broken manager are
  // counted.
  int errors = s.h.Logs().ErrorCount();
  broken->dressType = DressType::Coat;
  broken->Display(DressType::Coat);
  // The second call shows which message repeats: the failed asset is reported once and the null
  // data on both calls, which makes the 3 new errors.
  broken->Display(DressType::Coat);
  EXPECT_EQ(s.h.Logs().Count("DressUpData/Broken"), 1);
  EXPECT_EQ(s.h.Logs().Count("data is null!"), 2);
  EXPECT_EQ(s.h.Logs().ErrorCount() - errors, 3);
  // Both managers feed the same grid, so a manager without data must return before it touches the
  // entries of the other.
  EXPECT_EQ(s.grid->Data.Count(), 3);
}

namespace {

// One slot with one child per case; the case's child is item 1 or another, in the given mode.
struct SlotCase {
  const char* name;
  const char* picture;  // "reveal", "erase" or "plain"
  // Written straight into the picture as its progress; the tested choice turns on whether it is 0
  // or above.
  float completion;
  // True gives the child TypeId 1, the id asked for; false gives it 2.
  bool match;
  bool active;  // before
  bool activeAfter;
  // The wanted Hide2Display. It is checked only when the case has a picture, so the false in the
  // plain rows means nothing.
  bool revealAfter;
};

}  // namespace

// A match is switched on and its picture set to reveal, even if it was erasing. Without a match, a
// picture at completion 0 stays as it is; above 0, a revealing one turns to erase and stays on to
// be rubbed off, and an erasing one is switched off. A child without a picture goes off directly.
TEST(GridDressUpModelTest, EntitySetDisplayByModeCompletionAndMatch) {
  const SlotCase cases[] = {
      {"reveal, untouched, chosen", "reveal", 0, true, false, true, true},
      {"reveal, rubbed, chosen again", "reveal", 0.4f, true, true, true, true},
      {"erase, chosen: rubbed in afresh", "erase", 0, true, false, true, true},
      {"plain, chosen", "plain", 0, true, false, true, false},
      {"reveal, untouched, replaced: stays", "reveal", 0, false, true, true, true},
      {"reveal, rubbed, replaced: to be rubbed off", "reveal", 0.3f, false, true, true, false},
      {"erase, untouched, replaced: stays", "erase", 0, false, true, true, false},
      {"erase, partly off, replaced: taken off", "erase", 0.2f, false, true, false, false},
      {"plain, replaced: taken off", "plain", 0, false, true, false, false},
      {"plain, already off", "plain", 0, false, false, false, false},
  };
  PlayHarness h;
  ASSERT_TRUE(h.LoadSceneText(
      "Model", DressupScene(R"({"id": 10, "name": "Doll", "rect": {}, "components": [{"DressModelManager": {}}],
      "children": [{"id": 11, "name": "Slot", "rect": {}}]})")));
  h.Frame();
  auto* model = h.Find("Canvas/Doll")->GetComponent<DressModelManager>();
  Transform* slot = h.Find("Canvas/Doll/Slot")->GetTransform();
  for (const SlotCase& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject* child = SceneObject::Create("Item", slot, true);
    child->EnsureRect()->SetSizeDelta({8, 8});
    child->AddComponent<DataInt>()->TypeId = c.match ? 1 : 2;
    ImageChange* pic = nullptr;
    if (std::string(c.picture) != "plain") {
      child->AddComponent<Image>();
      pic = child->AddComponent<ImageChange>();
      pic->width = pic->height = 8;
      // A border of 0 makes all 64 pixels opaque, so the picture has no transparent rim.
      pic->originTexture = BorderedOrigin(8, 8, 0);
      pic->Hide2Display = std::string(c.picture) == "reveal";
      pic->completion = c.completion;
    }
    SceneObject* untouched = SceneObject::Create("NoId", slot, true);  // children without DataInt stay
    // Set only after the components are in place, so the state under test is the last thing to
    // change before the call.
    child->SetActive(c.active);
    model->EntitySetDisplay(slot, 1);
    EXPECT_EQ(child->ActiveSelf(), c.activeAfter);
    EXPECT_TRUE(untouched->ActiveSelf());
    if (pic) {
      EXPECT_EQ(pic->Hide2Display, c.revealAfter);
    }
    // Removed at once, so that the next case finds only its own two children in the slot.
    DestroyNow(child);
    DestroyNow(untouched);
  }
  // Passes if the call returns; there is no state left to compare.
  model->EntitySetDisplay(nullptr, 1);  // no slot: nothing
}

// The kinds worn on the head and neck zoom, while clothes, shoes, the two Other kinds listed and
// Error do not. The check is a static function, so no scene is loaded.
TEST(GridDressUpModelTest, TheZoomKinds) {
  for (DressType t : {DressType::Hair, DressType::Eyebrow, DressType::EyeShadow, DressType::Eyelash, DressType::Pupil,
                      DressType::Earring, DressType::Necklace})
    EXPECT_TRUE(ModelScaleController::IsZoomKind(t)) << DressTypeName(t);
  for (DressType t :
       {DressType::Error, DressType::Coat, DressType::Pants, DressType::Shoe, DressType::Other1, DressType::Other16})
    EXPECT_FALSE(ModelScaleController::IsZoomKind(t)) << DressTypeName(t);
}

// Two dead ends share this scene: a category grid that never received entries, and an item cell
// that sits under no grid. Each is clicked twice, to see that the message comes once and the click
// does no harm.
TEST(GridDressUpGridTest, ClicksWithoutACellOrAnEffectParentLogOnceAndSkip) {
  PlayHarness h{GridAssets()};
  ASSERT_TRUE(h.LoadSceneText("Grids", DressupScene(R"(
    {"id": 10, "name": "Cell", "active": false, "rect": {"size": [100, 100]},
     "components": [{"Image": {}}, {"Class1GridAdapterItem": {}}], "children": [{"name": "Bg", "rect": {}}]},
    {"id": 20, "name": "Grid", "rect": {"size": [120, 300]},
     "components": [{"ScrollRect": {"content": {"ref": 22}, "viewport": {"ref": 21}, "horizontal": false}},
                    {"List1GridAdapter": {"cellTemplate": {"ref": 10}}}],
     "children": [{"id": 21, "name": "Viewport", "rect": {"anchors": [0, 0, 1, 1], "size": [0, 0]},
                   "children": [{"id": 22, "name": "Content", "rect": {}}]}]},
    {"id": 30, "name": "Fx", "active": false, "transform": {}},
    {"id": 31, "name": "Loose", "rect": {}, "components": [{"Class2GridAdapterItem": {"itemId": 4, "effectPrefab": {"ref": 30}}}]})")));
  h.Frame();
  auto* grid = h.Find("Canvas/Grid")->GetComponent<List1GridAdapter>();
  grid->ClickDefaultBtn();
  grid->ClickDefaultBtn();
  EXPECT_EQ(h.Logs().Count("no category cell in view"), 1);
  // Added after the grid clicks, so the two events counted below can only come from the loose
  // item.
  SceneObject* o = SceneObject::Create("Probe");
  auto* probe = o->AddComponent<EventProbe>();
  auto* loose = h.Find("Canvas/Loose")->GetComponent<Class2GridAdapterItem>();
  loose->BtnClick();
  loose->BtnClick();
  EXPECT_EQ(h.Logs().Count("too high for its click effect"), 1);
  // Only the click effect is skipped. A return before the broadcast would lose the player's choice
  // along with it.
  ASSERT_EQ(probe->seen.size(), 2u);  // the choice itself still goes out
  EXPECT_EQ(probe->seen[1].itemId, 4);
}

// The plain buttons, and a controller without a category grid that clicks its one category button.
TEST(GridDressUpButtonsTest, PlainButtonsBroadcastAndTheControllerFallsBackToItsButton) {
  PlayHarness h;
  ASSERT_TRUE(h.LoadSceneText("Buttons", DressupScene(R"(
    {"id": 10, "name": "Cat", "rect": {"position": [-200, 0], "size": [100, 100]},
     "components": [{"Image": {}}, {"Button": {}}, {"Class1Btn": {"data": {"type": "Hair"}}}]},
    {"id": 20, "name": "Item", "rect": {"position": [200, 0], "size": [10, 10]},
     "components": [{"Image": {}}, {"Button": {}}, {"Class2Btn": {"iconImg": {"ref": 21}, "minWidth": 80}}],
     "children": [{"id": 21, "name": "Icon", "rect": {"size": [60, 120]}, "components": [{"Image": {}}]}]},
    {"id": 30, "name": "Next", "rect": {"position": [0, 300], "size": [80, 80]},
     "components": [{"Image": {}}, {"CanvasGroup": {}}, {"ViewItemDisplay": {}}]},
    {"id": 40, "name": "Game", "rect": {}, "components": [{"DressUpGameController": {"nextStepBtn": {"ref": 30}}}],
     "children": [{"id": 41, "name": "Items", "rect": {}, "components": [{"DressClass2Manager": {}}]}]})")));
  // Listens before the first click, so the indexes into seen below cover all events of this test.
  SceneObject* o = SceneObject::Create("Probe");
  auto* probe = o->AddComponent<EventProbe>();
  h.Frame();
  auto* item = h.Find("Canvas/Item")->GetComponent<Class2Btn>();
  item->SetData({7});
  EXPECT_EQ(item->itemId, 7);
  // The width is the larger of the icon's 60 and minWidth 80, the height is the icon's 120, and
  // the 10 x 10 from the scene is gone. The data has an id and no icon, so the icon's rect in the
  // scene supplies the size.
  EXPECT_EQ(h.Find("Canvas/Item")->GetRect()->SizeDelta(), Vec2(80, 120));
  ASSERT_TRUE(h.Tap("Canvas/Item"));
  ASSERT_EQ(probe->seen.size(), 1u);
  EXPECT_EQ(probe->seen[0].EventName, "ChangeItem");
  EXPECT_EQ(probe->seen[0].itemId, 7);

  // No category grid: Play clicks the one category button 1 s later, then shows the next step.
  auto* game = h.Find("Canvas/Game")->GetComponent<DressUpGameController>();
  // The scene leaves this reference empty, and the check makes sure the button used below is the
  // one assigned next.
  ASSERT_EQ(game->class1Btn.Get(), nullptr);
  game->class1Btn.Reset(h.Find("Canvas/Cat")->GetComponent<Class1Btn>());
  // Taken as a base because the tap on the item above may already have played the same sound.
  int clicks = PlayCount("click_btn");
  game->Play();
  // 0.9 s is just short of the delay and the next 0.2 s carry the clock past it, so the click is
  // pinned near 1 s without relying on an exact frame.
  h.Seconds(0.9);
  EXPECT_EQ(probe->seen.size(), 1u);
  h.Seconds(0.2);
  ASSERT_EQ(probe->seen.size(), 2u);
  EXPECT_EQ(probe->seen[1].EventName, "ChangeType");
  EXPECT_EQ(probe->seen[1].dressType, DressType::Hair);
  EXPECT_EQ(PlayCount("click_btn"), clicks + 1);
  // The controller also has to hand the clicked kind on to the item manager among its children,
  // not just let the event go out.
  EXPECT_EQ(h.Find("Canvas/Game/Items")->GetComponent<DressClass2Manager>()->dressType, DressType::Hair);
  EXPECT_EQ(h.Logs().Count("data is null!"), 1);  // the item manager has no data in this scene
  // By now about 1.7 s have passed since Play, enough for the next step button to follow the
  // click.
  h.Seconds(0.6);
  EXPECT_TRUE(h.Find("Canvas/Next")->GetComponent<ViewItemDisplay>()->isShowing());
}
