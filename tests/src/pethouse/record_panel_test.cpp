/*
 * Takes one panel through a recording, its playback and its destruction in the middle of a second
 * recording, using a scripted microphone and silent audio. The steps depend on one another:
 * playback needs a finished take, and the last part needs a new one running.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/Microphone.h"
#include "engine/audio/SilentAudio.h"
#include "engine/host/desktop/PlayHarness.h"
#include "engine/ui/Text.h"
#include "src/core/MyAppLanguage.h"
#include "src/scenes/pethouse/UseMicrophone.h"

// The bare record-and-play panel on a fixture (no shipped scene places it).
TEST(RecordPanelTest, RecordsStopsPlaysAndEndsTheRecordingWhenItGoes) {
  PlayHarness h;
  // The language is set before the load because the status line checked below is expected in
  // Chinese on the first frame.
  MyAppLanguage::Instance()->Set(MyAppLanguageType::Chinese);
  FakeMicrophone& mic = Microphone::UseFake({"Fake Microphone"}, 44100);
  // Each call delivers 44100 / 60 = 735 samples, all of them 0.3, so the loudest value the panel
  // can report is exactly 0.3.
  mic.Script([](int, std::vector<float>& out) { out.assign(44100 / 60, 0.3f); });
  ASSERT_TRUE(h.LoadSceneFile(std::string(PLAYBOX_TEST_FIXTURES) + "/pethouse/record_panel.json", "RecordPanel"));
  h.Frame();
  auto* panel = h.Find("Panel")->GetComponent<UseMicrophone>();
  EXPECT_EQ(h.Find("Canvas/Status")->GetComponent<Text>()->GetText(), "设备有麦克风:Fake Microphone");

  ASSERT_TRUE(h.Tap("Canvas/StartBtn"));
  EXPECT_TRUE(Microphone::IsRecording("Fake Microphone"));
  EXPECT_TRUE(Audio::Silent()->MusicPlaying());
  h.Seconds(1);
  EXPECT_FLOAT_EQ(panel->GetMaxVolume(), 0.3f);
  ASSERT_TRUE(h.Tap("Canvas/PlayBtn"));
  EXPECT_FALSE(panel->aud->IsPlaying()) << "no playback while recording";
  ASSERT_TRUE(h.Tap("Canvas/EndBtn"));
  EXPECT_FALSE(Microphone::IsRecording("Fake Microphone"));
  ASSERT_TRUE(h.Tap("Canvas/PlayBtn"));
  EXPECT_TRUE(panel->aud->IsPlaying());
  EXPECT_FALSE(Audio::Silent()->MusicPlaying()) << "the music stops for the playback";

  // Started again and the panel destroyed mid-take: the microphone is let go.
  ASSERT_TRUE(h.Tap("Canvas/StartBtn"));
  EXPECT_TRUE(mic.IsOpen());
  // No stop button is tapped here, so releasing the device is up to the panel's own destruction.
  DestroyNow(h.Find("Panel"));
  EXPECT_FALSE(Microphone::IsRecording("Fake Microphone"));
  EXPECT_FALSE(mic.IsOpen());
  EXPECT_EQ(h.Logs().ErrorCount(), 0);
}
