/*
 * Plays a named sound when the drag item on the same object raises its start event, and drops
 * requests that come too soon after the last one played.
 */
#include "src/interaction/drags/DragItemSound.h"

#include "engine/time/Clock.h"
#include "src/core/MyPlaySound.h"
#include "src/interaction/drags/DragItem.h"

namespace {
float Now() { return static_cast<float>(Clock::Time()); }
}  // namespace

void DragItemSound::OnFirstFrame() {
  if (auto* item = GetObject()->GetComponent<::DragItem>())
    item->ChildActionStartEvent.AddListener([this] { SoundPlay(); }, this);
}

void DragItemSound::SoundPlay() {
  float now = Now();
  // A gap equal to the interval is still refused: with 0.5, a sound at 10.0 blocks one at 10.5.
  // Refused calls leave lastSoundTime unchanged, so they don't prolong the wait.
  if (now - lastSoundTime <= intervalTime) return;
  lastSoundTime = now;
  MyPlaySound::Play(soundName);
}

void DragItemSound::SoundStop() { MyPlaySound::Stop(soundName); }

void DragItemSound::Register() {
  TypeRegistry::Get()
      .ComponentType<DragItemSound>("DragItemSound")
      .Field("soundName", &DragItemSound::soundName)
      .Field("intervalTime", &DragItemSound::intervalTime)
      .Method("SoundPlay", &DragItemSound::SoundPlay)
      .Method("SoundStop", &DragItemSound::SoundStop);
}
