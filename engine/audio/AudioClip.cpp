/*
 * Builds AudioClip objects from WAVE or Ogg bytes, or as silence, and gives wrapping access to
 * their samples. LoadFile reads the whole file and picks FromWav or FromOgg by extension; both end
 * in MakeEmpty, which sets the format. WAVE data is decoded to floats at once, while an Ogg clip
 * gets only its format and length, so its sample list stays empty and GetData and SetData return
 * false on it.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/base/Text.h"

namespace engine {
namespace {

uint32_t U16(const uint8_t* p) { return static_cast<uint32_t>(p[0] | (p[1] << 8)); }
// Assembles little-endian bytes one at a time, whatever the host's byte order or the pointer's
// alignment: 44 AC 00 00 gives 44100. The casts come before the shifts so that a high top byte
// does not run into an int's sign bit.
uint32_t U32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
         (static_cast<uint32_t>(p[3]) << 24);
}
uint64_t U64(const uint8_t* p) { return static_cast<uint64_t>(U32(p)) | (static_cast<uint64_t>(U32(p + 4)) << 32); }

bool ReadWholeFile(const std::string& file, std::vector<uint8_t>& out) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  in.seekg(0, std::ios::end);
  auto size = in.tellg();
  // tellg returns -1 on failure, which must not reach the resize as a huge size.
  if (size < 0) return false;
  in.seekg(0);
  out.resize(static_cast<size_t>(size));
  return static_cast<bool>(in.read(reinterpret_cast<char*>(out.data()), size));
}

float DecodeSample(const uint8_t* p, int bits, bool isFloat) {
  if (isFloat) {
    float f;
    std::memcpy(&f, p, 4);
    // NaN and infinities become silence; clamp alone would let a NaN through.
    return std::isfinite(f) ? std::clamp(f, -1.0f, 1.0f) : 0.0f;
  }
  switch (bits) {
    // 8-bit WAVE samples are unsigned with silence at 128: 0 gives -1, 128 gives 0 and 255 gives
    // about 0.992.
    case 8: return (static_cast<float>(p[0]) - 128.0f) / 128.0f;
    case 16: return static_cast<float>(static_cast<int16_t>(U16(p))) / 32768.0f;
    case 24: {
      int32_t v = static_cast<int32_t>((U32(p) & 0xFFFFFF) << 8) >> 8;
      return static_cast<float>(v) / 8388608.0f;
    }
    default: return static_cast<float>(static_cast<int32_t>(U32(p))) / 2147483648.0f;
  }
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::MakeEmpty(std::string name, int frames, int channels, int frequency) {
  auto c = std::make_shared<AudioClip>();
  c->name_ = std::move(name);
  // At least one channel and a rate of at least 1 keep later divisions by them valid, whatever the
  // caller passed.
  c->channels_ = std::max(1, channels);
  c->frequency_ = std::max(1, frequency);
  c->frames_ = std::max(0, frames);
  return c;
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int frames, int channels, int frequency) {
  auto c = MakeEmpty(std::move(name), frames, channels, frequency);
  c->samples_.assign(static_cast<size_t>(c->frames_) * static_cast<size_t>(c->channels_), 0.0f);
  return c;
}

// Length and format from the Vorbis identification header and the granule position of the last page.
std::shared_ptr<AudioClip> AudioClip::FromOgg(std::string name, const uint8_t* data, size_t size, std::string& whyNot) {
  static const uint8_t kVorbis[] = {0x01, 'v', 'o', 'r', 'b', 'i', 's'};
  const uint8_t* end = data + size;
  const uint8_t* h = std::search(data, end, std::begin(kVorbis), std::end(kVorbis));
  if (size < 28 || std::memcmp(data, "OggS", 4) != 0 || end - h < 16) {
    whyNot = "not an Ogg Vorbis file";
    return nullptr;
  }
  // h points at the packet's type byte. Seven bytes of type and "vorbis" and a four-byte version
  // come first, so channels sit at 11 and the rate at 12 to 15, hence the 16 bytes required above.
  int channels = h[11];
  int rate = static_cast<int>(U32(h + 12));
  uint64_t granule = 0;
  // Scans backwards for the last page. It starts at size - 27, the last place a 27-byte page
  // header fits, so the eight granule bytes at offset 6 lie inside the data.
  for (size_t i = size - 27 + 1; i-- > 0;) {
    if (std::memcmp(data + i, "OggS", 4) == 0) {
      granule = U64(data + i + 6);
      break;
    }
  }
  // Length is limited to an hour. Even at 384000 Hz that is 1,382,400,000 frames, which fits the
  // int cast below.
  if (channels <= 0 || rate <= 0 || rate > 384000 || granule > static_cast<uint64_t>(rate) * 3600) {
    whyNot = "an Ogg file with an unreadable header";
    return nullptr;
  }
  return MakeEmpty(std::move(name), static_cast<int>(granule), channels, rate);
}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string name, const uint8_t* data, size_t size, std::string& whyNot) {
  if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0) {
    whyNot = "not a WAVE file";
    return nullptr;
  }
  int format = 0, channels = 0, rate = 0, bits = 0;
  const uint8_t* pcm = nullptr;
  size_t pcmSize = 0;
  size_t pos = 12;
  // Walks the RIFF chunks, each an eight-byte header and its body. The walk ends at "data", so a
  // "fmt " chunk counts only when it comes earlier.
  while (pos + 8 <= size) {
    const uint8_t* chunk = data + pos;
    size_t len = U32(chunk + 4);
    size_t avail = size - pos - 8;
    if (std::memcmp(chunk, "fmt ", 4) == 0 && len >= 16 && len <= avail) {
      format = static_cast<int>(U16(chunk + 8));
      channels = static_cast<int>(U16(chunk + 10));
      rate = static_cast<int>(U32(chunk + 12));
      bits = static_cast<int>(U16(chunk + 22));
      // In the extensible format the real format code is the first two bytes of the sub-format
      // GUID, 24 bytes into the chunk body.
      if (format == 0xFFFE && len >= 40) format = static_cast<int>(U16(chunk + 32));
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      pcm = chunk + 8;
      // A length beyond the end of the file is cut to the bytes present, so a truncated file still
      // plays what it has.
      pcmSize = std::min(len, avail);
      break;
    }
    if (len > avail) break;
    // Chunks are padded to an even length: a body of 5 bytes advances 8 + 5 + 1 = 14.
    pos += 8 + len + (len & 1);
  }
  bool isFloat = format == 3 && bits == 32;
  bool isPcm = format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
  if (!pcm || channels < 1 || channels > 8 || rate < 1 || rate > 384000 || !(isFloat || isPcm)) {
    whyNot = "a WAVE file of a kind that is not read (PCM 8 to 32 bit or float only)";
    return nullptr;
  }
  size_t frameBytes = static_cast<size_t>(channels) * static_cast<size_t>(bits / 8);
  // Integer division drops a partial last frame: 10 bytes of 16-bit stereo make 2 frames and leave
  // 2 bytes unused.
  size_t frames = pcmSize / frameBytes;
  auto c = Create(std::move(name), static_cast<int>(frames), channels, rate);
  for (size_t i = 0; i < c->samples_.size(); ++i) c->samples_[i] = DecodeSample(pcm + i * (bits / 8), bits, isFloat);
  return c;
}

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::string& file, std::string& whyNot) {
  std::vector<uint8_t> bytes;
  if (!ReadWholeFile(file, bytes)) {
    whyNot = "cannot read " + file;
    return nullptr;
  }
  std::string name = std::filesystem::path(file).stem().string();
  std::shared_ptr<AudioClip> c;
  if (EndsWith(ToLowerAscii(file), ".ogg"))
    c = FromOgg(name, bytes.data(), bytes.size(), whyNot);
  else
    c = FromWav(name, bytes.data(), bytes.size(), whyNot);
  if (!c) {
    whyNot = file + ": " + whyNot;
    return nullptr;
  }
  // Set only here, so clips built from memory have no source file.
  c->sourceFile_ = file;
  return c;
}

bool AudioClip::GetData(float* out, size_t count, int offsetFrames) const {
  if (samples_.empty() || count == 0) return !samples_.empty();
  size_t n = samples_.size();
  // Offsets count frames, the list counts samples. In a stereo clip of 100 frames, offset 99
  // starts at sample 198, and four values come from 198, 199, 0 and 1. A negative offset counts as
  // 0.
  size_t start = (static_cast<size_t>(std::max(0, offsetFrames)) * static_cast<size_t>(channels_)) % n;
  for (size_t i = 0; i < count; ++i) out[i] = samples_[(start + i) % n];
  return true;
}

bool AudioClip::SetData(const float* values, size_t count, int offsetFrames) {
  if (samples_.empty()) return false;
  size_t n = samples_.size();
  size_t start = (static_cast<size_t>(std::max(0, offsetFrames)) * static_cast<size_t>(channels_)) % n;
  // When count exceeds the clip's sample count, later values overwrite earlier ones.
  for (size_t i = 0; i < count; ++i) samples_[(start + i) % n] = std::clamp(values[i], -1.0f, 1.0f);
  ++revision_;
  return true;
}

}  // namespace engine
