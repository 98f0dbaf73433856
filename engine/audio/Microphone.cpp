/*
 * Records from a MicrophoneBackend into a mono AudioClip, and implements a fake backend that
 * delivers scripted input. Start checks the request, opens the device and returns the clip at
 * once; Update, called each frame, then pulls new samples, resamples them if the device rate
 * differs from the clip's, and has Write place them at the moving position. A recording ends
 * through End, a new Start, a change of backend or, without loop, a full clip, and each of these
 * goes through StopRecording.
 */
#include "engine/audio/Microphone.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Runtime.h"
#include "engine/time/Clock.h"

namespace engine {

bool FakeMicrophone::Open(const std::string& device) {
  if (std::find(devices_.begin(), devices_.end(), device) == devices_.end()) return false;
  open_ = true;
  opened_ = device;
  ++openCount_;
  frame_ = 0;
  silenceDebt_ = 0;
  return true;
}

void FakeMicrophone::Read(std::vector<float>& out) {
  if (!open_) return;
  int frame = frame_++;
  // A function takes precedence over the blocks; once the blocks run out, the fake delivers
  // silence at its sample rate.
  if (fn_) {
    fn_(frame, out);
    return;
  }
  if (frame < static_cast<int>(blocks_.size())) {
    out.insert(out.end(), blocks_[static_cast<size_t>(frame)].begin(), blocks_[static_cast<size_t>(frame)].end());
    return;
  }
  silenceDebt_ += Clock::UnscaledDeltaTime() * rate_;
  // The fraction is carried over so the rate holds over time: at 16000 Hz and 60 frames a second,
  // 266.67 samples are due per frame, giving 266 first and 267 next.
  int n = static_cast<int>(silenceDebt_);
  silenceDebt_ -= n;
  out.insert(out.end(), static_cast<size_t>(n), 0.0f);
}

struct Microphone::State {
  std::unique_ptr<MicrophoneBackend> backend;
  bool backendMade = false;
  bool recording = false;
  std::string device;
  std::shared_ptr<AudioClip> clip;
  bool loop = false;
  int position = 0;
  // Linear resampling from the device rate, continuous across frames.
  double ratio = 1;
  // Where the next output sample lies, as a fractional index into pending.
  double sourcePos = 0;
  // Device samples not yet used up by the resampling.
  std::vector<float> pending;
  std::vector<float> read;
  std::vector<float> out;
};

namespace {

Microphone::BackendFactory& Factory() {
  static Microphone::BackendFactory f;
  return f;
}

Microphone::State& S() {
  Microphone::State& s = Runtime::Current().Service<Microphone::State>();
  // The factory gets one try per Runtime. If it gives nothing, backend stays null and Devices
  // returns an empty list.
  if (!s.backendMade) {
    s.backendMade = true;
    if (Factory()) s.backend = Factory()();
  }
  return s;
}

bool Matches(const Microphone::State& s, std::string_view device) {
  if (!s.recording) return false;
  // An empty name stands for whichever device is recording.
  if (device.empty()) return true;
  return s.device == device;
}

void StopRecording(Microphone::State& s) {
  if (!s.recording) return;
  s.recording = false;
  if (s.backend) s.backend->Close();
  s.pending.clear();
}

void Write(Microphone::State& s, const float* data, size_t count) {
  int frames = s.clip->Frames();
  while (count > 0 && s.recording) {
    // Never 0 here: a full clip has either wrapped to position 0 or stopped the recording, which
    // ends the loop. The clip is mono, so frames and samples count the same.
    size_t room = static_cast<size_t>(frames - s.position);
    size_t n = std::min(count, room);
    s.clip->SetData(data, n, s.position);
    s.position += static_cast<int>(n);
    data += n;
    count -= n;
    if (s.position >= frames) {
      if (s.loop) {
        s.position = 0;
      } else {
        StopRecording(s);
      }
    }
  }
}

}  // namespace

std::vector<std::string> Microphone::Devices() {
  State& s = S();
  return s.backend ? s.backend->Devices() : std::vector<std::string>{};
}

std::shared_ptr<AudioClip> Microphone::Start(std::string_view device, bool loop, int lengthSec, int frequency) {
  State& s = S();
  std::vector<std::string> devices = s.backend ? s.backend->Devices() : std::vector<std::string>{};
  if (devices.empty()) {
    Log::Warning("Microphone: there is no recording device");
    return nullptr;
  }
  std::string name = device.empty() ? devices.front() : std::string(device);
  if (std::find(devices.begin(), devices.end(), name) == devices.end()) {
    Log::Warning("Microphone: no device \"" + name + "\"");
    return nullptr;
  }
  // These limits also keep the frame count within int: 3600 s at 192000 Hz is 691,200,000.
  if (lengthSec < 1 || lengthSec > 3600 || frequency < 1000 || frequency > 192000) {
    Log::Warning("Microphone: cannot record " + std::to_string(lengthSec) + " s at " + std::to_string(frequency) +
                 " Hz");
    return nullptr;
  }
  // Comes after the checks, so a refused request leaves the running recording alone; a device that
  // fails to open does not.
  StopRecording(s);
  if (!s.backend->Open(name)) {
    Log::Warning("Microphone: device \"" + name + "\" does not open");
    return nullptr;
  }
  s.recording = true;
  s.device = name;
  s.loop = loop;
  s.position = 0;
  s.clip = AudioClip::Create("Microphone", lengthSec * frequency, 1, frequency);
  // Device samples per clip sample: 48000 Hz into a 16000 Hz clip gives 3.
  s.ratio = static_cast<double>(std::max(1, s.backend->SampleRate())) / frequency;
  s.sourcePos = 0;
  s.pending.clear();
  return s.clip;
}

void Microphone::End(std::string_view device) {
  State& s = S();
  if (Matches(s, device)) StopRecording(s);
}

bool Microphone::IsRecording(std::string_view device) { return Matches(S(), device); }

int Microphone::GetPosition(std::string_view device) {
  State& s = S();
  return Matches(s, device) ? s.position : 0;
}

void Microphone::SetBackend(std::unique_ptr<MicrophoneBackend> backend) {
  // S() may first make a backend from the factory; it is then replaced here.
  State& s = S();
  StopRecording(s);
  s.backend = std::move(backend);
  s.backendMade = true;
}

FakeMicrophone& Microphone::UseFake(std::vector<std::string> devices, int sampleRate) {
  auto fake = std::make_unique<FakeMicrophone>(std::move(devices), sampleRate);
  // Taken before the move; the reference stays valid only while this backend is installed.
  FakeMicrophone& ref = *fake;
  SetBackend(std::move(fake));
  return ref;
}

void Microphone::SetBackendFactory(BackendFactory factory) { Factory() = std::move(factory); }

void Microphone::Update() {
  // FindService is used and not S(), so the frame hook does not run the backend factory for a
  // Runtime that has not used the microphone.
  State* sp = Runtime::Current().FindService<State>();
  if (!sp || !sp->recording || !sp->backend) return;
  State& s = *sp;
  s.read.clear();
  s.backend->Read(s.read);
  if (s.read.empty()) return;
  if (s.ratio == 1.0) {
    Write(s, s.read.data(), s.read.size());
    return;
  }
  s.pending.insert(s.pending.end(), s.read.begin(), s.read.end());
  s.out.clear();
  // Each output blends two neighbours, so it needs sample i + 1 to have arrived; otherwise it
  // waits for the next frame.
  while (s.sourcePos + 1 < static_cast<double>(s.pending.size())) {
    size_t i = static_cast<size_t>(s.sourcePos);
    float f = static_cast<float>(s.sourcePos - static_cast<double>(i));
    s.out.push_back(s.pending[i] + (s.pending[i + 1] - s.pending[i]) * f);
    s.sourcePos += s.ratio;
  }
  // sourcePos may step past the end. With ratio 3 and 8 samples, outputs come from 0, 3 and 6 and
  // sourcePos reaches 9; all 8 are dropped and the remaining 1 skips a sample of the next read.
  // With ratio 0.5 the last sample is kept for blending.
  size_t used = std::min(static_cast<size_t>(s.sourcePos), s.pending.size());
  s.pending.erase(s.pending.begin(), s.pending.begin() + static_cast<long>(used));
  s.sourcePos -= static_cast<double>(used);
  Write(s, s.out.data(), s.out.size());
}

}  // namespace engine
