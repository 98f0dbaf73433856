#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Asset.h"

namespace engine {

// Sound samples: float in [-1, 1], interleaved by channel. A clip read from an Ogg file keeps only
// its length and file; the window's backend decodes it.
class AudioClip : public Asset {
 public:
  // Silence of the given length in sample frames.
  static std::shared_ptr<AudioClip> Create(std::string name, int frames, int channels, int frequency);
  // A ".wav" or ".ogg" file; none (whyNot filled) when it cannot be read.
  static std::shared_ptr<AudioClip> LoadFile(const std::string& file, std::string& whyNot);
  // A RIFF/WAVE image in memory: PCM 8, 16, 24 or 32 bit, or 32-bit float.
  static std::shared_ptr<AudioClip> FromWav(std::string name, const uint8_t* data, size_t size, std::string& whyNot);
  // An Ogg Vorbis image: only its format and length are read here.
  static std::shared_ptr<AudioClip> FromOgg(std::string name, const uint8_t* data, size_t size, std::string& whyNot);

  const std::string& Name() const { return name_; }
  int Channels() const { return channels_; }
  int Frequency() const { return frequency_; }
  // Length in sample frames (one sample per channel each).
  int Frames() const { return frames_; }
  float Length() const { return frequency_ > 0 ? static_cast<float>(frames_) / static_cast<float>(frequency_) : 0.0f; }
  bool HasSamples() const { return !samples_.empty(); }
  const std::vector<float>& Samples() const { return samples_; }
  // The file it was read from, when any.
  const std::string& SourceFile() const { return sourceFile_; }

  // Reads count values from frame offsetFrames on, wrapping at the end of the clip. False when the
  // clip holds no samples; out is then left as it is.
  bool GetData(float* out, size_t count, int offsetFrames) const;
  // Writes values from frame offsetFrames on, wrapping; values are clamped to [-1, 1].
  bool SetData(const float* values, size_t count, int offsetFrames);
  // Bumped on every write, so backends know to convert again.
  uint64_t Revision() const { return revision_; }

 private:
  static std::shared_ptr<AudioClip> MakeEmpty(std::string name, int frames, int channels, int frequency);
  std::string name_;
  int channels_ = 1;
  int frequency_ = 44100;
  int frames_ = 0;
  std::vector<float> samples_;
  std::string sourceFile_;
  uint64_t revision_ = 1;
};

}  // namespace engine
