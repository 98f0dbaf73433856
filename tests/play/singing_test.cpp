#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/Microphone.h"
#include "engine/audio/SilentAudio.h"
#include "engine/host/desktop/LayoutCheck.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/core/MyAppLanguage.h"
#include "src/scenes/pethouse/LianGeFangGameManager.h"
#include "src/scenes/pethouse/LianGeFangGameManager2.h"
#include "src/scenes/pethouse/LianGePetCtrl.h"
#include "tests/play/PetHousePlay.h"

// The singing room's two forms reached from the house map: the recording form on a scripted
// microphone (and on none, the headless default) and the music maker's take and replay.
namespace {

using namespace play;

constexpr int kPerFrame = 44100 / 60;  // one block a frame at the clip's rate: no resampling

class SingingTest : public ::testing::Test {
 protected:
  // The room's own status words are checked in Chinese unless a test says otherwise.
  SingingTest() { MyAppLanguage::Instance()->Set(MyAppLanguageType::Chinese); }
  LianGeFangGameManager* Room() { return h.FindAny("LianGe")->GetComponent<LianGeFangGameManager>(); }
  std::string Status() { return h.FindAny("Canvas/Buttons/Status")->GetComponent<Text>()->GetText(); }
  std::string Readout() { return h.FindAny("Canvas/Buttons/Level")->GetComponent<Text>()->GetText(); }
  PlayHarness h;
};

}  // namespace

TEST_F(SingingTest, RecordingOnAMicrophone) {
  FakeMicrophone& mic = Microphone::UseFake({"Fake Microphone"}, 44100);
  // Frames 0-59 at 0.02 (not loud enough), then 0.021 (the pet sings).
  mic.Script([](int frame, std::vector<float>& out) { out.assign(kPerFrame, frame < 60 ? 0.02f : 0.021f); });
  EnterFromHouse(h, 0, "SingingBtn", "练歌");
  h.Seconds(1.2);
  LianGeFangGameManager* room = Room();
  EXPECT_EQ(Status(), "设备有麦克风:Fake Microphone");
  EXPECT_EQ(room->device, "Fake Microphone");
  auto* singer = room->lianGePetCtrl.Get();
  auto* mouth = singer->zuiGO.Get();
  // Nothing recorded yet: play back is a quiet no-op.
  ASSERT_TRUE(h.Tap("Canvas/Buttons/PlayBtn"));
  EXPECT_FALSE(room->isRePlaying);
  EXPECT_EQ(h.Logs().Count("has no clip to play"), 0);

  ASSERT_TRUE(h.Tap("Canvas/Buttons/StartBtn"));
  EXPECT_TRUE(room->isRecording);
  EXPECT_TRUE(Microphone::IsRecording("Fake Microphone"));
  // The first frame of the take: the write position is below 127, the level reads 0 and the
  // readout stays as it was: empty, until a level comes.
  EXPECT_EQ(room->GetMaxVolume(), 0);
  EXPECT_EQ(Readout(), "");
  h.Seconds(0.9);
  EXPECT_FLOAT_EQ(room->maxVolume, 0.02f);
  EXPECT_FALSE(mouth->ActiveInHierarchy() && mouth->GetComponent<CanvasGroup>()->Alpha() > 0) << "0.02 is not singing";
  h.Seconds(0.3);
  EXPECT_NEAR(room->maxVolume, 0.021f, 1e-6);
  EXPECT_EQ(Readout(), "0.021");
  h.Seconds(0.05);
  EXPECT_GT(mouth->GetComponent<CanvasGroup>()->Alpha(), 0) << "louder than 0.02 opens the mouth";

  // The 15 s stop: still recording just before, ended just after.
  h.Seconds(15 - 1.25 - 0.1);
  EXPECT_TRUE(Microphone::IsRecording("Fake Microphone"));
  h.Seconds(0.2);
  EXPECT_FALSE(Microphone::IsRecording("Fake Microphone"));
  EXPECT_FALSE(room->isRecording);

  // Playback: the take plays until the clip's length, then the room's music goes on.
  engine::Audio::PauseMusic();
  ASSERT_TRUE(h.Tap("Canvas/Buttons/PlayBtn"));
  EXPECT_TRUE(room->isRePlaying);
  h.Seconds(9.9);
  EXPECT_TRUE(room->isRePlaying);
  EXPECT_FALSE(engine::Audio::Silent()->MusicPlaying());
  h.Seconds(0.3);
  EXPECT_FALSE(room->isRePlaying);
  EXPECT_TRUE(engine::Audio::Silent()->MusicPlaying()) << "the music resumes when the take ends";
  // Stop during playback ends it at once.
  ASSERT_TRUE(h.Tap("Canvas/Buttons/PlayBtn"));
  EXPECT_TRUE(room->aud->IsPlaying());
  ASSERT_TRUE(h.Tap("Canvas/Buttons/EndBtn"));
  EXPECT_FALSE(room->aud->IsPlaying());
  EXPECT_FALSE(room->isRePlaying);

  // A stop cancels the scheduled one: a new take started after it runs its own 15 s.
  ASSERT_TRUE(h.Tap("Canvas/Buttons/StartBtn"));
  h.Seconds(5);
  ASSERT_TRUE(h.Tap("Canvas/Buttons/EndBtn"));
  h.Seconds(1);
  ASSERT_TRUE(h.Tap("Canvas/Buttons/StartBtn"));
  h.Seconds(10);
  EXPECT_TRUE(Microphone::IsRecording("Fake Microphone")) << "the first take's stop was cancelled";

  // Leaving mid-take ends the recording.
  ASSERT_TRUE(h.LoadScene("PetHouse"));
  h.Frames(3);
  EXPECT_FALSE(Microphone::IsRecording("Fake Microphone"));
  EXPECT_FALSE(mic.IsOpen());
}

// The status line is the room's own words, so it follows the language like the scene's texts.
TEST_F(SingingTest, TheMicrophoneLineIsInEnglishForAnEnglishParent) {
  MyAppLanguage::Instance()->Set(MyAppLanguageType::English);
  EnterFromHouse(h, 0, "SingingBtn", "练歌");
  h.Seconds(1.2);
  EXPECT_EQ(Status(), "No microphone");
  Microphone::UseFake({"Fake Microphone"}, 44100);
  ASSERT_TRUE(h.LoadScene("练歌"));
  h.Seconds(1.2);
  EXPECT_EQ(Status(), "Microphone: Fake Microphone");
  EXPECT_EQ(h.FindAny("Canvas/Buttons/StartBtn/Label")->GetComponent<Text>()->GetText(), "Sing");
}

TEST_F(SingingTest, WithoutAMicrophoneTheBarStillRunsAndNextEndsTheRoomOnce) {
  EnterFromHouse(h, 2, "SingingBtn", "练歌");
  h.Seconds(1.2);
  LianGeFangGameManager* room = Room();
  EXPECT_EQ(Status(), "设备没有麦克风");
  EXPECT_EQ(Readout(), "") << "no level to read without a microphone";
  for (int take = 0; take < 2; ++take) {
    SCOPED_TRACE(take);
    ASSERT_TRUE(h.Tap("Canvas/Buttons/StartBtn"));
    h.Seconds(1);
    EXPECT_TRUE(DisplayShowing(h, "Canvas/ProgressBar"));
    EXPECT_EQ(WordsUnder(h.FindAny("Canvas/ProgressBar")), std::vector<std::string>{});
    EXPECT_TRUE(room->isRecording);
    h.Seconds(14.5);
    EXPECT_FALSE(room->isRecording);
    EXPECT_FALSE(room->isRePlaying);
    EXPECT_EQ(Readout(), "");
  }
  ASSERT_TRUE(h.Tap("Canvas/Buttons/PlayBtn"));
  EXPECT_FALSE(room->isRePlaying) << "nothing to play back";
  EXPECT_EQ(h.Logs().Count("has no clip to play"), 0) << "a quiet no-op";

  ASSERT_TRUE(h.Tap("Canvas/NextBtn"));
  h.Seconds(0.2);
  h.Tap(h.ScreenPointOf("Canvas/NextBtn"));
  h.Seconds(0.4);
  EXPECT_FALSE(Shown(h, "Canvas/Buttons"));
  h.Seconds(0.6);
  EXPECT_EQ(Count("8通关"), 1);
  EXPECT_TRUE(DisplayShowing(h, "Canvas/XiangFaKuang/KitchenOffer"));
  for (const char* offer : {"KitchenOffer", "PhotoOffer"})
    EXPECT_EQ(WordsUnder(h.FindAny(std::string("Canvas/XiangFaKuang/") + offer)), std::vector<std::string>{})
        << offer;
  EXPECT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Dump();
}

namespace {

class MusicMakerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnterFromHouse(h, 0, "MusicBtn", "练歌2");
    h.Seconds(1.2);
  }
  LianGeFangGameManager2* Room() { return h.FindAny("LianGe2")->GetComponent<LianGeFangGameManager2>(); }
  float Alpha(const std::string& path) { return h.FindAny(path)->GetOrAddComponent<CanvasGroup>()->Alpha(); }
  // Game times of the plays of a sound group or of a music clip, from index on.
  std::vector<double> Times(const std::string& name, size_t from) {
    std::vector<double> out;
    const auto& ev = engine::Audio::Silent()->Events();
    for (size_t i = from; i < ev.size(); ++i)
      if ((ev[i].kind == AudioEvent::Kind::Play && ev[i].group == name) ||
          (ev[i].kind == AudioEvent::Kind::MusicPlay && ev[i].clip == name))
        out.push_back(ev[i].gameTime);
    return out;
  }
  PlayHarness h;
};

}  // namespace

TEST_F(MusicMakerTest, ATakeReplaysWithItsTimingAndTracksCycle) {
  LianGeFangGameManager2* room = Room();
  const std::string inst = "Canvas/Buttons/Instruments/";
  EXPECT_FLOAT_EQ(Alpha("Canvas/Buttons/Instruments"), 0.5f);
  EXPECT_FLOAT_EQ(Alpha("Canvas/Buttons/ReplayBtn"), 0.5f);
  ASSERT_FALSE(h.Tap(inst + "DrumBtn") && Count("乐器鼓") > 0) << "instruments are deaf outside a take";
  // Every button's picture stands out from the button it is on, and its word from the plate it is on.
  auto light = [](Color c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; };
  for (const char* b : {"DrumBtn", "PianoBtn", "TrumpetBtn", "BellBtn", "TrackBtn"}) {
    const float back = light(h.FindAny(inst + b)->GetComponent<Image>()->GetColor());
    const float plate = light(h.FindAny(inst + b + "/Plate")->GetComponent<Image>()->GetColor());
    EXPECT_GT(std::fabs(plate - light(h.FindAny(inst + b + "/Label")->GetComponent<Text>()->GetColor())), 0.25f) << b;
    EXPECT_GT(std::fabs(back - light(h.FindAny(inst + b + "/Icon")->GetComponent<Image>()->GetColor())), 0.25f) << b;
  }

  const size_t from = engine::Audio::Silent()->Events().size();
  ASSERT_TRUE(h.Tap("Canvas/Buttons/PlayBtn"));
  const double t0 = engine::Clock::Time();
  EXPECT_TRUE(room->isPlaying);
  EXPECT_FLOAT_EQ(Alpha("Canvas/Buttons/Instruments"), 1);
  EXPECT_EQ(engine::Audio::Silent()->MusicClip(), "backing_1");
  h.Seconds(1);
  EXPECT_EQ(WordsUnder(h.FindAny("Canvas/ProgressBar")), std::vector<std::string>{});
  // Half seen while they wait, the instruments' words read clearly on the screen once they can be pressed.
  for (const LayoutFinding& f : CheckLayout())
    EXPECT_FALSE(f.kind == LayoutKind::kLowContrast && f.path.rfind(inst, 0) == 0) << FormatFinding(f);
  ASSERT_TRUE(h.Tap(inst + "DrumBtn"));
  h.Seconds(1);
  // Tracks 0, 1, 2, 0.
  for (const char* clip : {"backing_2", "backing_3", "backing_1"}) {
    ASSERT_TRUE(h.Tap(inst + "TrackBtn"));
    EXPECT_EQ(engine::Audio::Silent()->MusicClip(), clip);
    h.Seconds(0.5);
  }
  ASSERT_TRUE(h.Tap(inst + "BellBtn"));
  h.Seconds(0.5);
  ASSERT_TRUE(h.Tap("Canvas/Buttons/PlayBtn"));  // ends the take
  EXPECT_FALSE(room->isPlaying);
  EXPECT_EQ(engine::Audio::Silent()->MusicClip(), "music_singing");
  EXPECT_FLOAT_EQ(Alpha("Canvas/Buttons/ReplayBtn"), 1);
  ASSERT_EQ(room->saveList.size(), 6u);

  const auto drum = Times("乐器鼓", from), bell = Times("乐器铃铛", from), two = Times("backing_2", from);
  ASSERT_EQ(drum.size(), 1u);
  const size_t replayFrom = engine::Audio::Silent()->Events().size();
  ASSERT_TRUE(h.Tap("Canvas/Buttons/ReplayBtn"));
  const double r0 = engine::Clock::Time();
  EXPECT_FLOAT_EQ(Alpha("Canvas/Buttons/PlayBtn"), 0.5f);
  h.Seconds(6);
  const auto drum2 = Times("乐器鼓", replayFrom), bell2 = Times("乐器铃铛", replayFrom), two2 = Times("backing_2", replayFrom);
  ASSERT_EQ(drum2.size(), 1u);
  ASSERT_EQ(bell2.size(), 1u);
  ASSERT_EQ(two2.size(), 1u);
  const double frame = 1.0 / 60 + 1e-6;
  EXPECT_NEAR(drum2[0] - r0, drum[0] - t0, frame);
  EXPECT_NEAR(bell2[0] - r0, bell[0] - t0, frame);
  EXPECT_NEAR(two2[0] - r0, two[0] - t0, frame);
  EXPECT_EQ(Times("backing_1", replayFrom).size(), 2u) << "the take's first track, then the wrap to it";

  // A full replay ends itself at 30 s with both controls enabled.
  h.Seconds(24.2);
  EXPECT_FALSE(room->isReplaying);
  EXPECT_FLOAT_EQ(Alpha("Canvas/Buttons/PlayBtn"), 1);
  EXPECT_FLOAT_EQ(Alpha("Canvas/Buttons/ReplayBtn"), 1);
  // A take left alone ends at 30 s.
  ASSERT_TRUE(h.Tap("Canvas/Buttons/PlayBtn"));
  h.Seconds(29.9);
  EXPECT_TRUE(room->isPlaying);
  h.Seconds(0.2);
  EXPECT_FALSE(room->isPlaying);
  EXPECT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Dump();
}

// The pet dances while a take plays, jumping about its place, and lands back on it after the take: on
// every screen, a tablet and a phone held upright too, it never comes down over the instruments' row.
TEST(MusicMakerStage, TheDancingPetStaysAboveTheInstruments) {
  for (auto [w, hgt] : {std::pair{1334, 750}, std::pair{1024, 768}, std::pair{750, 1334}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(hgt));
    PlayHarness h(WindowOf(w, hgt));
    EnterFromHouse(h, 0, "MusicBtn", "练歌2");
    h.Seconds(1.2);
    SceneObject* pet = h.FindAny("Canvas/Spot/Performer");
    ASSERT_NE(pet, nullptr);
    const std::string inst = "Canvas/Buttons/Instruments/";
    auto clear = [&] {
      for (const char* b : {"DrumBtn", "PianoBtn", "TrumpetBtn", "BellBtn", "TrackBtn"})
        EXPECT_FALSE(OnScreen(pet).Overlaps(OnScreen(h.FindAny(inst + b)))) << b;
    };
    ASSERT_TRUE(h.Tap("Canvas/Buttons/PlayBtn"));
    for (int i = 0; i < 24; ++i) {
      h.Tap(inst + (i % 2 ? "DrumBtn" : "BellBtn"));
      h.Seconds(0.25);
      clear();
    }
    ASSERT_TRUE(h.Tap("Canvas/Buttons/PlayBtn"));  // ends the take; the pet jumps home a second later
    h.Seconds(2.5);
    clear();
    EXPECT_NEAR(pet->GetTransform()->LocalPosition().y, 0, 0.5f) << "back on its place";
  }
}
