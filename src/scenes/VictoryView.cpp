/*
 * Drives the end of a level through two entry points: Victory shows this object's own panel with
 * sound and particles, while VictoryWithSrceenShotModel opens the photo panel instead. Both first
 * switch on photo following. Stop undoes the panel, sound and particles, and the next button leads
 * to nextSceneName.
 */
#include "src/scenes/VictoryView.h"

#include "engine/fx/ParticleSystem.h"
#include "src/core/MyPlaySound.h"
#include "src/core/presentation/display/ViewDisplay.h"
#include "src/dressup/DisplayWithSS.h"
#include "src/dressup/ScreenShotManager.h"
#include "src/scenes/MySceneLoader.h"

namespace {
constexpr const char* kVictorySound = "成功通关";
}

// Particle objects start inactive, so Victory has to come after this callback or its effects would
// be hidden again.
void VictoryView::OnFirstFrame() {
  for (auto& p : particles)
    if (SceneObject* o = p.Get()) o->SetActive(false);
  if (Button* b = nextBtn.Get()) b->onClick.AddListener([this] { ToMap(); }, this);
}

// The DisplayWithSS component is optional; without it victory goes on unchanged.
void VictoryView::FollowPhotoMode() {
  if (auto* ss = GetObject()->GetComponent<DisplayWithSS>()) ss->IsActive = true;
}

void VictoryView::Victory() {
  FollowPhotoMode();
  if (auto* view = GetObject()->GetComponent<ViewDisplay>())
    view->Show();
  else
    Log::Warning("VictoryView: no ViewDisplay on " + Name());
  MyPlaySound::Play(kVictorySound);
  for (auto& p : particles) {
    SceneObject* o = p.Get();
    if (!o) continue;
    // The object is activated before its particle system is told to play, since it was left
    // inactive until now.
    o->SetActive(true);
    if (auto* ps = o->GetComponent<ParticleSystem>()) ps->Play();
  }
}

void VictoryView::VictoryWithSrceenShotModel() {
  FollowPhotoMode();
  if (ScreenShotManager* photo = ScreenShotManager::Instance.Get())
    photo->Show();
  else
    Log::Warning("VictoryView: no photo panel in the scene");
}

// Leaves the photo following flag set; only the panel, the sound and the particles are reset. The
// sound is stopped by the same constant that started it, so the two must stay the same.
void VictoryView::Stop() {
  if (auto* view = GetObject()->GetComponent<ViewDisplay>()) view->Hide();
  MyPlaySound::Stop(kVictorySound);
  for (auto& p : particles)
    if (SceneObject* o = p.Get()) o->SetActive(false);
}

void VictoryView::ToMap() { MySceneLoader::LoadScene(nextSceneName); }

void VictoryView::PlaySound() { MyPlaySound::Play(kVictorySound); }

void VictoryView::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<VictoryView>("VictoryView")
      .Field("particlePack", &VictoryView::particlePack)
      .Field("particles", &VictoryView::particles)
      .Field("nextSceneName", &VictoryView::nextSceneName)
      .Field("nextBtn", &VictoryView::nextBtn)
      .Method("Victory", &VictoryView::Victory)
      .Method("VictoryWithSrceenShotModel", &VictoryView::VictoryWithSrceenShotModel)
      .Method("Stop", &VictoryView::Stop)
      .Method("ToMap", &VictoryView::ToMap)
      .Method("PlaySound", &VictoryView::PlaySound);
}
