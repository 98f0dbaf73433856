#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Microphone.h"
#include "engine/audio/sdl/SdlAudio.h"
#include "engine/host/Harness.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Assets.h"

using namespace engine;

// Runs against SDL's dummy drivers (set for every test CTest runs), so no sound card is needed:
// asked for, the dummy device must open. Run by hand on another driver, it is skipped where no
// sound device opens.
TEST(SdlAudioTest, TheMixerPlaysGroupsSourcesAndMusic) {
  InstallSdlAudio();
  Harness h;
  const char* driver = std::getenv("SDL_AUDIODRIVER");
  if (driver && std::string(driver) == "dummy") {
    ASSERT_FALSE(Audio::Silent()) << "SDL's dummy sound device did not open";
  }
  if (Audio::Silent()) GTEST_SKIP() << "the sound device did not open here";
  Audio::Play("hecai");
  EXPECT_TRUE(Audio::IsPlaying("hecai"));
  Audio::Stop("hecai");
  EXPECT_FALSE(Audio::IsPlaying("hecai"));

  // A clip made in memory, at another rate and pitch, goes through conversion.
  auto clip = AudioClip::Create("tone", 16000, 1, 16000);
  std::vector<float> v(16000, 0.1f);
  clip->SetData(v.data(), v.size(), 0);
  auto* src = SceneObject::Create("Speaker")->AddComponent<AudioSource>();
  src->clip = clip;
  src->loop = true;
  src->Play();
  EXPECT_TRUE(src->IsPlaying());
  h.Frames(3);
  EXPECT_TRUE(src->IsPlaying());
  src->Stop();
  EXPECT_FALSE(src->IsPlaying());

  Audio::PlayMusic(Assets::Load<AudioClip>("失败"));
  Audio::PauseMusic();
  Audio::ResumeMusic();
  Audio::SetMusicOn(false);
  h.Frames(2);
  EXPECT_TRUE(Audio::MusicPlaying());
  Audio::StopMusic();
}

TEST(SdlAudioTest, CaptureDevicesAreListedAndAMissingOneIsSurvived) {
  InstallSdlAudio();
  Harness h;
  auto devices = Microphone::Devices();
  if (devices.empty()) {
    EXPECT_FALSE(Microphone::Start("", true, 1, 44100));
    return;
  }
  auto clip = Microphone::Start(devices[0], true, 1, 44100);
  if (clip) {
    h.Frames(5);
    Microphone::End(devices[0]);
  }
  EXPECT_FALSE(Microphone::IsRecording(""));
}
