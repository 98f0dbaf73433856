/*
 * Checks a paged table that turns by buttons, by pulls and by an automatic run, and a builder that
 * turns loose items into a scroll list. The table is loaded from a fixture file and has no pages
 * until Init is called, so the tests run a frame, call Init, and then turn pages and read
 * currentIndex. Button alphas and the strip's position follow on later frames, whereas the index
 * changes within the call. The builder test makes its own scene and compares sizes, parents and
 * components after EditorInit.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "src/core/presentation/widgets/SampleScrollView.h"
#include "src/core/presentation/widgets/SampleScrollViewCreater.h"
#include "src/core/presentation/widgets/ScrollRectTable.h"
#include "src/core/presentation/widgets/ScrollRectTableItem.h"
#include "src/interaction/lists/DragBtn.h"
#include "src/interaction/lists/DragBtnCreater.h"
#include "src/interaction/lists/DragDirectionCheckBtn.h"
#include "tests/src/interaction/InteractionScene.h"

namespace {

// A button that has never been faded may have no CanvasGroup; it is drawn fully, so it counts as
// 1.
float AlphaOf(SceneObject* o) {
  auto* g = o->GetComponent<CanvasGroup>();
  return g ? g->Alpha() : 1.0f;
}

class TableTest : public ::testing::Test {
 protected:
  // Runs no frame and does not call Init, so that a test can see what the table does at its start
  // without pages.
  void Load() {
    ASSERT_TRUE(h.LoadSceneFile(InteractionFixture("table.json"), "Table"));
    table = h.Find("Canvas/Table")->GetComponent<ScrollRectTable>();
  }
  PlayHarness h;
  ScrollRectTable* table = nullptr;
};

}  // namespace

TEST_F(TableTest, WithoutInitTheStartMovesNowhereAndSaysSo) {
  Load();
  h.Frame();
  EXPECT_TRUE(h.Logs().Contains("has no page 0 to move to"));
  EXPECT_EQ(table->currentIndex, 0);
}

TEST_F(TableTest, InitLaysOutPagesAndMarksAndTheButtonsShowAtTheEnds) {
  Load();
  h.Frame();
  table->Init();
  ASSERT_EQ(table->count(), 4);
  // Pages stand side by side, 1334 units apart, so Page2 lies at 2668.
  EXPECT_FLOAT_EQ(h.Find("Canvas/Table/Strip/Page2")->GetRect()->AnchoredPosition().x, 2 * 1334.0f);
  Transform* marks = h.Find("Canvas/Table/Marks")->GetTransform();
  ASSERT_EQ(marks->ChildCount(), 4) << "the old children make way for one mark per page";
  EXPECT_FLOAT_EQ(marks->GetChild(0)->AsRect()->SizeDelta().x, 50);
  ASSERT_EQ(table->indexImgs.size(), 4u);
  EXPECT_EQ(table->indexImgs[0]->GetSprite(), table->lightImg);
  EXPECT_EQ(table->indexImgs[1]->GetSprite(), table->darkImg);
  SceneObject* left = h.Find("Canvas/Table/Left");
  SceneObject* right = h.Find("Canvas/Table/Right");
  // The buttons' alphas are brought up to date in a frame, not inside Init or Press, so a frame
  // must pass before they are read.
  h.Frame();
  EXPECT_EQ(AlphaOf(left), 0);
  EXPECT_EQ(AlphaOf(right), 1);
  // Five presses are more than the four pages need: the index stops at 3 instead of running past
  // the end.
  for (int i = 0; i < 5; ++i) right->GetComponent<Button>()->Press();
  EXPECT_EQ(table->currentIndex, 3);
  h.Frame();
  EXPECT_EQ(AlphaOf(left), 1);
  EXPECT_EQ(AlphaOf(right), 0);
  h.Seconds(0.6);
  // The strip moves left as the index grows, to -4002 for page 3, and needs the 0.6 s to slide
  // there.
  EXPECT_NEAR(h.Find("Canvas/Table/Strip")->GetTransform()->LocalPosition().x, -3 * 1334.0f, 0.5f);
  EXPECT_EQ(table->indexImgs[3]->GetSprite(), table->lightImg);
  table->lockFirstPage = true;
  for (int i = 0; i < 5; ++i) left->GetComponent<Button>()->Press();
  EXPECT_EQ(table->currentIndex, 1) << "a locked first page is not reached by turning back";
  h.Frame();
  // The left button still shows on page 1, although the lock lets it turn no further back.
  EXPECT_EQ(AlphaOf(left), 1);
}

TEST_F(TableTest, AtA1080WideScreenA44UnitPullTurnsAPageAndTheNextWaitsASecond) {
  // The screen size is set before loading, so the table starts with the width that the threshold
  // is checked against.
  h.SetScreenSize(1080, 720);
  Load();
  h.Frame();
  table->Init();
  EXPECT_EQ(ScrollRectTableItem::Threshold(), 43);
  // MoveLeft moves the strip left and so goes forward, from page 0 to 1. A pull to the right does
  // the opposite and turns back.
  table->MoveLeft();
  ASSERT_EQ(table->currentIndex, 1);
  auto* page = h.Find("Canvas/Table/Strip/Page1")->GetComponent<ScrollRectTableItem>();
  UIRect* stickers = page->content.Get();
  stickers->SetAnchoredPosition({43, 0});
  // The pull has to exceed the threshold of 43: exactly 43 leaves the page alone, 44 turns it.
  page->DragCheck();
  EXPECT_EQ(table->currentIndex, 1);
  stickers->SetAnchoredPosition({44, 0});
  page->DragCheck();
  EXPECT_EQ(table->currentIndex, 0);
  // These calls go from 0 to 2 without waiting, so the one-second limit belongs to the page's
  // DragCheck and not to the table.
  table->MoveLeft();
  table->MoveLeft();
  page->DragCheck();
  EXPECT_EQ(table->currentIndex, 2) << "one turn a second per page";
  h.Seconds(1.05);
  // The pull is set again because a second of frames has run since. The check is made on Page1's
  // item while page 2 is current, and it turns the table back from 2 to 1.
  stickers->SetAnchoredPosition({44, 0});
  page->DragCheck();
  EXPECT_EQ(table->currentIndex, 1);
}

TEST_F(TableTest, ShowAllItemRunsBackOverThePagesWithoutInput) {
  Load();
  h.Frame();
  table->Init();
  table->ShowAllItem();
  auto* group = table->GetObject()->GetComponent<CanvasGroup>();
  EXPECT_FALSE(group->blocksRaycasts);
  h.Frame();
  EXPECT_EQ(table->currentIndex, 2);
  h.Seconds(0.5);
  EXPECT_EQ(table->currentIndex, 1);
  h.Seconds(0.5);
  EXPECT_EQ(table->currentIndex, 0);
  EXPECT_FALSE(group->blocksRaycasts);
  // Page 0 is current well before the run is over. Input stays blocked until this last wait has
  // passed.
  h.Seconds(1.05);
  EXPECT_EQ(table->currentIndex, 0);
  EXPECT_TRUE(group->blocksRaycasts);
}

TEST(ListBuilder, WrapsItemsIntoCellsWithDragCopies) {
  PlayHarness h;
  ASSERT_TRUE(h.LoadSceneText("Builder", CanvasScene(R"(
    {"id": 20, "name": "Wheels", "rect": {"position": [-500, 0]},
     "components": [{"SampleScrollViewCreater": {"itemComponentNames": ["ItemSelectEffectBtn"], "prefabComponentNames": ["GameObjectInfo"]}}],
     "children": [
       {"id": 21, "name": "BG", "rect": {"size": [200, 700]}, "components": [{"Image": {}}]},
       {"id": 22, "name": "Wheel0", "rect": {"size": [100, 100]}, "components": [{"Image": {}}]},
       {"id": 23, "name": "Wheel1", "rect": {"size": [100, 100]}, "components": [{"Image": {}}]},
       {"id": 24, "name": "Wheel2", "rect": {"size": [100, 100]}, "components": [{"Image": {}}]}
     ]})")));
  h.Frame();
  auto* builder = h.Find("Canvas/Wheels")->GetComponent<SampleScrollViewCreater>();
  // The order of this array decides which item goes into which cell, as the loop below checks by
  // name.
  builder->items = {Ref<Transform>(h.Find("Canvas/Wheels/Wheel0")->GetTransform()),
                    Ref<Transform>(h.Find("Canvas/Wheels/Wheel1")->GetTransform()),
                    Ref<Transform>(h.Find("Canvas/Wheels/Wheel2")->GetTransform())};
  builder->BG.Reset(h.Find("Canvas/Wheels/BG")->GetRect());
  builder->EditorInit();
  h.Frame();
  SampleScrollView* list = builder->sampleScrollView.Get();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->GetObject()->Name(), "SampleScrollView");
  EXPECT_FLOAT_EQ(list->GetObject()->GetRect()->SizeDelta().y, 0.85f * 700);
  EXPECT_FLOAT_EQ(list->btnWidth, 200);
  // The height of 0.85 * 700 = 595 is split among three items, about 198 each, though the wheels
  // themselves are 100 high.
  EXPECT_FLOAT_EQ(list->btnHeight, 0.85f * 700 / 3) << "cells grow to share the list's height";
  Transform* content = list->content();
  ASSERT_EQ(content->ChildCount(), 3);
  for (int i = 0; i < 3; ++i) {
    Transform* cell = content->GetChild(i);
    SCOPED_TRACE(i);
    EXPECT_EQ(cell->GetObject()->Name(), "ButtonPack");
    ASSERT_EQ(cell->ChildCount(), 1);
    SceneObject* item = cell->GetChild(0)->GetObject();
    EXPECT_EQ(item->Name(), "Wheel" + std::to_string(i));
    auto* creater = item->GetComponent<DragBtnCreater>();
    ASSERT_NE(creater, nullptr);
    EXPECT_TRUE(creater->isHorizontalListener);
    EXPECT_NE(item->GetComponent<DragDirectionCheckBtn>(), nullptr);
    EXPECT_NE(item->GetComponentByName("ItemSelectEffectBtn"), nullptr);
    // The drag copy hangs below the item as Prefab. It must carry DragBtn but none of the item's
    // listening parts, and the two name lists stay apart: ItemSelectEffectBtn goes to the item,
    // GameObjectInfo to the copy.
    Transform* prefab = item->GetTransform()->Find("Prefab");
    ASSERT_NE(prefab, nullptr);
    SceneObject* copy = prefab->GetObject();
    EXPECT_NE(copy->GetComponent<DragBtn>(), nullptr);
    EXPECT_EQ(copy->GetComponent<DragBtnCreater>(), nullptr);
    EXPECT_EQ(copy->GetComponent<DragDirectionCheckBtn>(), nullptr);
    EXPECT_EQ(copy->GetComponentByName("ItemSelectEffectBtn"), nullptr);
    EXPECT_NE(copy->GetComponentByName("GameObjectInfo"), nullptr);
  }
  EXPECT_EQ(h.Find("Canvas/Wheels")->GetTransform()->Find("ItemsParent"), nullptr);
}
