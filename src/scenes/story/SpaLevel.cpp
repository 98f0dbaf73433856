/*
 * Ends a care level in two steps: EndLevel announces the scene change and schedules ToMap by its
 * registered name, then ToMap clears that announcement before it asks SceneChangeCtrl for the map.
 */
#include "src/scenes/story/SpaLevel.h"

#include "src/core/Globe.h"
#include "src/core/MyPlaySound.h"
#include "src/core/presentation/particles/ParticleManager.h"
#include "src/scenes/SceneChangeCtrl.h"
#include "src/scenes/story/LV2.h"
#include "src/scenes/story/LV5.h"
#include "src/scenes/story/StoryLevel.h"

template <class T>
void SpaLevel<T>::ToMap() {
  story::ChangeNow();
  if (auto* change = GetObject()->GetComponent<SceneChangeCtrl>()) change->ToMap();
}

template <class T>
void SpaLevel<T>::Wire(SceneObject* o, std::function<void()> action) {
  story::WireButton(this, T::kName, o, std::move(action));
}

template <class T>
void SpaLevel<T>::EndLevel(int due) {
  ParticleManager::Instance()->Show(GetTransform()->Position(), 0);
  MyPlaySound::Play(tongguan);
  Globe::LV_Num() = due;
  story::ChangeLater(this, "ToMap", 1);
}

// The bodies live in this source file, so a further level type needs its own line here or its
// calls will not link.
template class SpaLevel<LV2>;
template class SpaLevel<LV5>;
