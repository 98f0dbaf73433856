/*
 * Ends the puzzle level from one button: the press shows the effect, plays the sound, makes level
 * 4 the one due and schedules ToMap through story::ChangeLater.
 */
#include "src/scenes/story/LV3.h"

#include "engine/ui/Button.h"
#include "src/core/Globe.h"
#include "src/core/MyPlaySound.h"
#include "src/core/presentation/particles/ParticleManager.h"
#include "src/scenes/SceneChangeCtrl.h"
#include "src/scenes/story/StoryLevel.h"

void LV3::OnFirstFrame() {
  SceneObject* b = FinishBtn.Get();
  if (!b) {
    Log::Warning("LV3: no finish button");
    return;
  }
  b->GetOrAddComponent<Button>()->onClick.AddListener([this] { NextLevel(); }, this);
}

void LV3::NextLevel() {
  ParticleManager::Instance()->Show(GetTransform()->Position(), 0);
  MyPlaySound::Play(tongguan);
  // Set before the map opens, since the map's marker looks up the button named after this number.
  Globe::LV_Num() = 4;
  story::ChangeLater(this, "ToMap", 1);
}

void LV3::ToMap() {
  story::ChangeNow();
  // Without a SceneChangeCtrl on the level's own object the scene stays as it is.
  if (auto* change = GetObject()->GetComponent<SceneChangeCtrl>()) change->ToMap();
}

void LV3::Register() {
  using C = LV3;
  TypeRegistry::Get()
      .ComponentType<C>("LV3")
      .Field("tongguan", &C::tongguan)
      .Field("FinishBtn", &C::FinishBtn)
      .Field("finEvent", &C::finEvent)
      .Method("ToMap", &C::ToMap)
      .Method("Play", &C::Play)
      .Method("Finish", &C::Finish);
}
