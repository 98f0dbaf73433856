/*
 * Drives the sound facade, the music button and the pointer components through a loaded scene and
 * judges them mostly by the silent audio backend, whose log Played and PlayCount read. Each test
 * loads its own scene text, moves the clock so that delayed wiring can take place, and then taps
 * or presses objects by path. The log keeps growing until ClearEvents, so tests clear it to
 * isolate a step. The music flag and the type registration outlast a single scene.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "src/core/ButtonWithEvent.h"
#include "src/core/MusicBtnScript.h"
#include "src/core/MyPlaySound.h"
#include "src/core/PointerDown.h"
#include "src/core/PointerEnter.h"
#include "tests/src/core/CoreScene.h"

namespace {

// A message target: Play is reached by name through the registration in SetUp, so plays counts the
// messages that arrived.
class Receiver : public Component {
 public:
  int plays = 0;
  void Play() { ++plays; }
};

class SoundPointerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SetUp runs again for each test while the registry stays, so the guard lets the type be
    // registered only once. Scene text must use SoundReceiver, the registered name, not the class
    // name.
    if (TypeRegistry::Get().FirstTime("tests.game.soundpointer"))
      TypeRegistry::Get().ComponentType<Receiver>("SoundReceiver").Method("Play", &Receiver::Play);
  }
  PlayHarness h{CoreAssets()};
};

}  // namespace

TEST_F(SoundPointerTest, FacadePlaysTheSharedNamesAndNothingOutsideTheTable) {
  ASSERT_TRUE(h.LoadSceneText("S", CoreScene("")));
  const std::vector<std::pair<SoundName, std::string>> table = {
      {SoundName::Btn, "click_btn"},  {SoundName::MusicBtn, "dianji"}, {SoundName::SmallSuccess, "小成功"},
      {SoundName::Cheer, "hecai"},    {SoundName::ChangeItem, "换装小件"}, {SoundName::Error, "错误音"},
      {SoundName::Failure, "失败"}};
  for (auto& [value, name] : table) {
    // Emptied for each row, so the comparison sees one value's sound and not those of the rows
    // before it.
    Audio::Silent()->ClearEvents();
    MyPlaySound::PlayDef(value, 0);
    EXPECT_EQ(Played(), std::vector<std::string>{name});
  }
  Audio::Silent()->ClearEvents();
  // A value with no row in the table must leave the log empty, not fall back to some default
  // sound.
  MyPlaySound::PlayDef(static_cast<SoundName>(7), 0);
  EXPECT_TRUE(Played().empty());
  // Success plays hecai, the same clip that Cheer has in the table. Both calls land in one log, in
  // call order.
  MyPlaySound::SmallSuccess();
  MyPlaySound::Success();
  EXPECT_EQ(Played(), (std::vector<std::string>{"小成功", "hecai"}));
  // A delayed play waits for its time.
  Audio::Silent()->ClearEvents();
  MyPlaySound::Play("good", 0.5f);
  // 0.4 s is short of the 0.5 s delay; 0.4 + 0.15 = 0.55 s is past it.
  h.Seconds(0.4);
  EXPECT_TRUE(Played().empty());
  h.Seconds(0.15);
  EXPECT_EQ(Played(), std::vector<std::string>{"good"});
}

TEST_F(SoundPointerTest, BackgroundMusicAndTheMusicButton) {
  ASSERT_TRUE(h.LoadSceneText("S", CoreScene(
      R"({"id": 10, "name": "Music", "rect": {"size": [100, 100]}, "components": [{"Image": {}}, {"Button": {}},
           {"MusicBtnScript": {"btn": {"ref": 10}, "openSprite": "Sprites/open", "closeSprite": "Sprites/close"}}]})",
      R"({"name": "BG", "components": [{"BGSoundPlay": {"BGMusic": "music"}}]})")));
  ASSERT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Dump();
  h.Frame();
  EXPECT_TRUE(Audio::Silent()->MusicPlaying());
  h.Seconds(0.55);  // the button wires itself half a second in
  Image* image = h.Find("Canvas/Music")->GetComponent<Image>();
  ASSERT_TRUE(image->GetSprite());
  EXPECT_EQ(image->GetSprite()->Name(), "open");
  Audio::Silent()->ClearEvents();
  ASSERT_TRUE(h.Tap("Canvas/Music"));
  // The click is logged although the same tap turns the music off and takes the master volume to
  // 0.
  EXPECT_EQ(Played(), std::vector<std::string>{"dianji"});
  EXPECT_FALSE(Audio::MusicOn());
  EXPECT_EQ(Audio::MasterVolume(), 0);
  EXPECT_EQ(image->GetSprite()->Name(), "close");
  ASSERT_TRUE(h.Tap("Canvas/Music"));
  EXPECT_TRUE(Audio::MusicOn());
  EXPECT_EQ(Audio::MasterVolume(), 1);
  EXPECT_EQ(image->GetSprite()->Name(), "open");
  // The flag lives for the run: a later scene's button starts from it.
  ASSERT_TRUE(h.Tap("Canvas/Music"));
  ASSERT_TRUE(h.LoadSceneText("T", CoreScene(
      R"({"id": 10, "name": "Music", "rect": {"size": [100, 100]}, "components": [{"Image": {}}, {"Button": {}},
           {"MusicBtnScript": {"btn": {"ref": 10}, "openSprite": "Sprites/open", "closeSprite": "Sprites/close"}}]})")));
  // Raised by hand, so the later drop to 0 has to come from the new button. At 0.4 s that button
  // has not wired itself yet and leaves the volume alone; by 0.6 s it has applied the stored flag.
  Audio::SetMasterVolume(1);
  h.Seconds(0.4);
  EXPECT_EQ(Audio::MasterVolume(), 1);
  h.Seconds(0.2);
  EXPECT_EQ(Audio::MasterVolume(), 0);
  EXPECT_EQ(h.Find("Canvas/Music")->GetComponent<Image>()->GetSprite()->Name(), "close");
}

TEST_F(SoundPointerTest, PointerDownSoundsBeforeItsListenersAndButtonSoundsAdd) {
  ASSERT_TRUE(h.LoadSceneText("S", CoreScene(
      R"({"name": "Pad", "rect": {"position": [-300, 0], "size": [120, 120]}, "components": [{"Image": {}}, {"PointerDown": {}}]},
         {"name": "Both", "rect": {"position": [300, 0], "size": [120, 120]},
          "components": [{"Image": {}}, {"PointerDown": {}}, {"MyButtonSound": {}}]},
         {"name": "Btn", "rect": {"position": [0, 200], "size": [120, 120]},
          "components": [{"Image": {}}, {"Button": {}}, {"MyButtonSound": {"soundName": "good"}}]})")));
  std::vector<std::string> seen;
  h.Find("Canvas/Pad")->GetComponent<PointerDown>()->trigger.AddListener([&] {
    // The log is copied inside the listener, because a look after the press could not tell which
    // came first.
    seen = Played();
  });
  ASSERT_TRUE(h.Press("Canvas/Pad"));
  EXPECT_EQ(seen, std::vector<std::string>{"click_btn"});  // heard before the listener ran
  EXPECT_TRUE(h.Logs().Contains("Pointer down Pad"));
  h.Release();
  // MyButtonSound wires itself 0.1 s in: before that a press on Both sounds once.
  Audio::Silent()->ClearEvents();
  ASSERT_TRUE(h.Tap("Canvas/Both"));
  EXPECT_EQ(PlayCount("click_btn"), 1);
  h.Seconds(0.1);
  Audio::Silent()->ClearEvents();
  ASSERT_TRUE(h.Tap("Canvas/Both"));
  // PointerDown and MyButtonSound now add one click_btn each; it is the sound MyButtonSound uses
  // when the scene names none.
  EXPECT_EQ(PlayCount("click_btn"), 2);
  ASSERT_TRUE(h.Tap("Canvas/Btn"));
  ASSERT_TRUE(h.Tap("Canvas/Btn"));
  EXPECT_EQ(PlayCount("good"), 2);
}

TEST_F(SoundPointerTest, ButtonWithEventSendsItsMessageAndPointerEnterRaises) {
  ASSERT_TRUE(h.LoadSceneText("S", CoreScene(
      R"({"name": "Go", "rect": {"size": [120, 120]},
          "components": [{"Image": {}}, {"ButtonWithEvent": {"clickMsg": {"TargetGO": {"ref": 20}}}}]},
         {"name": "Hover", "rect": {"position": [300, 0], "size": [120, 120]}, "components": [{"Image": {}}, {"PointerEnter": {}}]})",
      R"({"id": 20, "name": "Target", "components": [{"SoundReceiver": {}}]})")));
  h.Frame();
  EXPECT_TRUE(h.Find("Canvas/Go")->GetComponent<Button>());  // added where missing
  ASSERT_TRUE(h.Tap("Canvas/Go"));
  // The scene sets only TargetGO, so the message name is the component's default, and that default
  // reaches Play.
  EXPECT_EQ(h.Find("Target")->GetComponent<Receiver>()->plays, 1);
  // Retargeted in code.
  SceneObject* other = SceneObject::Create("Other");
  auto* r2 = other->AddComponent<Receiver>();
  // The target is read at click time, so changing the field after the button was wired is enough.
  h.Find("Canvas/Go")->GetComponent<ButtonWithEvent>()->clickMsg.TargetGO = other;
  ASSERT_TRUE(h.Tap("Canvas/Go"));
  EXPECT_EQ(r2->plays, 1);
  int entered = 0;
  h.Find("Canvas/Hover")->GetComponent<PointerEnter>()->trigger.AddListener([&] { ++entered; });
  ASSERT_TRUE(h.Tap("Canvas/Hover"));  // a finger going down enters
  EXPECT_EQ(entered, 1);
  EXPECT_TRUE(h.Logs().Contains("PointerEnter"));
}
