/*
 * Plays small scenes around a switcher that shows one of three child pictures, and checks what a
 * contact, a call by name, a button and an item list each do to it. Wardrobe loads two switchers
 * and counts their events; ListScene adds the item list and its finish button to that base. A test
 * starts a change on one switcher, lets it run along the association to the other, and reads both
 * back as short strings. Components are looked up after the scene text is loaded, and waits
 * between steps let fades and time limits run out. The category menu at the end has its own scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "src/core/ButtonWithEvent.h"
#include "src/core/GameObjectInfo.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/dressup/ChangeDisplayManager.h"
#include "src/dressup/LinkMenuCtrl.h"
#include "src/dressup/ScrollViewWithDressUpBtn.h"
#include "src/interaction/lists/DragBtn.h"
#include "src/interaction/lists/ScrollViewWithDragCreateBtn.h"
#include "src/interaction/triggers/TriggerActivation.h"
#include "tests/src/dressup/DressupScene.h"

namespace {

// Children get the ids id * 10 + 1 to id * 10 + 3, so switcher 10 owns 101 to 103 and switcher 20
// owns 201 to 203; ids added by a test must stay clear of these. The extra text goes unchanged
// between the braces of ChangeDisplayManager, so it has to be complete JSON fields without a
// trailing comma, or empty.
std::string Outfits(int id, const std::string& name, int x, const std::string& extra) {
  auto child = [](int cid, const std::string& n) {
    return R"({"id": )" + std::to_string(cid) + R"(, "name": ")" + n +
           R"(", "rect": {"size": [100, 100]}, "components": [{"Image": {}}]})";
  };
  return R"({"id": )" + std::to_string(id) + R"(, "name": ")" + name + R"(", "rect": {"position": [)" +
         std::to_string(x) + R"(, 0], "size": [200, 300]}, "components": [{"Image": {}}, {"TriggerActivation": {}},
         {"ChangeDisplayManager": {)" +
         extra + R"(}}], "children": [)" + child(id * 10 + 1, "Red") + ", " + child(id * 10 + 2, "Blue") + ", " +
         child(id * 10 + 3, "Green") + "]}";
}

// A bear whose outfit switcher passes every change on to its reflection in a mirror.
struct Wardrobe {
  PlayHarness h;
  ChangeDisplayManager* bear = nullptr;
  ChangeDisplayManager* mirror = nullptr;
  int bearEvents = 0, mirrorEvents = 0;

  // By default only the bear has an association, to id 20, so a change runs one way. The canvas
  // children in `more` are given without a leading comma, which the constructor adds.
  explicit Wardrobe(const std::string& bearExtra = R"("Association": {"ref": 20})", const std::string& mirrorExtra = "",
                    const std::string& more = "") {
    std::string kids = Outfits(10, "Bear", -300, bearExtra) + ", " + Outfits(20, "Mirror", 300, mirrorExtra);
    if (!more.empty()) kids += ", " + more;
    EXPECT_TRUE(h.LoadSceneText("Wardrobe", DressupScene(kids)));
    bear = h.Find("Canvas/Bear")->GetComponent<ChangeDisplayManager>();
    mirror = h.Find("Canvas/Mirror")->GetComponent<ChangeDisplayManager>();
    // Both listeners capture this, so a Wardrobe has to stay where it was built and must not be
    // copied or moved.
    bear->changeDisplayEvent.AddListener([this] { ++bearEvents; });
    mirror->changeDisplayEvent.AddListener([this] { ++mirrorEvents; });
    // The listeners are in place before this first frame, so an event raised while the scene
    // settles would be counted. A test that expects exactly 1 after one drop therefore also shows
    // that settling raises none.
    h.Frame();
    h.Seconds(0.5);
  }
  // An empty value gives an object without GameObjectInfo, the case of a contact that names no
  // outfit.
  SceneObject* Item(const std::string& value) {
    SceneObject* o = SceneObject::Create("Item_" + value);
    if (!value.empty()) o->AddComponent<GameObjectInfo>()->valueName = value;
    return o;
  }
  // What each child of a switcher shows: '1' at alpha 1, '0' active at alpha 0, '-' off.
  std::string Looks(const std::string& who) {
    std::string out;
    for (const char* c : {"Red", "Blue", "Green"}) {
      // A switched-off child must still be found to be reported as '-', hence FindAny.
      SceneObject* o = h.FindAny("Canvas/" + who + "/" + c);
      auto* g = o->GetComponent<CanvasGroup>();
      // Without a CanvasGroup a child counts as alpha 1, so untouched children read '1'. A fade
      // under way falls to one side: 0.6 reads '1', while 0.5 and below read '0'.
      float a = g ? g->Alpha() : 1.0f;
      out += !o->ActiveSelf() ? '-' : a > 0.5f ? '1' : '0';
    }
    return out;
  }
  // Takes the contact route: a fresh item goes through the bear's TriggerActivation, not straight
  // to ChangeDisplayManager, so the link between the two components is tested as well.
  void Drop(const std::string& value) {
    h.Find("Canvas/Bear")->GetComponent<TriggerActivation>()->Activation(Item(value));
  }
};

}  // namespace

// The two routes leave different states. A contact only moves alphas, giving "010" with all three
// children active; a change by name switches the others off, giving "--1".
TEST(SwitcherTest, AChainOfTwoChangesByContactAndByName) {
  Wardrobe w;
  w.Drop("Blue");
  EXPECT_EQ(w.Looks("Bear"), "010");
  EXPECT_EQ(w.Looks("Mirror"), "010");
  EXPECT_EQ(w.bearEvents, 1);
  EXPECT_EQ(w.mirrorEvents, 1);
  // One effect, on the first switcher only.
  EXPECT_EQ(PlayCount("换装小件"), 1);
  EXPECT_EQ(w.bear->GetActiveName(), "Red");  // by contact the others stay active

  // Puts more than a quarter of a second between the two changes, so the second effect cannot be
  // held back by the limit on effects and the count can reach 2.
  w.h.Seconds(0.5);
  w.bear->ChangeDisplayWithName("Green", true);
  EXPECT_EQ(w.Looks("Bear"), "--1");
  EXPECT_EQ(w.Looks("Mirror"), "--1");
  EXPECT_EQ(w.bear->GetActiveName(), "Green");
  EXPECT_EQ(w.bearEvents, 2);
  EXPECT_EQ(w.mirrorEvents, 2);
  EXPECT_EQ(PlayCount("换装小件"), 2);

  // A name that matches no child is not ignored: it switches every child off, and the active name
  // is then empty.
  w.bear->ChangeDisplayWithName("Nothing", false);
  EXPECT_EQ(w.Looks("Bear"), "---");
  EXPECT_EQ(w.bear->GetActiveName(), "");
}

// A scene's button names the change by its child's name.
TEST(SwitcherTest, AButtonOfTheSceneChangesByName) {
  // The button targets id 10, the bear, and passes one argument only. It lies at y -340 to -260,
  // below the switchers, which end at y -150, so the tap can reach nothing but the button.
  Wardrobe w(R"("Association": {"ref": 20})", "",
             R"({"id": 30, "name": "BlueBtn", "rect": {"position": [0, -300], "size": [120, 80]}, "components": [{"Image": {}},
                 {"Button": {"onClick": [{"target": {"ref": 10}, "method": "ChangeDisplayWithName", "arg": "Blue"}]}}]})");
  // Checked before the tap, so that a scene that failed to load or bind cleanly shows its log here
  // and not just as a missing change.
  EXPECT_EQ(w.h.Logs().ErrorCount(), 0) << w.h.Logs().Dump();
  ASSERT_TRUE(w.h.Tap("Canvas/BlueBtn"));
  EXPECT_EQ(w.Looks("Bear"), "-1-");
  EXPECT_EQ(w.Looks("Mirror"), "-1-");
  EXPECT_EQ(PlayCount("换装小件"), 1) << "with the change effect";
}

// The events mean that a contact was handled, not that a picture changed. Listeners cannot take
// them as proof of a new outfit, and the association is followed even when nothing changes.
TEST(SwitcherTest, AContactWithoutInfoChangesNothingButStillRaisesTheEvents) {
  Wardrobe w;
  w.Drop("");
  EXPECT_EQ(w.Looks("Bear"), "111");
  EXPECT_EQ(w.bearEvents, 1);
  EXPECT_EQ(w.mirrorEvents, 1);
  EXPECT_EQ(PlayCount("换装小件"), 0);
}

TEST(SwitcherTest, TwoDropsWithinAQuarterSecondGiveOneEffectPerSwitcher) {
  const std::string effect = R"({"id": 30, "name": "Puff", "active": false, "transform": {},
      "components": [{"ParticleSystem": {}}, {"DestroyByTime": {}}]})";
  // With particlePrefab set, the bear plays "18换物品" with a copy of the template, where a switcher
  // without one plays "换装小件". The two counts thus tell whose effect ran.
  Wardrobe w(R"("Association": {"ref": 20},
             "particlePrefab": {"ref": 30})",
             "", effect);
  auto puffs = [&] {
    int n = 0;
    // The template is itself a canvas child named Puff, but inactive, so only running copies are
    // counted.
    for (auto& o : w.h.Find("Canvas")->Children())
      if (o->Name().starts_with("Puff") && o->ActiveSelf() && !o->IsDestroyed()) ++n;
    return n;
  };
  w.Drop("Blue");
  // Only the effect is limited, not the change: 0.1 s after the first drop the outfit still goes
  // on to Green, while sound and copy stay at one.
  w.h.Seconds(0.1);
  w.Drop("Green");
  EXPECT_EQ(w.Looks("Bear"), "001");
  EXPECT_EQ(w.Looks("Mirror"), "001");
  EXPECT_EQ(PlayCount("18换物品"), 1);
  EXPECT_EQ(puffs(), 1);
  // The mirror keeps its own limit, and without a template plays the shared effect.
  w.mirror->ChangeDisplay(w.Item("Red"), true);
  EXPECT_EQ(PlayCount("换装小件"), 1);
  // The third drop comes 0.4 s after the first and 0.3 s after the second, past a quarter of a
  // second counted from either, so the effect plays again.
  w.h.Seconds(0.3);
  w.Drop("Red");
  EXPECT_EQ(PlayCount("18换物品"), 2);
  EXPECT_EQ(puffs(), 2);  // the switcher leaves its copies to their own timers
}

// The mirror points back at the bear, so a change would go round without end. Each switcher is
// visited once, then the way back to the starting one is refused and logged.
TEST(SwitcherTest, ALoopedChainStopsWithOneLogLine) {
  Wardrobe w(R"("Association": {"ref": 20})", R"("Association": {"ref": 10})");
  w.Drop("Blue");
  EXPECT_EQ(w.bearEvents, 1);
  EXPECT_EQ(w.mirrorEvents, 1);
  EXPECT_EQ(w.Looks("Mirror"), "010");
  EXPECT_EQ(w.h.Logs().Count("loops back"), 1);
  // Starting from the other end shows that the loop guard is cleared after each change: both
  // switchers answer again, and the refusal is logged a second time.
  w.mirror->ChangeDisplayWithName("Red", false);
  EXPECT_EQ(w.bearEvents, 2);
  EXPECT_EQ(w.mirrorEvents, 2);
  EXPECT_EQ(w.h.Logs().Count("loops back"), 2);
}

namespace {

// The cell sends itself as the message value (its own id in the ref), so the switcher reads the
// outfit from the cell's GameObjectInfo, just as it does from a dropped item. The target is id 10,
// the bear, until the list is retargeted.
std::string TapCell(int id, const std::string& value, int x) {
  return R"({"id": )" + std::to_string(id) + R"(, "name": ")" + value + R"(", "rect": {"position": [)" +
         std::to_string(x) +
         R"(, 0], "size": [100, 100]}, "components": [{"Image": {}}, {"GameObjectInfo": {"valueName": ")" + value +
         R"("}}, {"ButtonWithEvent": {"clickMsg": {"TargetGO": {"ref": 10}, "MessageName": "ChangeDisplay",
         "value": {"ref": )" +
         std::to_string(id) + "}}}}]}";
}

// The item list under the bear: three tap cells and a pull-out cell in a horizontal list with arrows.
const std::string kList = R"({"id": 40, "name": "List", "rect": {"position": [0, -250], "size": [400, 120]},
  "components": [{"Image": {}}, {"CanvasGroup": {}}, {"ViewItemDisplay": {"displayAnimType": "Fade"}}, {"RectMask": {}},
    {"ScrollRect": {"horizontal": true, "vertical": false, "content": {"ref": 42}, "viewport": {"ref": 41},
                    "horizontalScrollbar": {"ref": 50}}},
    {"SampleScrollView2": {}}, {"ScrollViewWithDragCreateBtn": {"triggerGameObject": {"ref": 10}}},
    {"ScrollViewWithDressUpBtn": {"triggerGameObject": {"ref": 10}, "finishBtn": {"ref": 60},
       "leftBtn": {"ref": 51}, "rightBtn": {"ref": 52}}}],
  "children": [{"id": 41, "name": "Viewport", "rect": {"size": [400, 120]}, "children": [
    {"id": 42, "name": "Items", "rect": {"pivot": [0, 0.5], "anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "position": [-200, 0], "size": [900, 100]},
     "children": [)" + TapCell(43, "Red", 60) +
                          ", " + TapCell(44, "Blue", 180) + ", " + TapCell(45, "Green", 300) +
                          R"(, {"id": 46, "name": "Pull", "rect": {"position": [420, 0], "size": [100, 100]},
        "components": [{"Image": {}}, {"DragBtnCreater": {"prafeb": {"ref": 47}}}],
        "children": [{"id": 47, "name": "prefab", "active": false, "rect": {"size": [100, 100]},
          "components": [{"Image": {}}, {"GameObjectInfo": {"valueName": "Green"}}, {"DragBtn": {}}]}]}]}]}]},
  {"id": 50, "name": "Bar", "rect": {"position": [0, -330], "size": [400, 20]}, "components": [{"Image": {}}, {"Scrollbar": {}}]},
  {"id": 51, "name": "Left", "rect": {"position": [-240, -250], "size": [60, 60]}, "components": [{"Image": {}}, {"Button": {}}]},
  {"id": 52, "name": "Right", "rect": {"position": [240, -250], "size": [60, 60]}, "components": [{"Image": {}}, {"Button": {}}]},
  {"id": 60, "name": "Fin", "rect": {"position": [500, 300], "size": [100, 100]},
   "components": [{"Image": {}}, {"CanvasGroup": {}}, {"ViewItemDisplay": {}}]})";

// The base constructor has loaded the scene and let it settle before the list is looked up here.
// The list, bar and finish button use ids 40 to 60, clear of the switchers and their children.
struct ListScene : Wardrobe {
  ScrollViewWithDressUpBtn* list = nullptr;
  Scrollbar* bar = nullptr;
  int finished = 0;
  ListScene() : Wardrobe(R"("Association": {"ref": 20})", "", kList) {
    list = h.Find("Canvas/List")->GetComponent<ScrollViewWithDressUpBtn>();
    bar = h.Find("Canvas/Bar")->GetComponent<Scrollbar>();
    list->finEvent.AddListener([this] { ++finished; });
  }
  bool FinShowing() { return h.Find("Canvas/Fin")->GetComponent<ViewItemDisplay>()->isShowing(); }
};

}  // namespace

// The finish button follows the switcher's event: it stays away through Play and appears with the
// first change. Finishing raises finEvent, then hides both the button and the list.
TEST(ItemListTest, FinishButtonAfterTheFirstChangeAndFinishingOncePerPlay) {
  ListScene s;
  EXPECT_FALSE(s.FinShowing());
  s.list->Play();
  s.h.Seconds(1);
  EXPECT_FALSE(s.FinShowing());
  EXPECT_TRUE(s.h.Tap("Canvas/List/Viewport/Items/Blue"));
  s.h.Seconds(0.6);
  EXPECT_EQ(s.Looks("Bear"), "010");
  EXPECT_EQ(s.Looks("Mirror"), "010");
  EXPECT_TRUE(s.FinShowing());
  EXPECT_TRUE(s.list->finishBtnShow);

  EXPECT_TRUE(s.h.Tap("Canvas/Fin"));
  s.h.Seconds(0.6);
  EXPECT_EQ(s.finished, 1);
  EXPECT_FALSE(s.FinShowing());
  EXPECT_FALSE(s.h.Find("Canvas/List")->GetComponent<ViewItemDisplay>()->isShowing());
  // The play is already finished, so a direct call must not raise finEvent again.
  s.list->finishBtnClick();
  EXPECT_EQ(s.finished, 1);

  // A second Play neither doubles the hooks nor keeps the old state.
  s.list->Play();
  s.h.Seconds(1);
  EXPECT_FALSE(s.list->viewIsHide);
  // This change comes from code and not from a cell, and the button still appears, because the
  // list listens to the switcher itself.
  s.bear->ChangeDisplayWithName("Red", false);
  s.h.Seconds(0.6);
  EXPECT_TRUE(s.FinShowing());
  s.list->finishBtnClick();
  s.list->finishBtnClick();
  EXPECT_EQ(s.finished, 2);
}

// The arrows follow the scrollbar without Play having been called, and they change inside
// SetValue, as no frame runs before the checks.
TEST(ItemListTest, ArrowsHideAtTheEndsAndGlideTheList) {
  ListScene s;
  SceneObject* left = s.h.Find("Canvas/Left");
  SceneObject* right = s.h.Find("Canvas/Right");
  struct Case {
    float value;
    bool left, right;
  };
  // The cases fence in the limits: 0.02 hides the left arrow and 0.05 does not, 0.97 hides the
  // right one and 0.95 does not. The later cases also show that a hidden arrow comes back.
  for (Case c : {Case{0.5f, true, true}, Case{0.97f, true, false}, Case{0.02f, false, true}, Case{0.95f, true, true},
                 Case{0.05f, true, true}}) {
    SCOPED_TRACE(c.value);
    s.bar->SetValue(c.value);
    EXPECT_EQ(left->ActiveSelf(), c.left);
    EXPECT_EQ(right->ActiveSelf(), c.right);
  }
  s.bar->SetValue(0.2f);
  EXPECT_TRUE(s.h.Tap("Canvas/Right"));
  EXPECT_TRUE(s.h.Logs().Contains("startValue:0.2"));
  // From 0.2 to 1 the midpoint is 0.6, so the bounds 0.45 and 0.75 accept a glide about half done
  // after 0.25 s and reject both a jump and a standstill.
  s.h.Seconds(0.25);
  EXPECT_GT(s.bar->Value(), 0.45f);
  EXPECT_LT(s.bar->Value(), 0.75f);
  s.h.Seconds(0.5);
  EXPECT_FLOAT_EQ(s.bar->Value(), 1.0f);
  EXPECT_FALSE(right->ActiveSelf());
  s.list->ToLeft();
  s.h.Seconds(0.6);
  EXPECT_FLOAT_EQ(s.bar->Value(), 0.0f);
  EXPECT_FALSE(left->ActiveSelf());
}

TEST(ItemListTest, RetargetPointsEveryCellAtTheNewSwitcher) {
  ListScene s;
  s.list->Play();
  s.h.Seconds(1);
  // Sets both switchers to "-1-" through the association and brings up the finish button, so there
  // is a state for the retarget to clear.
  s.bear->ChangeDisplayWithName("Blue", false);
  s.h.Seconds(0.6);
  ASSERT_TRUE(s.FinShowing());
  SceneObject* mirror = s.h.Find("Canvas/Mirror");
  s.list->ChangeTriggerGameObject(mirror);
  EXPECT_FALSE(s.FinShowing());
  EXPECT_FALSE(s.list->finishBtnShow);
  EXPECT_EQ(s.h.Find("Canvas/List")->GetComponent<ScrollViewWithDragCreateBtn>()->triggerGameObject.Get(), mirror);
  for (const char* cell : {"Red", "Blue", "Green"})
    EXPECT_EQ(s.h.Find(std::string("Canvas/List/Viewport/Items/") + cell)
                  ->GetComponent<ButtonWithEvent>()
                  ->clickMsg.TargetGO.Get(),
              mirror);
  auto* drag = s.h.FindAny("Canvas/List/Viewport/Items/Pull/prefab")->GetComponent<DragBtn>();
  // The old target must be replaced, not joined by the new one; with two entries a pulled-out item
  // would still work on the bear.
  ASSERT_EQ(drag->myTriggerCheck.targetTriggers.size(), 1u);
  EXPECT_EQ(drag->myTriggerCheck.targetTriggers[0].Get(), mirror);
  // A tap now changes the mirror alone.
  EXPECT_TRUE(s.h.Tap("Canvas/List/Viewport/Items/Green"));
  // The tap goes the contact way: Red stays off from the change by name, Blue stays active but
  // drops to alpha 0, and Green is switched on, hence "-01". The bear keeps "-1-" because the
  // mirror has no association.
  EXPECT_EQ(s.Looks("Mirror"), "-01");
  EXPECT_EQ(s.Looks("Bear"), "-1-");
}

TEST(LinkMenuTest, ACategoryShowsItsLookAndItsPanelAlone) {
  PlayHarness h;
  std::string kids;
  // Category i uses ids 10 + i, 20 + i and 30 + i for the button and its two looks. The buttons
  // span y 260 to 340, above the panels, which end at y 150, so an open panel never covers them.
  // Each entry ends in a comma, as more children follow.
  for (int i = 0; i < 2; ++i) {
    std::string n = std::to_string(i);
    kids += R"({"id": )" + std::to_string(10 + i) + R"(, "name": "Cat)" + n + R"(", "rect": {"position": [)" +
            std::to_string(-400 + 150 * i) +
            R"(, 300], "size": [120, 80]}, "components": [{"Image": {}}, {"Button": {}}],
            "children": [{"id": )" +
            std::to_string(20 + i) + R"(, "name": "On", "rect": {}, "components": []},
                         {"id": )" +
            std::to_string(30 + i) + R"(, "name": "Off", "rect": {}, "components": []}]},)";
  }
  // The panels have a parent of their own, so raising one changes the order between the two alone.
  // The four lists in LinkMenuCtrl are matched by index: category 1 is button 11, looks 21 and 31,
  // and panel 41.
  kids += R"({"id": 5, "name": "Panels", "rect": {}, "children": [
      {"id": 40, "name": "Hats", "rect": {"size": [300, 300]}, "components": [{"Image": {}}, {"CanvasGroup": {}}, {"ViewItemDisplay": {"displayAnimType": "Fade"}}]},
      {"id": 41, "name": "Clothes", "rect": {"size": [300, 300]}, "components": [{"Image": {}}, {"CanvasGroup": {}}, {"ViewItemDisplay": {"displayAnimType": "Fade"}}]}]},
    {"id": 6, "name": "Menu", "rect": {}, "components": [{"CanvasGroup": {}}, {"ViewItemDisplay": {"displayAnimType": "Fade"}},
      {"LinkMenuCtrl": {"class1Items": [{"ref": 10}, {"ref": 11}],
        "class1ItemSelecteds": [{"ref": 20}, {"ref": 21}], "class1ItemUnSelecteds": [{"ref": 30}, {"ref": 31}],
        "class2Items": [{"ref": 40}, {"ref": 41}]}}]})";
  ASSERT_TRUE(h.LoadSceneText("Menu", DressupScene(kids)));
  h.Frame();
  auto* menu = h.Find("Canvas/Menu")->GetComponent<LinkMenuCtrl>();
  auto panel = [&](const char* n) {
    return h.Find(std::string("Canvas/Panels/") + n)->GetComponent<ViewItemDisplay>();
  };
  // Gives On/Off for each category, with a trailing space: "-/off on/- " means category 0 shows
  // its Off look and category 1 its On look.
  auto looks = [&] {
    std::string out;
    for (const char* c : {"Cat0", "Cat1"})
      out += std::string(h.FindAny(std::string("Canvas/") + c + "/On")->ActiveSelf() ? "on" : "-") + "/" +
             (h.FindAny(std::string("Canvas/") + c + "/Off")->ActiveSelf() ? "off " : "- ");
    return out;
  };
  menu->Show();
  h.Seconds(0.6);
  // Showing the menu opens no category by itself; isItemShowing turns true with the first tap.
  EXPECT_FALSE(menu->isItemShowing);
  EXPECT_TRUE(h.Tap("Canvas/Cat1"));
  h.Seconds(0.6);
  EXPECT_EQ(looks(), "-/off on/- ");
  EXPECT_TRUE(panel("Clothes")->isShowing());
  EXPECT_FALSE(panel("Hats")->isShowing());
  EXPECT_TRUE(menu->isItemShowing);
  EXPECT_TRUE(h.Tap("Canvas/Cat0"));
  h.Seconds(0.6);
  EXPECT_EQ(looks(), "on/- -/off ");
  EXPECT_TRUE(panel("Hats")->isShowing());
  EXPECT_FALSE(panel("Clothes")->isShowing());
  EXPECT_EQ(h.Find("Canvas/Panels")->GetTransform()->GetChild(1)->GetObject()->Name(),
            "Hats");  // raised over the other

  // An index past the two categories is logged and otherwise ignored.
  menu->BtnClick(7);
  EXPECT_EQ(h.Logs().Count("LinkMenuCtrl: no category 7"), 1);
  menu->Hide();
  // Hiding goes in two stages: after 0.3 s the open panel is gone while the menu still shows, and
  // after 0.7 s the menu is gone too.
  h.Seconds(0.3);
  EXPECT_FALSE(panel("Hats")->isShowing());
  EXPECT_TRUE(h.Find("Canvas/Menu")->GetComponent<ViewItemDisplay>()->isShowing());
  h.Seconds(0.4);
  EXPECT_FALSE(h.Find("Canvas/Menu")->GetComponent<ViewItemDisplay>()->isShowing());
}
