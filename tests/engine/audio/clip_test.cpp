/*
 * Builds WAV and Ogg data byte by byte in memory and decodes it with AudioClip, so no fixture
 * files are needed. The helpers write headers whose fields can be made wrong on purpose, which the
 * test of damaged files uses.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/audio/AudioClip.h"

using namespace engine;

namespace {

void Put32(std::vector<uint8_t>& b, uint32_t v) {
  // Lowest byte first, as RIFF requires: 8000 is 0x1F40 and is written 40 1F 00 00.
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& b, uint16_t v) {
  b.push_back(static_cast<uint8_t>(v));
  b.push_back(static_cast<uint8_t>(v >> 8));
}

// A 44-byte header followed by the samples. The default dataLength stands for the true size of
// pcm; another value makes the header claim a different length.
std::vector<uint8_t> Wav(uint16_t format, uint16_t bits, uint16_t channels, const std::vector<uint8_t>& pcm,
                         uint32_t dataLength = 0xFFFFFFFF) {
  std::vector<uint8_t> b;
  for (char c : std::string("RIFF")) b.push_back(static_cast<uint8_t>(c));
  // The RIFF size stays 0, so decoding must not depend on it.
  Put32(b, 0);
  for (char c : std::string("WAVEfmt ")) b.push_back(static_cast<uint8_t>(c));
  Put32(b, 16);
  Put16(b, format);
  Put16(b, channels);
  Put32(b, 8000);
  Put32(b, 8000u * channels * bits / 8);
  Put16(b, static_cast<uint16_t>(channels * bits / 8));
  Put16(b, bits);
  for (char c : std::string("data")) b.push_back(static_cast<uint8_t>(c));
  Put32(b, dataLength == 0xFFFFFFFF ? static_cast<uint32_t>(pcm.size()) : dataLength);
  b.insert(b.end(), pcm.begin(), pcm.end());
  return b;
}

}  // namespace

TEST(AudioClipTest, WaveFilesOfEachSampleFormatDecodeToTheSameValues) {
  float half = 0.5f;
  std::vector<uint8_t> f32(4);
  std::memcpy(f32.data(), &half, 4);
  // Each case encodes 0.5. 8-bit samples are unsigned around 128, so (192 - 128) / 128; 16-bit
  // 0x4000 is 16384 / 32768, and the wider integers scale alike. Format 3 is IEEE float.
  struct Case {
    uint16_t format, bits;
    std::vector<uint8_t> pcm;
  } cases[] = {
      {1, 8, {192}},
      {1, 16, {0x00, 0x40}},
      {1, 24, {0x00, 0x00, 0x40}},
      {1, 32, {0x00, 0x00, 0x00, 0x40}},
      {3, 32, f32},
  };
  for (auto& c : cases) {
    std::string why;
    auto bytes = Wav(c.format, c.bits, 1, c.pcm);
    auto clip = AudioClip::FromWav("t", bytes.data(), bytes.size(), why);
    ASSERT_TRUE(clip) << c.bits << " " << why;
    EXPECT_EQ(clip->Frames(), 1);
    EXPECT_EQ(clip->Frequency(), 8000);
    EXPECT_FLOAT_EQ(clip->Samples()[0], 0.5f) << c.bits;
  }
}

TEST(AudioClipTest, DamagedWaveFilesAreRefusedOrCutToWhatIsThere) {
  std::string why;
  // A stereo frame takes 4 bytes: 0x4000 on the left is 0.5 and 0xC000 on the right is -0.5. The
  // last 2 bytes lack their right sample and are dropped.
  auto stereo = Wav(1, 16, 2, {0, 0x40, 0, 0xC0, 0, 0x40});  // one whole frame and half of another
  auto clip = AudioClip::FromWav("t", stereo.data(), stereo.size(), why);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->Frames(), 1);
  EXPECT_EQ(clip->Channels(), 2);
  EXPECT_FLOAT_EQ(clip->Samples()[1], -0.5f);

  auto longer = Wav(1, 16, 1, {0, 0x40}, 1000000);  // data claims more than the file holds
  clip = AudioClip::FromWav("t", longer.data(), longer.size(), why);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->Frames(), 1);

  // A compressed format with 4-bit samples, a header with zero channels, and a file that ends
  // after its tag; each has to give a reason as well as no clip.
  for (auto bad : {Wav(2, 4, 1, {1, 2}), Wav(1, 16, 0, {1, 2}), std::vector<uint8_t>{'R', 'I', 'F', 'F'}}) {
    EXPECT_FALSE(AudioClip::FromWav("t", bad.data(), bad.size(), why));
    EXPECT_FALSE(why.empty());
  }
}

TEST(AudioClipTest, OggLengthComesFromItsHeaders) {
  std::vector<uint8_t> b(28, 0);
  std::memcpy(b.data(), "OggS", 4);
  // The Vorbis identification header: packet type 1, the name, a 4-byte version, 2 channels, then
  // the rate 0x0000AC44, which is 44100.
  const uint8_t id[] = {0x01, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0, 2, 0x44, 0xAC, 0, 0};
  b.insert(b.end(), std::begin(id), std::end(id));
  std::vector<uint8_t> last(27, 0);
  std::memcpy(last.data(), "OggS", 4);
  // The last page's granule position, at byte 6, counts sample frames: 88200 / 44100 gives 2 s
  // without decoding any audio.
  uint64_t granule = 88200;
  std::memcpy(last.data() + 6, &granule, 8);
  b.insert(b.end(), last.begin(), last.end());
  std::string why;
  auto clip = AudioClip::FromOgg("o", b.data(), b.size(), why);
  ASSERT_TRUE(clip) << why;
  EXPECT_EQ(clip->Channels(), 2);
  EXPECT_EQ(clip->Frequency(), 44100);
  EXPECT_FLOAT_EQ(clip->Length(), 2.0f);
  EXPECT_FALSE(clip->HasSamples());
  b[0] = 'X';
  EXPECT_FALSE(AudioClip::FromOgg("o", b.data(), b.size(), why));
}
