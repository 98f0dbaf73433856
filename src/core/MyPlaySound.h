#pragma once
#include <string>
#include <string_view>

#include "src/core/SoundName.h"

// The one facade through which play code plays and stops its sounds, by sound group name.
class MyPlaySound {
 public:
  // Once, at full volume, after delay seconds of game time.
  static void Play(std::string_view musicName, float delay = 0);
  // The group of a SoundName; any other number plays nothing.
  static void PlayDef(SoundName soundName, float delay = 0);
  static void SmallSuccess();
  static void Success();
  // Every playing instance of the group.
  static void Stop(std::string_view musicName);
  // Loops the group until Stop; a group already looping goes on.
  static void PlayLoop(std::string_view musicName);
  // The group name PlayDef plays; empty for numbers outside the table.
  static std::string NameOf(SoundName soundName);
};
