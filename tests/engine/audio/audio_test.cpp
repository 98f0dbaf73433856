/*
 * Checks the Audio interface through the silent backend, whose event log and voice counts take the
 * place of audible sound. Each test steps the fixture's Harness by frames or seconds and then
 * reads what was recorded. Expected times and volumes depend on the fixture sounds, such as the
 * 0.5 s beep and the 0.3 s rub, so changing those files changes the numbers here.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudio.h"
#include "engine/host/Harness.h"
#include "engine/scene/Assets.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Clock.h"

using namespace engine;

namespace {

HarnessOptions Options(uint64_t seed = 1) {
  // Runs while the Harness argument is being built, so the audio module is in place before the
  // Harness is constructed.
  InstallAudioModule();
  HarnessOptions o;
  o.seed = seed;
  o.assetsRoot = std::string(PLAYBOX_TEST_FIXTURES) + "/audio";
  return o;
}

class AudioTest : public ::testing::Test {
 protected:
  Harness h{Options()};
  SilentAudio& Rec() { return *Audio::Silent(); }
};

// Lists clip names in the order they were played, which makes a group's random picks comparable
// between runs.
std::vector<std::string> ClipsPlayed(SilentAudio& rec) {
  std::vector<std::string> out;
  for (auto* e : rec.EventsOf(AudioEvent::Kind::Play)) out.push_back(e->clip);
  return out;
}

}  // namespace

TEST_F(AudioTest, OneShotPlaysAtOnceAndADelayedOneWaitsOnTheGameClock) {
  ASSERT_NE(Audio::Silent(), nullptr);
  Audio::Play("beep");
  ASSERT_EQ(Rec().PlayCount("beep"), 1);
  auto* e = Rec().EventsOf(AudioEvent::Kind::Play)[0];
  EXPECT_EQ(e->clip, "beep");
  EXPECT_FLOAT_EQ(e->volume, 1);
  EXPECT_FALSE(e->loop);
  EXPECT_TRUE(Audio::IsPlaying("beep"));
  h.Seconds(0.55);
  EXPECT_FALSE(Audio::IsPlaying("beep"));  // its 0.5 s are over

  // Delay 0.5 s, volume 0.25. At 60 frames a second the delay ends around frame 30: after 29
  // frames nothing new has played, and after 31 it has, leaving a frame of slack on each side.
  Audio::Play("beep", 0.5f, 0.25f);
  h.Frames(29);
  EXPECT_EQ(Rec().PlayCount("beep"), 1);
  h.Frames(2);
  ASSERT_EQ(Rec().PlayCount("beep"), 2);
  EXPECT_FLOAT_EQ(Rec().EventsOf(AudioEvent::Kind::Play)[1]->volume, 0.25f);

  // At a tiny time scale 0.01 s of game time take 10 s.
  Clock::SetTimeScale(0.001f);
  Audio::Play("beep", 0.01f);
  // 9.5 s and then 10.1 s in all, on either side of the 10 s the scaled delay takes.
  h.Seconds(9.5);
  EXPECT_EQ(Rec().PlayCount("beep"), 2);
  h.Seconds(0.6);
  EXPECT_EQ(Rec().PlayCount("beep"), 3);
}

TEST_F(AudioTest, GroupsPickTheirVariationFromTheEngineRandomSource) {
  auto run = [](uint64_t seed) {
    Harness local{Options(seed)};
    for (int i = 0; i < 12; ++i) {
      Audio::Play("cheer");
      // Stopping each sound keeps one voice at a time, so the limit on voices per group cannot
      // swallow any of the twelve requests.
      Audio::Stop("cheer");
    }
    return ClipsPlayed(*Audio::Silent());
  };
  auto first = run(7);
  ASSERT_EQ(first.size(), 12u);
  EXPECT_EQ(first, run(7));  // the same seed replays the same choices
  std::set<std::string> used(first.begin(), first.end());
  EXPECT_GT(used.size(), 1u);
  for (auto& c : used) EXPECT_TRUE(c == "cheer1" || c == "cheer2" || c == "cheer3") << c;
  // Another seed has to change the sequence; otherwise the equality above would also hold for a
  // fixed order.
  EXPECT_NE(first, run(8));
}

TEST_F(AudioTest, GroupDataSetsVolumeAndPitch) {
  Audio::Play("soft", 0, 0.8f);
  auto* e = Rec().EventsOf(AudioEvent::Kind::Play).at(0);
  // The requested 0.8 comes out as 0.4, so the group's own volume of 0.5 multiplies the caller's
  // instead of replacing it.
  EXPECT_FLOAT_EQ(e->volume, 0.4f);
  EXPECT_FLOAT_EQ(e->pitch, 2.0f);
  // At pitch 2 the clip ends after 0.5 s; the checks at 0.45 s and 0.55 s enclose that moment.
  h.Seconds(0.45);
  EXPECT_TRUE(Audio::IsPlaying("soft"));
  h.Seconds(0.1);
  EXPECT_FALSE(Audio::IsPlaying("soft"));  // a 1 s clip at double speed
}

TEST_F(AudioTest, LoopsStartOnceAndStopWithEveryOtherInstance) {
  Audio::PlayLoop("hum");
  Audio::PlayLoop("hum");
  Audio::Play("hum");
  // The second PlayLoop adds nothing, while Play adds a one-shot beside the running loop: two
  // voices from three calls.
  EXPECT_EQ(Rec().PlayingCount("hum"), 2);
  ASSERT_EQ(Rec().PlayCount("hum"), 2);
  EXPECT_TRUE(Rec().EventsOf(AudioEvent::Kind::Play)[0]->loop);
  h.Seconds(3);
  EXPECT_TRUE(Audio::IsPlaying("hum"));  // the loop goes on after the one-shot ended
  EXPECT_EQ(Rec().PlayingCount("hum"), 1);
  Audio::Stop("hum");
  EXPECT_FALSE(Audio::IsPlaying("hum"));
  // One Stop event, for the loop: the one-shot had run out by itself, and that is not logged as a
  // stop.
  ASSERT_EQ(Rec().EventsOf(AudioEvent::Kind::Stop).size(), 1u);
  EXPECT_TRUE(Rec().EventsOf(AudioEvent::Kind::Stop)[0]->loop);
  // Once stopped, the loop may start again, which makes the third play.
  Audio::PlayLoop("hum");
  EXPECT_EQ(Rec().PlayCount("hum"), 3);
}

TEST_F(AudioTest, ARequestEveryFrameKeepsABoundedNumberOfVoices) {
  int most = 0;
  for (int i = 0; i < 600; ++i) {
    Audio::Play("rub");
    // Counted right after the request and before the frame advances, when the number of voices is
    // at its highest. The equality below shows that the limit is both reached and kept.
    most = std::max(most, Rec().PlayingCount("rub"));
    h.Frame();
  }
  EXPECT_EQ(most, Audio::kMaxVoicesPerGroup);
  // A 0.3 s clip, at most four at a time: about 4 / 0.3 s starts a second, not 60.
  EXPECT_LT(Rec().PlayCount("rub"), 160);
  // 600 frames are 10 s, so about 13.3 starts a second give roughly 133 plays; the bounds of 100
  // and 160 leave room for frame rounding.
  EXPECT_GT(Rec().PlayCount("rub"), 100);
}

TEST_F(AudioTest, MasterVolumeAndTheEffectsSwitchScaleEveryEffect) {
  Audio::PlayLoop("hum");
  Audio::SetMasterVolume(0.5f);
  Audio::Play("beep", 0, 0.5f);
  auto plays = Rec().EventsOf(AudioEvent::Kind::Play);
  // Index 0 is the loop and index 1 the beep: 0.5 asked for times 0.5 master gives 0.25.
  EXPECT_FLOAT_EQ(plays[1]->volume, 0.25f);
  auto volumes = Rec().EventsOf(AudioEvent::Kind::Volume);
  ASSERT_EQ(volumes.size(), 1u);  // the loop that was already playing
  EXPECT_EQ(volumes[0]->group, "hum");
  EXPECT_FLOAT_EQ(volumes[0]->volume, 0.5f);

  Audio::SetMasterVolume(3);
  // Values above 1 are clamped to 1.
  EXPECT_FLOAT_EQ(Audio::MasterVolume(), 1);
  Audio::SetMasterVolume(0);
  Audio::Play("beep");
  // A muted effect still logs its play, at volume 0, so back() is the beep just requested and not
  // an older event.
  EXPECT_FLOAT_EQ(Rec().EventsOf(AudioEvent::Kind::Play).back()->volume, 0);

  Audio::SetMasterVolume(1);
  Audio::SetEffectsOn(false);
  Audio::Play("beep");
  EXPECT_FLOAT_EQ(Rec().EventsOf(AudioEvent::Kind::Play).back()->volume, 0);
  Audio::SetEffectsOn(true);
  Audio::Play("beep");
  EXPECT_FLOAT_EQ(Rec().EventsOf(AudioEvent::Kind::Play).back()->volume, 1);
}

TEST_F(AudioTest, MusicSwitchesOffAndOnAndKeepsItsVolumeInTheStore) {
  auto clip = Assets::Load<AudioClip>("music");
  ASSERT_TRUE(clip);  // found with the sounds
  Audio::PlayMusic(clip);
  Audio::PlayMusic(clip);
  EXPECT_EQ(Rec().EventsOf(AudioEvent::Kind::MusicPlay).size(), 1u);  // the same clip goes on
  EXPECT_TRUE(Rec().MusicPlaying());
  EXPECT_EQ(Rec().MusicClip(), "music");

  Audio::SetMusicOn(false);
  EXPECT_FLOAT_EQ(Rec().MusicVolume(), 0);
  // Switching music off only silences it; the track keeps playing, and the volume set meanwhile is
  // heard once music is on again.
  EXPECT_TRUE(Audio::MusicPlaying());
  Audio::SetMusicVolume(0.6f);
  EXPECT_FLOAT_EQ(Rec().MusicVolume(), 0);  // still off
  Audio::SetMusicOn(true);
  EXPECT_FLOAT_EQ(Rec().MusicVolume(), 0.6f);

  Audio::PauseMusic();
  EXPECT_TRUE(Rec().MusicPaused());
  Audio::ResumeMusic();
  Audio::ResumeMusic();
  // The second resume finds nothing paused and logs no event.
  EXPECT_EQ(Rec().EventsOf(AudioEvent::Kind::MusicResume).size(), 1u);
  Audio::StopMusic();
  EXPECT_FALSE(Rec().MusicPlaying());
  Audio::ResumeMusic();  // nothing to resume once stopped
  EXPECT_FALSE(Rec().MusicPlaying());

  Audio::SetMusicOn(false);
  h.Frame();
  h.Restart();
  EXPECT_FLOAT_EQ(Audio::MusicVolume(), 0.6f);  // stored
  EXPECT_TRUE(Audio::MusicOn());                // for the run only
  EXPECT_FLOAT_EQ(KeyValueStore::GetFloat(Audio::kMusicVolumeKey), 0.6f);
}

TEST_F(AudioTest, NamesWithoutASoundLogOnceAndPlayNothing) {
  const std::string tooLong(300, 'x');
  // A missing sound, a file that does not decode, a relative and an absolute path, and a name
  // beyond the usual 255-byte file name limit. "nope" is listed twice, yet six requests for it
  // must leave a single log line.
  for (const std::string& name : {std::string("nope"), std::string("nope"), std::string("broken"),
                                  std::string("../sounds/beep"), std::string("/beep"), tooLong}) {
    Audio::Play(name);
    Audio::Play(name, 0.2f);
    Audio::PlayLoop(name);
  }
  Audio::Play("");
  // Long enough for the 0.2 s delayed requests to fall due, so the empty event list covers them
  // too.
  h.Seconds(0.5);
  EXPECT_TRUE(Rec().Events().empty());
  EXPECT_EQ(h.Logs().Count("no sound \"nope\""), 1);
  EXPECT_EQ(h.Logs().Count("no sound \"broken\""), 1);
  EXPECT_EQ(h.Logs().Count("no sound \"../sounds/beep\""), 1);
  EXPECT_EQ(h.Logs().Count("no sound \"" + tooLong + "\" (File name too long)"), 1);
  EXPECT_TRUE(h.Logs().Contains("broken.wav"));
  EXPECT_FALSE(Audio::HasSound("nope"));
  // "cheer" is a group with several clips, and HasSound answers for group names as well.
  EXPECT_TRUE(Audio::HasSound("cheer"));
}

TEST_F(AudioTest, AnAudioSourcePlaysItsClipAndStopsWithItsObject) {
  ASSERT_TRUE(h.LoadSceneText("Src", R"({"objects": [
    {"id": 1, "name": "Speaker", "components": [{"AudioSource": {"clip": "beep", "volume": 0.5}}]}]})"));
  auto* src = h.Find("Speaker")->GetComponent<AudioSource>();
  ASSERT_TRUE(src && src->clip);
  // Loading the scene does not start the source; Play has to be called.
  EXPECT_FALSE(src->IsPlaying());
  src->Play();
  EXPECT_TRUE(src->IsPlaying());
  auto* e = Rec().EventsOf(AudioEvent::Kind::Play).at(0);
  EXPECT_EQ(e->voiceKind, VoiceKind::Source);
  EXPECT_FLOAT_EQ(e->volume, 0.5f);
  h.Seconds(0.55);
  EXPECT_FALSE(src->IsPlaying());

  src->loop = true;
  src->Play();
  h.Seconds(2);
  EXPECT_TRUE(src->IsPlaying());
  h.Find("Speaker")->SetActive(false);
  EXPECT_FALSE(src->IsPlaying());
  // Only deactivating the object logged a stop. The first beep ended by itself and left no Stop
  // event, so the count is 1 and not 2.
  EXPECT_EQ(Rec().EventsOf(AudioEvent::Kind::Stop).size(), 1u);

  src->clip.reset();
  src->Play();
  EXPECT_TRUE(h.Logs().Contains("has no clip"));
}

// A clip named too long for a file is no clip: the scene gives its one error and does not load.
TEST_F(AudioTest, AClipNamedTooLongForAFileIsAMissingClip) {
  const std::string scene = R"({"objects": [{"name": "Speaker", "components": [{"AudioSource": {"clip": ")" +
                            std::string(300, 'x') + R"("}}]}]})";
  EXPECT_FALSE(h.LoadSceneText("Src", scene));
  ASSERT_EQ(h.Logs().ErrorCount(), 1) << h.Logs().Dump();
  EXPECT_TRUE(h.Logs().ContainsError("no resource")) << h.Logs().Dump();
}
