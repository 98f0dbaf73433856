/*
 * Wraps the device work of a microphone take for the form that owns it: Find picks the first
 * device and writes a status line, Level samples the clip near the recording position, and
 * EndIfRecording closes the device if it is open.
 */
#include "src/scenes/pethouse/MicrophoneTake.h"

#include <cstdio>

#include "engine/audio/Microphone.h"
#include "src/core/MyAppLanguage.h"

namespace {

constexpr int kWindow = 128;

// The microphone's status line, read by a parent, in each language.
struct StatusWords {
  const char* found;  // followed by the microphone's name
  const char* none;
};
constexpr StatusWords kChineseStatus{"设备有麦克风:", "设备没有麦克风"};
constexpr StatusWords kEnglishStatus{"Microphone: ", "No microphone"};

}  // namespace

void MicrophoneTake::Find(Text* txt) {
  devices = Microphone::Devices();
  isHaveMicrophone = !devices.empty();
  device = isHaveMicrophone ? devices.front() : std::string();
  if (!txt) return;
  const StatusWords& words =
      MyAppLanguage::Instance()->Get() == MyAppLanguageType::English ? kEnglishStatus : kChineseStatus;
  txt->SetText(isHaveMicrophone ? words.found + device : std::string(words.none));
}

float MicrophoneTake::Level(AudioSource* aud, Text* soundPowerTxt) {
  // The window needs 128 samples: position 127 gives start 0, while anything lower goes negative
  // and returns 0, leaving maxVolume and the text as they were.
  const int start = Microphone::GetPosition(device) - (kWindow - 1);
  if (start < 0) return 0;
  float window[kWindow] = {};
  if (aud && aud->clip) aud->clip->GetData(window, kWindow, start);
  maxVolume = window[0];
  if (soundPowerTxt) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", static_cast<double>(maxVolume));
    // Readings of 0.01 or less show as a plain 0; 0.0234 shows as 0.023.
    soundPowerTxt->SetText(maxVolume > 0.01f ? std::string(buf) : std::string("0"));
  }
  return maxVolume;
}

bool MicrophoneTake::Recording() const { return isHaveMicrophone && Microphone::IsRecording(device); }

void MicrophoneTake::EndIfRecording() const {
  if (Recording()) Microphone::End(device);
}

void MicrophoneTake::Bind(Button* b, std::function<void()> fn, const Object* owner) {
  if (b) b->onClick.AddListener(std::move(fn), owner);
}
