/*
 * Plays small button scenes and checks what a click changes: locks, sounds, scale, group choice,
 * scene calls and the registry of live buttons. Btn and Group write a button as JSON, Load wraps
 * that text with CoreScene and loads it into the harness, and the test then taps, steps game time
 * and reads component state. Played sounds gather in one shared event list, so a test clears it
 * just before the action whose sounds it wants to count.
 */
#include <gtest/gtest.h>

#include "engine/object/EventBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "src/core/presentation/buttons/ButtonGroupLock.h"
#include "src/core/presentation/buttons/FullScreenNextBtn.h"
#include "src/core/presentation/buttons/GroupBtn.h"
#include "src/core/presentation/buttons/MyButtonClickAnim.h"
#include "src/core/presentation/buttons/MyButtonClickAnimAD.h"
#include "tests/src/core/CoreScene.h"

namespace {

// Target for calls wired in scene text: a click event that names Play on it raises plays, so a
// test can count how often the call arrived.
class Counter : public Component {
 public:
  int plays = 0;
  void Play() { ++plays; }
};

// Pastes components in after the Image and a comma, so it must hold at least one component or the
// JSON ends in a stray comma. The scale text serves x, y and z alike: "2" gives [2, 2, 2].
std::string Btn(int id, const std::string& name, const std::string& components, const std::string& scale = "1") {
  return R"({"id": )" + std::to_string(id) + R"(, "name": ")" + name + R"(", "rect": {"size": [120, 80], "scale": [)" +
         scale + ", " + scale + ", " + scale + R"(]}, "components": [{"Image": {}}, )" + components + "]}";
}

// A group button with its two displays as children (ids id+1 selected, id+2 unselected).
std::string Group(int id, const std::string& name, const std::string& group, bool def) {
  // One group button takes three ids in a row: Group(20, ...) also uses 21 and 22, so ids passed
  // in must lie at least 3 apart.
  const std::string s = std::to_string(id + 1), u = std::to_string(id + 2);
  // x follows from the id: 10, 20, 30 and 40 give -180, -60, 60 and 180. At a width of 100 that
  // leaves 20 units between neighbours, so they do not overlap under a tap.
  return R"({"id": )" + std::to_string(id) + R"(, "name": ")" + name + R"(", "rect": {"size": [100, 100], "position": [)" +
         std::to_string(id * 12 - 300) + R"(, 0]}, "components": [{"Image": {}}, {"Button": {}},
      {"GroupBtn": {"groupId": ")" + group + R"(", "defSelected": )" + (def ? "true" : "false") +
         R"(, "selectedDisplay": {"ref": )" + s + R"(}, "unselectedDisplay": {"ref": )" + u + R"(}}}],
      "children": [{"id": )" + s + R"(, "name": "On", "rect": {}, "components": [{"CanvasGroup": {}}]},
                   {"id": )" + u + R"(, "name": "Off", "rect": {}, "components": [{"CanvasGroup": {}}]}]})";
}

class ButtonsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SetUp runs before each test, so the FirstTime key keeps the type from being registered
    // again.
    if (TypeRegistry::Get().FirstTime("tests.game.buttons"))
      TypeRegistry::Get().ComponentType<Counter>("ButtonsCounter").Method("Play", &Counter::Play);
  }
  // Returns void because gtest's ASSERT macros require it. A scene that loads but logs an error
  // fails here too.
  void Load(const std::string& canvasChildren, const std::string& roots = "") {
    ASSERT_TRUE(h.LoadSceneText("S", CoreScene(canvasChildren, roots))) << h.Logs().Dump();
    ASSERT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Dump();
  }
  SceneObject* At(const std::string& path) { return h.FindAny("Canvas/" + path); }
  float Alpha(const std::string& path) { return At(path)->GetComponent<CanvasGroup>()->Alpha(); }
  // Gives one digit per name, in the order asked. A button counts as '1' only with On fully shown
  // and Off fully hidden, so a half-done switch reads as '0'.
  std::string Selected(const std::vector<std::string>& names) {
    std::string out;
    for (auto& n : names) out += Alpha(n + "/On") > 0.99f && Alpha(n + "/Off") < 0.01f ? '1' : '0';
    return out;
  }
  PlayHarness h{CoreAssets()};
};

}  // namespace

TEST_F(ButtonsTest, ClickReactionLocksGuardsSoundsAndPresses) {
  Load(Btn(10, "Next", R"({"Button": {}}, {"MyButtonClickAnim": {"particleName": "", "onClick": [{"target": {"ref": 20}, "method": "Play"}]}})"),
       R"({"id": 20, "name": "Counter", "components": [{"ButtonsCounter": {}}]})");
  auto* counter = h.Find("Counter")->GetComponent<Counter>();
  auto* button = At("Next")->GetComponent<Button>();
  // Its hook comes 0.1 s after it starts: an early click gets no reaction.
  h.Frame();
  h.Tap("Canvas/Next");
  EXPECT_EQ(counter->plays, 0);
  // Waits past the 0.1 s hook, then drops earlier sounds so that Played() holds those of the next
  // tap alone.
  h.Seconds(0.2);
  Audio::Silent()->ClearEvents();

  const double first = Clock::Time();
  h.Tap("Canvas/Next");
  EXPECT_EQ(counter->plays, 1);
  EXPECT_EQ(Played(), std::vector<std::string>{"ok"});
  EXPECT_FALSE(button->Enabled());
  h.Seconds(0.1);
  EXPECT_NEAR(At("Next")->GetTransform()->LocalScale().x, 0.7f, 0.06f);
  // Now about 0.24 s after the tap: the lock has ended, while the scale is checked for rest 0.1 s
  // later.
  h.Seconds(0.14);
  EXPECT_TRUE(button->Enabled());
  h.Seconds(0.1);
  EXPECT_NEAR(At("Next")->GetTransform()->LocalScale().x, 1.0f, 1e-4f);

  // 0.3 s after the first: dropped by the half-second guard, yet it locks the button again.
  StepTo(h, first, 0.3);
  Audio::Silent()->ClearEvents();
  h.Tap("Canvas/Next");
  EXPECT_EQ(counter->plays, 1);
  EXPECT_TRUE(Played().empty());
  EXPECT_FALSE(button->Enabled());
  // Together with the next step this places the end of the new lock between 0.15 and 0.25 s after
  // the dropped click.
  h.Seconds(0.15);
  EXPECT_FALSE(button->Enabled());
  h.Seconds(0.1);
  EXPECT_TRUE(button->Enabled());
  // About 0.55 s after the dropped click, and longer after the first, so the half-second guard is
  // over whichever click it counts from.
  h.Seconds(0.3);
  h.Tap("Canvas/Next");
  EXPECT_EQ(counter->plays, 2);
}

TEST_F(ButtonsTest, WithoutAButtonAPressSoundsTheButtonSoundThenTheClickSound) {
  Load(Btn(10, "Bear", R"({"MyButtonClickAnim": {"particleName": "", "clickSoundName": "good"}})"));
  h.Seconds(0.2);
  Audio::Silent()->ClearEvents();
  h.Press("Canvas/Bear");
  // Checked while the pointer is still down, so both sounds belong to the press and not to a
  // completed click.
  EXPECT_EQ(Played(), (std::vector<std::string>{"click_btn", "good"}));
  h.Release();
}

TEST_F(ButtonsTest, AdButtonsPopOutwardsFromTheirOwnSize) {
  struct Case {
    const char* type;
    float peak, rest;
  };
  // Both buttons start at scale 2. The first peaks at 2 * 1.3 = 2.6 and returns to 2; the second
  // peaks at 1.3 and settles at 1, whatever the scene's scale was.
  for (const Case& c : {Case{"MyButtonClickAnim_AD", 2.6f, 2}, Case{"MyButtonClickAnimAD", 1.3f, 1}}) {
    SCOPED_TRACE(c.type);
    Load(Btn(10, "Shutter", std::string(R"({"Button": {}}, {")") + c.type + R"(": {}})", "2"));
    h.Seconds(0.2);
    Audio::Silent()->ClearEvents();
    // The clock runs on from one case to the next, so times are counted from here and not from
    // zero.
    const double t0 = Clock::Time();
    h.Tap("Canvas/Shutter");
    EXPECT_EQ(Played(), std::vector<std::string>{"ok"});
    StepTo(h, t0, 0.2);
    EXPECT_NEAR(At("Shutter")->GetTransform()->LocalScale().x, c.peak, 0.03f);
    StepTo(h, t0, 0.35);
    const Vec3 end = At("Shutter")->GetTransform()->LocalScale();
    EXPECT_NEAR(end.x, c.rest, 1e-4f);
    EXPECT_NEAR(end.y, c.rest, 1e-4f);
    // The longer lock of ad buttons: still off, on again after half a second.
    EXPECT_FALSE(At("Shutter")->GetComponent<Button>()->Enabled());
    StepTo(h, t0, 0.55);
    EXPECT_TRUE(At("Shutter")->GetComponent<Button>()->Enabled());
  }
}

TEST_F(ButtonsTest, AGroupKeepsOneChoiceAndGroupsStayApart) {
  Load(Group(10, "A", "Frame", false) + "," + Group(20, "B", "Frame", true) + "," + Group(30, "C", "Frame", false) + "," +
       Group(40, "X", "Other", true));
  // Cleared before the first frame, not after it, because the default buttons sound during that
  // frame.
  Audio::Silent()->ClearEvents();
  h.Frame();
  EXPECT_EQ(Selected({"A", "B", "C"}), "010");
  EXPECT_EQ(Selected({"X"}), "1");
  EXPECT_EQ(PlayCount("click_btn"), 2);  // one default per group

  Audio::Silent()->ClearEvents();
  h.Tap("Canvas/C");
  EXPECT_EQ(Selected({"A", "B", "C"}), "001");
  EXPECT_EQ(Selected({"X"}), "1");
  EXPECT_EQ(PlayCount("click_btn"), 1);

  // Another name changes no button, though the record keeps the last group and button.
  GroupBtnEvent::Trigger("Refresh");
  EXPECT_EQ(Selected({"A", "B", "C"}), "001");
  // A disabled button stops listening.
  At("A")->GetComponent<GroupBtn>()->SetEnabled(false);
  // Raised from code without a tap: the choice moves from C to B, so 001 becomes 010 with A no
  // longer listening.
  GroupBtnEvent::Click("Frame", At("B"));
  EXPECT_EQ(Selected({"A", "B", "C"}), "010");
}

TEST_F(ButtonsTest, FullScreenTapReachesCodeListenersOnceAndSceneCallsEveryTime) {
  Load(Btn(10, "Anywhere", R"({"Button": {}})"),
       R"({"id": 20, "name": "Counter", "components": [{"ButtonsCounter": {}}]},
          {"id": 21, "name": "Full", "components": [{"FullScreenNextBtn": {"clickEvent": [{"target": {"ref": 20}, "method": "Play"}]}}]})");
  h.Frame();
  int codeHeard = 0;
  // The listener holds a reference to a local, so the taps must come while this body is running.
  FullScreenNextBtn::Instance()->clickEvent.AddListener([&] { ++codeHeard; });
  h.Tap(Vec2(20, 20));
  // The second tap lands on a real button and still reaches the scene call, which brings plays to
  // 2.
  h.Tap("Canvas/Anywhere");
  EXPECT_EQ(codeHeard, 1);
  EXPECT_EQ(h.Find("Counter")->GetComponent<Counter>()->plays, 2);
}

TEST_F(ButtonsTest, GroupRegistryHoldsLiveButtonsOnly) {
  Load(R"({"name": "L1", "rect": {}, "components": [{"ButtonGroupLock": {"groupName": "Frame"}}]},
          {"name": "L2", "rect": {}, "components": [{"ButtonGroupLock": {"groupName": "Frame"}}]},
          {"name": "L3", "rect": {}, "components": [{"ButtonGroupLock": {}}]})");
  EXPECT_EQ(ButtonGroupLock::BtnDic()["Frame"].size(), 2u);
  // Asked with count(), since operator[] on a standard map would itself add the missing key.
  EXPECT_EQ(ButtonGroupLock::BtnDic().count(""), 0u);
  // The registry is reached statically and outlasts a scene. Loading T must therefore drop L1 and
  // L2 from it, leaving L4 alone after a frame.
  ASSERT_TRUE(h.LoadSceneText("T", CoreScene(R"({"name": "L4", "rect": {}, "components": [{"ButtonGroupLock": {"groupName": "Frame"}}]})")));
  h.Frame();
  // Fatal on failure, because the next line indexes the first entry.
  ASSERT_EQ(ButtonGroupLock::BtnDic()["Frame"].size(), 1u);
  EXPECT_EQ(ButtonGroupLock::BtnDic()["Frame"][0]->Name(), "L4");
}
