#include "src/scenes/story/DressUpLevel.h"

#include <utility>

#include "engine/ui/Button.h"
#include "src/core/Globe.h"
#include "src/core/MyPlaySound.h"
#include "src/core/presentation/ParticleManager.h"
#include "src/dressup/DressUpSystemCreate2.h"
#include "src/scenes/SceneChangeCtrl.h"
#include "src/scenes/story/StoryLevel.h"

DressUpSystemCreate2* DressUpLevel::System() const {
  SceneObject* o = _GameObject.Get();
  return o ? o->GetComponent<DressUpSystemCreate2>() : nullptr;
}

void DressUpLevel::Begin(SceneObject* face, int nextLevel, std::function<void()> clear) {
  if (DressUpSystemCreate2* system = System()) system->Play();
  else Log::Warning(GetObject()->Name() + ": no dress-up system on _GameObject");
  if (Button* b = FinishBtn ? FinishBtn->GetComponent<Button>() : nullptr)
    b->onClick.AddListener([this, nextLevel] { NextLevel(nextLevel); }, this);
  else Log::Warning(GetObject()->Name() + ": no finish button");
  if (Button* b = qingchutubiao ? qingchutubiao->GetComponent<Button>() : nullptr) b->onClick.AddListener(std::move(clear), this);
  if (face) face->SetActive(true);
}

void DressUpLevel::NextLevel(int nextLevel) {
  ParticleManager::Instance()->Show(GetTransform()->Position(), 0);
  MyPlaySound::Play(tongguan);
  Globe::LV_Num = nextLevel;
  story::ChangeLater(this, "ToMap", 1);
}

void DressUpLevel::ToMap() {
  story::ChangeNow();
  if (auto* change = GetObject()->GetComponent<SceneChangeCtrl>()) change->ToMap();
  else Log::Warning(GetObject()->Name() + ": no SceneChangeCtrl to leave for the map");
}
