#pragma once

// Sounds that many parts share a fixed name for (MyPlaySound::PlayDef).
enum class SoundName { Btn = 0, MusicBtn = 1, SmallSuccess = 2, Cheer = 3, ChangeItem = 4, Error = 5, Failure = 6 };
