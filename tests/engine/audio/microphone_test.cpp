/*
 * Feeds Microphone from a scripted fake device that delivers a block of samples each harness
 * frame, then checks the write position, the clip's contents and when recording ends. The block
 * sizes are the device rate divided by 60 frames a second, so the expected positions are plain
 * multiplications.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Microphone.h"
#include "engine/audio/SilentAudio.h"
#include "engine/host/Harness.h"
#include "engine/object/SceneObject.h"

using namespace engine;

namespace {

HarnessOptions Install() {
  InstallAudioModule();
  return {};
}

class MicrophoneTest : public ::testing::Test {
 protected:
  Harness h{Install()};
};

}  // namespace

TEST_F(MicrophoneTest, RecordsTheScriptedDeviceIntoALoopingClipAndPlaysItBack) {
  FakeMicrophone& mic = Microphone::UseFake({"USB Mic", "Headset"}, 44100);
  // 735 is 44100 / 60. The first 30 frames deliver 0.5 and the later ones -0.25, so a sample's
  // value tells when it was recorded.
  mic.Script([](int frame, std::vector<float>& out) { out.assign(735, frame < 30 ? 0.5f : -0.25f); });
  EXPECT_EQ(Microphone::Devices(), (std::vector<std::string>{"USB Mic", "Headset"}));

  auto clip = Microphone::Start("Headset", true, 1, 44100);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->Frames(), 44100);
  EXPECT_EQ(mic.OpenedDevice(), "Headset");
  EXPECT_TRUE(Microphone::IsRecording("Headset"));
  EXPECT_FALSE(Microphone::IsRecording("USB Mic"));
  EXPECT_EQ(Microphone::GetPosition("Headset"), 0);

  h.Frames(10);
  EXPECT_EQ(Microphone::GetPosition("Headset"), 7350);
  float first[4];
  ASSERT_TRUE(clip->GetData(first, 4, 7000));
  EXPECT_FLOAT_EQ(first[0], 0.5f);
  EXPECT_FLOAT_EQ(first[3], 0.5f);
  // Ten frames fill samples 0 to 7349, so 7350 is the first one still silent.
  clip->GetData(first, 1, 7350);
  EXPECT_FLOAT_EQ(first[0], 0.0f);  // not written yet

  h.Frames(60);  // 70 frames of 735 wrap the 44100-sample clip
  // 51450 samples less one clip length leave the position at 7350. The empty name finds the
  // running recording, although it is not on the first device listed.
  EXPECT_EQ(Microphone::GetPosition(""), 70 * 735 - 44100);
  float wrapped[2];
  // Sample 44099 and then sample 0, which held 0.5 until the recording came round again.
  clip->GetData(wrapped, 2, 44099);  // reads across the end
  EXPECT_FLOAT_EQ(wrapped[0], -0.25f);
  EXPECT_FLOAT_EQ(wrapped[1], -0.25f);  // overwritten by the wrap

  Microphone::End("Headset");
  EXPECT_FALSE(Microphone::IsRecording("Headset"));
  EXPECT_FALSE(mic.IsOpen());
  EXPECT_EQ(Microphone::GetPosition("Headset"), 0);

  SceneObject* o = SceneObject::Create("Player");
  auto* src = o->AddComponent<AudioSource>();
  src->clip = clip;
  src->Play();
  EXPECT_TRUE(src->IsPlaying());
  auto plays = Audio::Silent()->EventsOf(AudioEvent::Kind::Play);
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0]->clip, "Microphone");
  // Just past the clip's length of 1 s.
  h.Seconds(1.05);
  EXPECT_FALSE(src->IsPlaying());
}

TEST_F(MicrophoneTest, SamplesAreResampledToTheClipRateAcrossFrames) {
  FakeMicrophone& mic = Microphone::UseFake({"Mic"}, 48000);
  constexpr double kHz = 440;
  int sent = 0;
  // sent runs on across frames, so the sine has no break between blocks; a resampler that lost its
  // place at a block's edge would show up as an error below.
  mic.Script([&](int, std::vector<float>& out) {
    for (int i = 0; i < 800; ++i, ++sent) out.push_back(static_cast<float>(std::sin(2 * M_PI * kHz * sent / 48000.0)));
  });
  auto clip = Microphone::Start("", false, 1, 22050);
  ASSERT_TRUE(clip);
  h.Frames(20);
  int pos = Microphone::GetPosition("Mic");
  // 16000 device samples become 7350 at the clip's rate; the tolerance of 2 allows for samples
  // held back at the edge.
  EXPECT_NEAR(pos, 20 * 800 * 22050 / 48000, 2);
  std::vector<float> got(static_cast<size_t>(pos));
  clip->GetData(got.data(), got.size(), 0);
  // The largest deviation from the same sine computed at the clip's rate, so one bad sample is
  // enough to fail.
  double worst = 0;
  for (int k = 0; k < pos; ++k)
    worst = std::max(worst, std::abs(got[static_cast<size_t>(k)] - std::sin(2 * M_PI * kHz * k / 22050.0)));
  EXPECT_LT(worst, 0.01);

  // Without loop the recording ends when the clip is full.
  h.Frames(60);
  // 80 frames are about 1.33 s, past the end of the 1 s clip; the device is closed as well.
  EXPECT_FALSE(Microphone::IsRecording(""));
  EXPECT_FALSE(mic.IsOpen());
}

TEST_F(MicrophoneTest, NoDeviceIsAnEmptyListAndRecordingDoesNothing) {
  EXPECT_TRUE(Microphone::Devices().empty());
  EXPECT_FALSE(Microphone::Start("", true, 10, 44100));
  EXPECT_EQ(h.Logs().Count("no recording device"), 1);
  EXPECT_FALSE(Microphone::IsRecording(""));
  EXPECT_EQ(Microphone::GetPosition(""), 0);
  // Ending when nothing records must do no harm, also over the next frames.
  Microphone::End("");
  h.Frames(3);

  Microphone::UseFake({"Mic"});
  EXPECT_FALSE(Microphone::Start("Other", true, 10, 44100));
  EXPECT_TRUE(h.Logs().Contains("no device \"Other\""));
  // The device exists this time, but a length of 0 seconds is refused.
  EXPECT_FALSE(Microphone::Start("Mic", true, 0, 44100));
  EXPECT_FALSE(Microphone::IsRecording("Mic"));
}
