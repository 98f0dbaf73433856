#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// A capture device: the window's (SDL), a scripted fake for tests, or none at all.
class MicrophoneBackend {
 public:
  virtual ~MicrophoneBackend() = default;
  virtual std::vector<std::string> Devices() = 0;
  // Starts capturing; false when the device cannot be opened.
  virtual bool Open(const std::string& device) = 0;
  virtual void Close() = 0;
  // The rate of the samples Read delivers.
  virtual int SampleRate() const = 0;
  // Appends the mono samples captured since the last call.
  virtual void Read(std::vector<float>& out) = 0;
};

// A device for tests: its samples are scripted frame by frame. Once the script runs out it
// delivers silence at its rate, as a quiet room would.
class FakeMicrophone : public MicrophoneBackend {
 public:
  explicit FakeMicrophone(std::vector<std::string> devices = {"Fake Microphone"}, int sampleRate = 48000)
      : devices_(std::move(devices)), rate_(sampleRate) {}

  // One block of samples per frame while open, in order.
  void Script(std::vector<std::vector<float>> blocks) { blocks_ = std::move(blocks); }
  // Or samples from a function of the frame number since opening (0 first).
  void Script(std::function<void(int frame, std::vector<float>& out)> fn) { fn_ = std::move(fn); }

  std::vector<std::string> Devices() override { return devices_; }
  bool Open(const std::string& device) override;
  void Close() override { open_ = false; }
  int SampleRate() const override { return rate_; }
  void Read(std::vector<float>& out) override;

  bool IsOpen() const { return open_; }
  const std::string& OpenedDevice() const { return opened_; }
  int OpenCount() const { return openCount_; }

 private:
  std::vector<std::string> devices_;
  int rate_;
  std::vector<std::vector<float>> blocks_;
  std::function<void(int, std::vector<float>&)> fn_;
  bool open_ = false;
  std::string opened_;
  int openCount_ = 0;
  int frame_ = 0;
  double silenceDebt_ = 0;
};

// Recording into a looping clip. A device name that is empty means the first device.
class Microphone {
 public:
  static std::vector<std::string> Devices();
  // A new clip of lengthSec seconds at frequency Hz, filled from the device from now on, resampled
  // to that rate; with loop the recording wraps and overwrites the clip from its start. None (one
  // log line) when there is no such device or it cannot be opened.
  static std::shared_ptr<AudioClip> Start(std::string_view device, bool loop, int lengthSec, int frequency);
  static void End(std::string_view device);
  static bool IsRecording(std::string_view device);
  // Where the next sample goes, in samples, wrapping at the clip's length; 0 when not recording.
  static int GetPosition(std::string_view device);

  // The device of this engine, replacing the one the factory made.
  static void SetBackend(std::unique_ptr<MicrophoneBackend> backend);
  // Installs a fake device in this engine and answers it.
  static FakeMicrophone& UseFake(std::vector<std::string> devices = {"Fake Microphone"}, int sampleRate = 48000);
  // The backend of engines made from now on; none means no device at all.
  using BackendFactory = std::function<std::unique_ptr<MicrophoneBackend>()>;
  static void SetBackendFactory(BackendFactory factory);

  // Once per frame (the module's hook): moves captured samples into the clip.
  static void Update();

  struct State;
};

}  // namespace engine
