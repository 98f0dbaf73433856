#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/Screen.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/CanvasGroup.h"
#include "src/core/presentation/effects/ItemSelectEffectBG.h"
#include "src/core/presentation/widgets/ScrollRectTable.h"
#include "src/core/presentation/display/ViewDisplay.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/dressup/DressUpDataItem.h"
#include "src/dressup/DressUpEntityCtrl.h"
#include "src/dressup/DressUpFinishBtn.h"
#include "src/dressup/DressUpFinishCheck.h"
#include "src/dressup/DressUpSystemCreate2.h"
#include "src/dressup/ImageChange.h"
#include "src/dressup/TipQuanBtn.h"
#include "src/interaction/triggers/TriggerActivation.h"
#include "engine/ui/Image.h"
#include "tests/play/DressUpPlay.h"
#include "tests/play/SoakWatch.h"

using namespace play;

namespace {

const std::string kRoot = "Canvas/DressUp/";
const std::string kItems = kRoot + "Class2View/Content/";

// The "DressUp" scene from the build list, played until its lists are up.
struct DressUpPlay {
  PlayHarness h;
  DressUpSystemCreate2* system = nullptr;
  std::vector<std::pair<std::string, std::string>> changes;

  explicit DressUpPlay(const std::string& stored = "", bool store = false,
                       const std::function<void(DressUpPlay&)>& beforeStart = nullptr) {
    EXPECT_TRUE(Scenes::LoadBuildList());
    if (store) KeyValueStore::SetString("DressUpData", stored);
    EXPECT_TRUE(h.LoadSceneText("DressUp", AssetsScene("DressUp")));
    system = h.Find("Canvas/DressUp")->GetComponent<DressUpSystemCreate2>();
    system->dressUpChangeEvent.AddListener([this](std::string t, std::string i) { changes.emplace_back(t, i); });
    if (beforeStart) beforeStart(*this);
    h.Seconds(3);  // the opening's Play at 0.5 s, the category table run through its pages back to the first
  }
  SceneObject* Part(const std::string& group, const std::string& part) {
    return h.FindAny(kRoot + "Model/Group_" + group + "/" + part);
  }
  bool Worn(const std::string& group, const std::string& part) { return Part(group, part)->ActiveSelf(); }
  float GroupAlpha(const std::string& group) {
    return CanvasGroup::GroupAlpha(h.Find(kRoot + "Model/Group_" + group));
  }
  // Turns the category table to the type's page first.
  void Category(const std::string& type) {
    const bool second = type == "Pants" || type == "Hair" || type == "Sticker";
    auto* table = h.FindAny(kRoot + "Class1View/Table")->GetComponent<ScrollRectTable>();
    if (second != (table->currentIndex == 1)) {
      ASSERT_TRUE(h.Tap(kRoot + (second ? "Class1View/Next" : "Class1View/Prev")));
      h.Seconds(0.6);
    }
    ASSERT_TRUE(h.Tap(kRoot + "Class1View/Table/Pages/Page" + (second ? "1" : "0") + "/Row/Class_" + type)) << type;
    h.Seconds(0.2);
  }
  void Item(const std::string& type, const std::string& item, double wait = 0.3) {
    ASSERT_TRUE(h.Tap(kItems + "Item_" + type + "_" + item)) << item;
    h.Seconds(wait);
  }
  // The hair brush carried over the whole of a hair part in rows, once the head's zoom (0.6 s) has
  // brought the hair to its place.
  void Rub(const std::string& part) {
    h.Seconds(0.6);
    const std::string brush = kRoot + "Tools/Tool_Hair_Brush/Brush";
    ASSERT_TRUE(h.Press(brush));
    h.Frame();
    SceneObject* hair = Part("Hair", part);
    Vec2 c = h.ScreenPointOf(kRoot + "Model/Group_Hair/" + part);
    float scale = hair->GetTransform()->LossyScale().x / 0.01f;  // screen pixels per part unit
    bool right = true;
    for (float y = -50; y <= 50; y += 14) {
      h.DragTo(c + Vec2((right ? -85.f : 85.f) * scale, y * scale), 3);
      h.DragTo(c + Vec2((right ? 85.f : -85.f) * scale, y * scale), 14);
      right = !right;
    }
    h.Release();
    h.Seconds(0.5);
  }
  bool Shows(const std::string& path) { return h.FindAny(path)->GetComponent<ViewItemDisplay>()->isShowing(); }
  // The wearable parts a child sees on the model of the scene loaded now, by name, sorted.
  std::vector<std::string> OnScreen() {
    std::vector<std::string> out;
    auto* now = h.Find("Canvas/DressUp")->GetComponent<DressUpSystemCreate2>();
    for (auto& part : now->entityDataList) {
      SceneObject* o = part ? part->GetObject() : nullptr;
      auto* ctrl = o ? o->GetComponent<DressUpEntityCtrl>() : nullptr;
      if (ctrl && o->ActiveInHierarchy() && ctrl->IsShowing() && CanvasGroup::GroupAlpha(o) > 0) out.push_back(o->Name());
    }
    std::sort(out.begin(), out.end());
    return out;
  }
};

using Parts = std::vector<std::string>;

int PlayCountOf(const std::string& group) { return Audio::Silent()->PlayCount(group); }

}  // namespace

TEST(DressUpPlayTest, ACategoryShowsItsItemsZoomsAndChoosesForItsTool) {
  DressUpPlay p;
  EXPECT_TRUE(p.h.Logs().ContainsExact("没有服装存档,使用默认服装"));
  EXPECT_TRUE(p.Worn("Dress", "dress1"));  // the default outfit
  EXPECT_TRUE(p.Shows(kRoot + "Class1View"));
  p.Category("Hat");
  for (const char* item : {"Clear", "hat1", "hat2"}) EXPECT_TRUE(p.h.FindAny(kItems + "Item_Hat_" + item)->ActiveSelf());
  EXPECT_FALSE(p.h.FindAny(kItems + "Item_Dress_dress1")->ActiveSelf());
  p.h.Seconds(0.7);
  Transform* model = p.h.FindAny(kRoot + "Model")->GetTransform();
  EXPECT_NEAR(model->LocalScale().x, 1.25f, 1e-3);  // zoomed for hats
  p.Category("Dress");
  p.h.Seconds(0.7);
  EXPECT_NEAR(model->LocalScale().x, 1.0f, 1e-3);
  EXPECT_TRUE(p.changes.empty());
  // The hair has a tool: opening its category puts its first item on, ready to be rubbed in.
  p.Category("Hair");
  using Changes = std::vector<std::pair<std::string, std::string>>;
  EXPECT_EQ(p.changes, (Changes{{"Hair", "hair1"}}));
  EXPECT_TRUE(p.Worn("Hair", "hair1"));
  EXPECT_FALSE(p.Part("Hair", "hair1")->GetComponent<DressUpEntityCtrl>()->IsShowing());
  p.Category("Hat");
  p.Category("Hair");
  EXPECT_EQ(p.changes.size(), 1u);  // the hair is still the current item
}

// The selection's glow lights no category before a choice (none of their lists is open), then stands
// behind the item chosen.
TEST(DressUpPlayTest, TheGlowWaitsForAChoiceAndStandsBehindIt) {
  DressUpPlay p;
  auto* glow = ItemSelectEffectBG::Instance();
  ASSERT_TRUE(glow);
  EXPECT_FALSE(glow->GetObject()->ActiveInHierarchy()) << "lit on arrival, by " << glow->GetTransform()->Parent()->Name();
  p.Category("Hat");
  p.Item("Hat", "hat2");
  EXPECT_TRUE(glow->GetObject()->ActiveInHierarchy());
  EXPECT_EQ(glow->GetTransform()->Parent(), p.h.FindAny(kItems + "Item_Hat_hat2")->GetTransform());
}

TEST(DressUpPlayTest, ItemsSwitchPartsWithASoundBySizeAtMostEveryQuarterSecond) {
  DressUpPlay p;
  p.Category("Hat");
  int small = PlayCountOf("瞳孔"), large = PlayCountOf("换装小件");
  p.Item("Hat", "hat1");
  EXPECT_TRUE(p.Worn("Hat", "hat1"));
  EXPECT_FALSE(p.Worn("Hat", "hat2"));
  EXPECT_EQ(PlayCountOf("瞳孔"), small + 1);
  p.Item("Hat", "hat2", 0.15);
  p.Item("Hat", "hat1", 0.05);  // 0.2 s after the last effect: put on without effect or sound
  EXPECT_TRUE(p.Worn("Hat", "hat1"));
  EXPECT_FALSE(p.Worn("Hat", "hat2"));
  EXPECT_EQ(PlayCountOf("瞳孔"), small + 2);
  p.h.Seconds(0.3);
  p.Category("Dress");
  p.Item("Dress", "dress2");
  EXPECT_EQ(PlayCountOf("换装小件"), large + 1);  // 220 x 240: a large change
  EXPECT_EQ(PlayCountOf("瞳孔"), small + 2);
  // Two item buttons within 0.1 s: only the first counts.
  p.Item("Dress", "dress1", 0);
  p.Item("Dress", "dress2", 0);
  EXPECT_TRUE(p.Worn("Dress", "dress1"));
  EXPECT_EQ(p.h.Logs().ErrorCount(), 0);
}

TEST(DressUpPlayTest, ExclusionFadesGroupsAndBringsTheWornTopBack) {
  DressUpPlay p;
  EXPECT_FLOAT_EQ(p.GroupAlpha("Dress"), 1);
  EXPECT_FLOAT_EQ(p.GroupAlpha("Top"), 0);
  EXPECT_FLOAT_EQ(p.GroupAlpha("Pants"), 0);
  p.Category("Top");
  p.Item("Top", "top2");
  EXPECT_FLOAT_EQ(p.GroupAlpha("Dress"), 0);
  EXPECT_FLOAT_EQ(p.GroupAlpha("Top"), 1);
  EXPECT_FLOAT_EQ(p.GroupAlpha("Pants"), 1);
  EXPECT_TRUE(p.Worn("Dress", "dress1"));  // faded, not taken off
  p.Category("Dress");
  p.Item("Dress", "dress2");
  EXPECT_FLOAT_EQ(p.GroupAlpha("Top"), 0);
  EXPECT_TRUE(p.Worn("Top", "top2"));
  p.Category("Pants");
  p.Item("Pants", "pants1");
  EXPECT_FLOAT_EQ(p.GroupAlpha("Top"), 1);  // the top worn before is back with the trousers
  EXPECT_TRUE(p.Worn("Top", "top2"));
  EXPECT_FLOAT_EQ(p.GroupAlpha("Dress"), 0);
}

TEST(DressUpPlayTest, ClearingTakesATypeOffWithoutAChange) {
  DressUpPlay p;
  p.Category("Hat");
  p.Item("Hat", "hat2");
  size_t changes = p.changes.size();
  p.Item("Hat", "Clear");
  EXPECT_FALSE(p.Worn("Hat", "hat1"));
  EXPECT_FALSE(p.Worn("Hat", "hat2"));
  EXPECT_EQ(p.changes.size(), changes);
  EXPECT_EQ(p.system->currentItemName->itemName, "hat2");
  // A rubbed-in hair taken off starts unrubbed when chosen again.
  p.Category("Hair");
  p.Rub("hair1");
  auto* hair = p.Part("Hair", "hair1")->GetComponent<ImageChange>();
  ASSERT_FLOAT_EQ(hair->completion, 1);
  p.Item("Hair", "Clear");
  EXPECT_FALSE(p.Worn("Hair", "hair1"));
  EXPECT_FLOAT_EQ(hair->completion, 0);
}

// A reveal item raises the change event when chosen and again when its rubbing completes; an item
// with a reveal part listed before a plain one is put on once.
TEST(DressUpPlayTest, RubbingHairInRaisesTheChangeEventTwice) {
  DressUpPlay p;
  p.Category("Hair");
  ASSERT_EQ(p.changes.size(), 1u);
  p.Rub("hair1");
  using Changes = std::vector<std::pair<std::string, std::string>>;
  EXPECT_EQ(p.changes, (Changes{{"Hair", "hair1"}, {"Hair", "hair1"}}));
  EXPECT_TRUE(p.Part("Hair", "hair1")->GetComponent<DressUpEntityCtrl>()->IsShowing());

  p.Item("Hair", "hair2");
  EXPECT_EQ(p.changes.size(), 3u);
  EXPECT_TRUE(p.Worn("Hair", "hair2"));
  EXPECT_TRUE(p.Worn("Hair", "bow2"));
  EXPECT_FALSE(p.Worn("Hair", "hair1"));
  p.Rub("hair2");
  EXPECT_EQ(p.changes.size(), 4u);
  EXPECT_TRUE(p.Worn("Hair", "bow2"));
}

TEST(DressUpPlayTest, TheFinishButtonComesWithTheThirdListedType) {
  DressUpPlay p;
  auto* check = p.h.FindAny("Canvas/DressUp")->GetComponent<DressUpFinishCheck>();
  const std::string finish = kRoot + "Finish";
  p.Category("Hat");
  p.Item("Hat", "hat1");
  p.Item("Hat", "hat2");
  p.Category("Sticker");
  p.Item("Sticker", "sticker1");
  p.Category("Dress");
  p.Item("Dress", "dress2");
  EXPECT_EQ(check->count, 2);
  EXPECT_FALSE(p.Shows(finish));
  p.Category("Top");
  p.Item("Top", "top1");
  EXPECT_TRUE(p.Shows(finish));
  EXPECT_TRUE(check->targetTypeNames.empty());
}

// The finish wired twice (the system's finishBtn and a DressUpFinishBtn) finishes once: one save,
// one sound, one victory.
TEST(DressUpPlayTest, ADoublyWiredFinishRunsOnceAndTheOutfitComesBack) {
  {
    DressUpPlay p("", false, [](DressUpPlay& q) { q.h.FindAny(kRoot + "Finish")->AddComponent<DressUpFinishBtn>(); });
    p.Category("Hat");
    p.Item("Hat", "hat1");
    p.Item("Hat", "hat2");
    p.Category("Hair");  // chosen, not rubbed in: not saved
    p.Category("Dress");
    p.Item("Dress", "dress1");
    ASSERT_TRUE(FramesUntil(p.h, [&] { return p.Shows(kRoot + "Finish"); }, 1));
    p.h.Seconds(3);  // the crown's stars (which play the same sound) have flown
    const int before = PlayCountOf("变身音效");
    ASSERT_TRUE(p.h.Tap(kRoot + "Finish"));
    p.h.Seconds(1.5);
    EXPECT_EQ(PlayCountOf("变身音效"), before + 1);
    EXPECT_EQ(KeyValueStore::GetString("DressUpData"), "{Hat|hat2}&{Dress|dress1}&");
    // Photo mode through the victory view, then the map.
    ASSERT_TRUE(Shown(p.h, "Canvas/PhotoPanel/group_1_Fade/Shutter"));
    ASSERT_TRUE(p.h.Tap("Canvas/PhotoPanel/group_1_Fade/Done"));
    p.h.Seconds(1.5);
    EXPECT_TRUE(p.h.FindAny("Canvas/Victory")->GetComponent<ViewDisplay>()->isShowing());
    ASSERT_TRUE(p.h.Tap("Canvas/Victory/group_1_Scale/Panel/NextBtn"));
    ASSERT_TRUE(FramesUntil(p.h, [] { return Scenes::ActiveSceneName() == "Map"; }, 10));
  }
  DressUpPlay again("{Hat|hat2}&{Dress|dress1}&", true);
  EXPECT_TRUE(again.Worn("Hat", "hat2"));
  EXPECT_FALSE(again.Worn("Hat", "hat1"));
  EXPECT_TRUE(again.Worn("Dress", "dress1"));
  EXPECT_FALSE(again.Worn("Hair", "hair1"));
  EXPECT_TRUE(again.changes.empty());
}

// A top chosen and then covered by the dress again: the store keeps what the child left on screen,
// and the next visit, from the map, shows exactly that.
TEST(DressUpPlayTest, TheNextVisitShowsTheOutfitTheChildLeft) {
  DressUpPlay p;
  p.Category("Hat");
  p.Item("Hat", "hat2");
  p.Category("Dress");
  p.Item("Dress", "dress1");
  p.Category("Top");
  p.Item("Top", "top1");
  p.Category("Dress");
  p.Item("Dress", "dress1");
  EXPECT_EQ(p.OnScreen(), (Parts{"dress1", "hat2"}));
  ASSERT_TRUE(FramesUntil(p.h, [&] { return p.Shows(kRoot + "Finish"); }, 3));
  ASSERT_TRUE(p.h.Tap(kRoot + "Finish"));
  p.h.Seconds(1.5);
  EXPECT_EQ(KeyValueStore::GetString("DressUpData"), "{Hat|hat2}&{Dress|dress1}&");
  ASSERT_TRUE(p.h.Tap("Canvas/PhotoPanel/group_1_Fade/Done"));
  p.h.Seconds(1.5);
  ASSERT_TRUE(p.h.Tap("Canvas/Victory/group_1_Scale/Panel/NextBtn"));
  ASSERT_TRUE(FramesUntil(p.h, [] { return Scenes::ActiveSceneName() == "Map" && !Loading(); }, 15));
  p.h.Seconds(1);
  // The child drags the map along to the dress-up's level and taps it.
  const std::string level = "Canvas/MapZoom/Scroll/Content/6";
  for (int drags = 0; drags < 6 && p.h.ScreenPointOf(level).x > Screen::Width() - 100.0f; ++drags) {
    p.h.Press(Vec2(1150, 600));
    p.h.DragTo(Vec2(350, 600), 12);
    p.h.Seconds(0.5);
    p.h.Release();
    p.h.Seconds(1);
  }
  ASSERT_TRUE(p.h.Tap(level));
  ASSERT_TRUE(FramesUntil(p.h, [] { return Scenes::ActiveSceneName() == "DressUp" && !Loading(); }, 15));
  p.h.Seconds(3);
  EXPECT_EQ(p.OnScreen(), (Parts{"dress1", "hat2"}));
}

// A saved item this scene does not have leaves its type as the default outfit has it, with one
// line each; the mutual exclusion of its type is not applied either, so a known dress stays seen.
TEST(DressUpPlayTest, AnUnknownSavedItemKeepsItsTypesDefault) {
  struct Row {
    const char* stored;
    Parts shown;
    std::vector<const char*> unknown;
  };
  const std::vector<Row> rows = {
      {"{Hat|hat99}&{Dress|../../x}&", {"dress1"}, {"{Hat|hat99}", "{Dress|../../x}"}},
      {"{Hat|hat1}&{Top|top9}&", {"dress1", "hat1"}, {"{Top|top9}"}},
      {"{Cape|cape1}&{Hat|hat2}&{Dress|dress2}&", {"dress2", "hat2"}, {"{Cape|cape1}"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.stored);
    DressUpPlay p(r.stored, true);
    EXPECT_EQ(p.OnScreen(), r.shown);
    for (const char* piece : r.unknown)
      EXPECT_EQ(p.h.Logs().Count(std::string("no such item, the default stays: ") + piece), 1) << piece;
    EXPECT_EQ(p.h.Logs().Count("no such item"), static_cast<int>(r.unknown.size()));
  }
}

TEST(DressUpPlayTest, TheStoreKeepsBrokenPiecesAndTypesApart) {
  {
    SCOPED_TRACE("a broken piece is logged; the rest loads");
    DressUpPlay p("{Hat|hat1}&broken&{Dress|dress2}&{Hair|hair1}&", true);
    EXPECT_EQ(p.h.Logs().Count("Data Error:broken"), 1);
    EXPECT_TRUE(p.Worn("Hat", "hat1"));
    EXPECT_TRUE(p.Worn("Dress", "dress2"));
    EXPECT_FALSE(p.Worn("Dress", "dress1"));
    EXPECT_TRUE(p.Part("Hair", "hair1")->GetComponent<DressUpEntityCtrl>()->IsShowing());  // shown whole
  }
  {
    SCOPED_TRACE("loadTypes: only the dress loads, the hat keeps its default");
    DressUpPlay p("{Hat|hat1}&{Dress|dress2}&", true, [](DressUpPlay& q) { q.system->loadTypes = {"Dress"}; });
    EXPECT_FALSE(p.Worn("Hat", "hat1"));
    EXPECT_TRUE(p.Worn("Dress", "dress2"));
  }
  {
    SCOPED_TRACE("saveTypes: only the hat is written; nothing worn stores the empty text");
    DressUpPlay p("", true, [](DressUpPlay& q) { q.system->saveTypes = {"Hat"}; });
    p.Category("Hat");
    p.Item("Hat", "hat1");
    p.system->SaveData();
    EXPECT_EQ(KeyValueStore::GetString("DressUpData"), "{Hat|hat1}&");
    p.Item("Hat", "Clear");
    p.system->SaveData();
    EXPECT_TRUE(KeyValueStore::HasKey("DressUpData"));
    EXPECT_EQ(KeyValueStore::GetString("DressUpData", "x"), "");
  }
}

TEST(DressUpPlayTest, TheListButtonsSwapAfterTheirMove) {
  DressUpPlay p;
  ASSERT_TRUE(p.h.Tap(kRoot + "ListHide"));
  p.h.Seconds(0.2);
  EXPECT_TRUE(p.h.FindAny(kRoot + "ListHide")->ActiveSelf());
  EXPECT_FALSE(p.h.FindAny(kRoot + "ListShow")->ActiveSelf());
  p.h.Seconds(0.15);
  EXPECT_FALSE(p.h.FindAny(kRoot + "ListHide")->ActiveSelf());
  EXPECT_TRUE(p.h.FindAny(kRoot + "ListShow")->ActiveSelf());
  EXPECT_FALSE(p.Shows(kRoot + "Class1View"));
  p.h.Seconds(0.5);
  ASSERT_TRUE(p.h.Tap(kRoot + "ListShow"));
  p.h.Seconds(0.4);
  EXPECT_TRUE(p.h.FindAny(kRoot + "ListHide")->ActiveSelf());
  EXPECT_TRUE(p.Shows(kRoot + "Class1View"));
}

TEST(DressUpPlayTest, TheStickerFrameScalesBetweenItsLimitsAndTurnsWhileHeld) {
  DressUpPlay p;
  p.Category("Sticker");
  p.Item("Sticker", "sticker1");
  const std::string frame = kRoot + "Model/StickerFrame";
  ASSERT_TRUE(p.Shows(frame));
  p.h.Seconds(0.5);
  Transform* sticker = p.Part("Sticker", "sticker1")->GetTransform();
  for (int i = 0; i < 7; ++i) {
    ASSERT_TRUE(p.h.Tap(frame + "/add"));
    p.h.Seconds(0.3);
  }
  EXPECT_NEAR(sticker->LocalScale().x, 1.5f, 1e-4);
  for (int i = 0; i < 9; ++i) {
    ASSERT_TRUE(p.h.Tap(frame + "/reduce"));
    p.h.Seconds(0.3);
  }
  EXPECT_NEAR(sticker->LocalScale().x, 0.8f, 1e-4);
  // Dragging the frame carries the sticker.
  Vec2 at = p.h.ScreenPointOf(frame);
  p.h.Press(at + Vec2(0, 40));
  p.h.DragTo(at + Vec2(60, 40), 6);
  p.h.Release();
  EXPECT_NEAR(sticker->Position().x, p.h.FindAny(frame)->GetTransform()->Position().x, 1e-4);
  EXPECT_GT(p.h.ScreenPointOf(frame).x, at.x + 40);
  ASSERT_TRUE(p.h.Press(frame + "/TurnRight"));
  p.h.Frames(10);
  p.h.Release();
  EXPECT_NEAR(sticker->LocalEulerAngles().z, 11, 1.01);
  // Confirmed and reopened, the frame comes back at its confirmed scale.
  ASSERT_TRUE(p.h.Tap(frame + "/ok"));
  p.h.Seconds(1);
  EXPECT_FALSE(p.Shows(frame));
  p.h.FindAny(frame)->GetComponent<TipQuanBtn>()->_Open();
  p.h.Seconds(1);
  EXPECT_NEAR(p.h.FindAny(frame)->GetTransform()->LocalScale().x, 0.8f, 1e-3);
}

// The sticker's frame flung off the screen and let go off the glass: frame and sticker come to rest
// wholly on the screen beside that edge, still in hand, and the sticker is in the photo. By the left
// edge the frame would lie under the hair button, past the top-left corner under the house button:
// there it goes back to where the drag began.
TEST(DressUpPlayTest, TheStickerFrameLetGoOffTheScreenStaysOnItAndTheStickerIsInThePhoto) {
  struct Fling {
    const char* name;
    Vec2 to;  // where the finger leaves the glass, in screen sizes
    bool back;
  };
  for (const Fling& f : {Fling{"off the right edge", {1.3f, 0.5f}, false}, Fling{"off the bottom edge", {0.3f, -0.3f}, false},
                         Fling{"off the left edge", {-0.3f, 0.53f}, true},
                         Fling{"past the top-left corner", {-0.2f, 1.2f}, true}}) {
    SCOPED_TRACE(f.name);
    DressUpPlay p;
    p.Category("Sticker");
    p.Item("Sticker", "sticker1");
    const std::string frame = kRoot + "Model/StickerFrame";
    ASSERT_TRUE(p.Shows(frame));
    p.h.Seconds(0.5);
    SceneObject* sticker = p.Part("Sticker", "sticker1");
    const Vec2 from = p.h.ScreenPointOf(frame);
    const Vec2 screen(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    p.h.Press(from + Vec2(0, 40));
    p.h.DragTo(Vec2(f.to.x * screen.x, f.to.y * screen.y), 8);
    p.h.Release(Vec2(f.to.x * screen.x, f.to.y * screen.y));
    p.h.Seconds(0.5);
    EXPECT_TRUE(WhollyOnScreen(p.h.FindAny(frame)));
    EXPECT_TRUE(OnTheScreen(OnScreen(sticker)));
    EXPECT_NEAR(sticker->GetTransform()->Position().x, p.h.FindAny(frame)->GetTransform()->Position().x, 1e-4);
    EXPECT_NEAR(sticker->GetTransform()->Position().y, p.h.FindAny(frame)->GetTransform()->Position().y, 1e-4);
    if (f.back) {
      EXPECT_NEAR((p.h.ScreenPointOf(frame) - from).Length(), 0, 1);
      continue;
    }
    EXPECT_GT((p.h.ScreenPointOf(frame) - from).Length(), 100) << "it rests by the edge it was flung to";
    // Still in hand: a drag on the frame moves it again.
    const Vec2 rest = p.h.ScreenPointOf(frame);
    p.h.Press(rest);
    p.h.DragTo(Vec2(screen.x * 0.3f, screen.y * 0.5f), 6);
    p.h.Release();
    EXPECT_GT((p.h.ScreenPointOf(frame) - rest).Length(), 50);
    p.h.Press(p.h.ScreenPointOf(frame));
    p.h.DragTo(Vec2(f.to.x * screen.x, f.to.y * screen.y), 8);
    p.h.Release(Vec2(f.to.x * screen.x, f.to.y * screen.y));
    p.h.Seconds(0.5);
    ASSERT_TRUE(p.h.Tap(frame + "/ok"));
    p.h.Seconds(0.5);
    p.Category("Hat");
    p.Item("Hat", "hat1");
    p.Category("Dress");
    p.Item("Dress", "dress2");
    p.Category("Top");
    p.Item("Top", "top1");
    ASSERT_TRUE(FramesUntil(p.h, [&] { return p.Shows(kRoot + "Finish"); }, 3));
    p.h.Seconds(3);
    ASSERT_TRUE(p.h.Tap(kRoot + "Finish"));
    p.h.Seconds(1.5);
    ASSERT_TRUE(Shown(p.h, "Canvas/PhotoPanel/group_1_Fade/Shutter"));
    EXPECT_TRUE(OnTheScreen(OnScreen(sticker))) << "in the photo";
    EXPECT_TRUE(sticker->ActiveInHierarchy());
    EXPECT_GT(CanvasGroup::GroupAlpha(sticker), 0.9f);
    if (f.to.y < 0) p.h.SaveFrame(std::filesystem::temp_directory_path().string() + "/playbox-dressup_sticker_photo.png");
  }
}

// The finish tick pressed while the sticker's frame is open and the hair's close-up is on: photo mode
// shows the whole bear with its sticker, without the frame or the dressing's side column, and the
// photo saved holds the bear, not the shutter, the done button or the frame buttons over the scene.
TEST(DressUpPlayTest, ThePhotoHoldsTheWholeBearAndNoControl) {
  DressUpPlay p;
  for (const auto& [type, item] : {std::pair{"Hat", "hat1"}, {"Dress", "dress2"}, {"Top", "top1"}, {"Sticker", "sticker1"}}) {
    p.Category(type);
    p.Item(type, item);
  }
  ASSERT_TRUE(p.Shows(kRoot + "Model/StickerFrame"));
  p.Category("Hair");
  p.h.Seconds(1);
  SceneObject* model = p.h.Find(kRoot + "Model");
  ASSERT_GT(model->GetTransform()->LocalScale().x, 1.1f) << "the hair's close-up";
  ASSERT_TRUE(p.h.Tap(kRoot + "Finish"));
  SceneObject* shutter = p.h.FindAny("Canvas/PhotoPanel/group_1_Fade/Shutter");
  ASSERT_TRUE(FramesUntil(p.h, [&] { return CanvasGroup::GroupAlpha(shutter) > 0.99f; }, 5));
  p.h.Seconds(1);
  EXPECT_FLOAT_EQ(model->GetTransform()->LocalScale().x, 1) << "the whole bear";
  EXPECT_FALSE(p.Shows(kRoot + "Model/StickerFrame"));
  EXPECT_TRUE(p.Worn("Sticker", "sticker1"));
  for (const char* side : {"Canvas/HomeBtn", "Canvas/WardrobeDoor", "Canvas/DressUp/Crown", "Canvas/DressUp/Tool_Hair",
                           "Canvas/DressUp/Tools/Tool_Hair_Brush/Brush", "Canvas/DressUp/ListHide"})
    EXPECT_LT(CanvasGroup::GroupAlpha(p.h.FindAny(side)), 0.05f) << side;
  const std::vector<Spot> controls = ShownControls(p.h);
  EXPECT_GE(controls.size(), 5u) << "the shutter, done and the three frame buttons";
  ExpectNoControlIn(p.h, controls);
  EXPECT_EQ(p.h.Logs().ErrorCount(), 0) << p.h.Logs().Dump();
}

// What the child finds on the screen: the hair button shows hair beside the one brush, the clear items
// show taking a garment off, and on a 4:3 screen every button of the scene is whole on the screen and
// answers: the page arrow, the list toggle, the finish tick, the wardrobe door and the home button.
TEST(DressUpScreensTest, TheButtonsReadRightAndAnswerOnA4to3Screen) {
  PlayHarness h;
  h.SetScreenSize(1024, 768);
  ASSERT_TRUE(Scenes::LoadBuildList());
  ASSERT_TRUE(h.LoadSceneText("DressUp", AssetsScene("DressUp")));
  h.Seconds(3);
  auto sprite = [&](const std::string& path) {
    SceneObject* o = h.FindAny(path);
    Image* image = o ? o->GetComponent<Image>() : nullptr;
    return image && image->GetSprite() ? image->GetSprite()->Name() : std::string();
  };
  const std::string brush = sprite(kRoot + "Tools/Tool_Hair_Brush/Brush");
  for (const char* tool : {"Tool_Hair", "Tool_Hair/Picture"}) EXPECT_NE(sprite(kRoot + tool), brush) << tool;
  for (const char* type : {"Hat", "Top", "Hair", "Sticker"}) {
    std::string clear = sprite(kItems + "Item_" + type + "_Clear/Picture");
    EXPECT_EQ(clear, "takeoff") << type;  // a sprite is named by the last part of its path
  }
  for (const std::string& path : {kRoot + "Class1View/Next", kRoot + "ListHide", kRoot + "Tool_Hair",
                                 kRoot + "Tools/Tool_Hair_Brush/Brush", std::string("Canvas/WardrobeDoor"),
                                 std::string("Canvas/HomeBtn")}) {
    ASSERT_NE(h.FindAny(path), nullptr) << path;
    EXPECT_TRUE(OnTheScreen(OnScreen(h.FindAny(path)))) << path;
  }
  ASSERT_TRUE(h.Tap(kRoot + "Class1View/Next"));
  h.Seconds(0.6);
  EXPECT_EQ(h.FindAny(kRoot + "Class1View/Table")->GetComponent<ScrollRectTable>()->currentIndex, 1);
  ASSERT_TRUE(h.Tap(kRoot + "Class1View/Prev"));
  h.Seconds(0.6);
  for (const char* type : {"Hat", "Dress", "Top"}) {
    ASSERT_TRUE(h.Tap(kRoot + "Class1View/Table/Pages/Page0/Row/Class_" + type)) << type;
    h.Seconds(0.3);
    ASSERT_TRUE(h.Tap(kItems + "Item_" + type + "_" + (std::string(type) == "Hat" ? "hat2" : std::string(type) == "Dress" ? "dress2" : "top1")));
    h.Seconds(0.4);
  }
  h.Seconds(0.6);
  ASSERT_TRUE(Shown(h, kRoot + "Finish"));
  EXPECT_TRUE(OnTheScreen(OnScreen(h.Find(kRoot + "Finish"))));
  ASSERT_TRUE(h.Tap(kRoot + "ListHide"));
  h.Seconds(0.8);
  EXPECT_TRUE(Shown(h, kRoot + "ListShow"));
  EXPECT_TRUE(OnTheScreen(OnScreen(h.Find(kRoot + "ListShow"))));
  ASSERT_TRUE(h.Tap(kRoot + "ListShow"));
  h.Seconds(0.8);
  // Photo mode: the photo panel's words stand alone, the scene's title makes way.
  ASSERT_TRUE(h.Tap(kRoot + "Finish"));
  h.Seconds(1.5);
  ASSERT_TRUE(Shown(h, "Canvas/PhotoPanel/group_1_Fade/Shutter"));
  EXPECT_LT(CanvasGroup::GroupAlpha(h.Find("Canvas/Title")), 0.01f);
  h.SaveFrame(std::filesystem::temp_directory_path().string() + "/playbox-dressup_photo_4x3.png");
  ASSERT_TRUE(h.Tap("Canvas/PhotoPanel/group_1_Fade/Done"));
  h.Seconds(1.5);
  EXPECT_GT(CanvasGroup::GroupAlpha(h.Find("Canvas/Title")), 0.99f);
  EXPECT_EQ(h.Logs().ErrorCount(), 0);
}

// The victory card after the photo stands beside the bear the child dressed, whole on the screen,
// with its face in sight under the dim, at every screen shape; the house button over it, undimmed,
// leads home.
TEST(DressUpScreensTest, TheVictoryCardLeavesTheBearsFaceInSightAndTheHouseButtonOverItLeadsHome) {
  for (auto [w, hgt] : {std::pair{1334, 750}, std::pair{1024, 768}, std::pair{2340, 1080}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(hgt));
    PlayHarness h;
    h.SetScreenSize(w, hgt);
    ASSERT_TRUE(Scenes::LoadBuildList());
    ASSERT_TRUE(h.LoadSceneText("DressUp", AssetsScene("DressUp")));
    h.Seconds(3);
    const Color before = ColourAt(h, "Canvas/HomeBtn");
    for (auto [type, item] : {std::pair{"Hat", "hat2"}, std::pair{"Dress", "dress2"}, std::pair{"Top", "top1"}}) {
      ASSERT_TRUE(h.Tap(kRoot + "Class1View/Table/Pages/Page0/Row/Class_" + type)) << type;
      h.Seconds(0.3);
      ASSERT_TRUE(h.Tap(kItems + "Item_" + type + "_" + item)) << item;
      h.Seconds(0.4);
    }
    ASSERT_TRUE(FramesUntil(h, [&] { return Shown(h, kRoot + "Finish"); }, 3));
    ASSERT_TRUE(h.Tap(kRoot + "Finish"));
    h.Seconds(1.5);
    ASSERT_TRUE(h.Tap("Canvas/PhotoPanel/group_1_Fade/Done"));
    h.Seconds(1.5);
    ASSERT_TRUE(Shown(h, "Canvas/Victory/group_1_Scale/Panel/NextBtn"));
    const Rect card = OnScreen(h.Find("Canvas/Victory/group_1_Scale/Panel"));
    EXPECT_FALSE(card.Overlaps(OnScreen(h.FindAny(kRoot + "Model/Head")))) << "the card over the bear's face";
    EXPECT_TRUE(OnTheScreen(card));
    ExpectHomeLeadsHomeOverTheVictory(h, before);
    EXPECT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Dump();
  }
}

// The home button leaves for the map at any moment, the wardrobe door for the wardrobe.
TEST(DressUpScreensTest, HomeLeadsToTheMapAndTheDoorToTheWardrobe) {
  for (const auto& [button, scene] : {std::pair<std::string, std::string>{"Canvas/HomeBtn", "Map"},
                                      {"Canvas/WardrobeDoor", "Wardrobe"}}) {
    PlayHarness h;
    ASSERT_TRUE(Scenes::LoadBuildList());
    ASSERT_TRUE(h.LoadSceneText("DressUp", AssetsScene("DressUp")));
    h.Seconds(0.6);  // mid run-through of the categories
    ASSERT_TRUE(h.Tap(button));
    ASSERT_TRUE(FramesUntil(h, [&] { return !Loading() && Scenes::ActiveSceneName() == scene; }, 15)) << button;
    EXPECT_EQ(h.Logs().ErrorCount(), 0) << button;
  }
}
