#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/core/EngineUse.h"

// The microphone side the singing room and the bare record panel share: the device found when
// created, the level of the take, and the recording ended when the owner goes.
struct MicrophoneTake {
  bool isHaveMicrophone = false;
  std::vector<std::string> devices;
  std::string device;
  float maxVolume = 0;

  // Fills the device fields and the status line.
  void Find(Text* txt);
  // The first of the 128 samples ending at the write position; 0, and nothing changed, while the
  // position is below 127.
  float Level(AudioSource* aud, Text* soundPowerTxt);
  bool Recording() const;
  void EndIfRecording() const;

  // A take loops over this many seconds of this many samples a second.
  static constexpr int kLoopSeconds = 10;
  static constexpr int kRate = 44100;
  // Binds a button of the record form, when the scene gives it.
  static void Bind(Button* b, std::function<void()> fn, const Object* owner);
};
