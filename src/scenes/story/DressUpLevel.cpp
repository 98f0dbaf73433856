/*
 * Starts a level's dress-up and leads it to its end. Begin starts the system found on _GameObject
 * and wires the finish and clear buttons, as well as the tap area beside the model. The finish
 * button returns the model to its normal view, celebrates, stores the next level number and asks
 * for a delayed change to the map. Missing objects are logged or skipped, so the rest of the
 * wiring still happens.
 */
#include "src/scenes/story/DressUpLevel.h"

#include <utility>

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "src/core/Globe.h"
#include "src/core/MyPlaySound.h"
#include "src/core/PointerDown.h"
#include "src/core/presentation/particles/ParticleManager.h"
#include "src/core/presentation/anim/ScaleController.h"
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
  // The listener takes nextLevel by value because it runs long after Begin has returned.
  if (Button* b = FinishBtn ? FinishBtn->GetComponent<Button>() : nullptr)
    b->onClick.AddListener([this, nextLevel] { NextLevel(nextLevel); }, this);
  else Log::Warning(GetObject()->Name() + ": no finish button");
  if (Button* b = qingchutubiao ? qingchutubiao->GetComponent<Button>() : nullptr) b->onClick.AddListener(std::move(clear), this);
  if (face) face->SetActive(true);
  // The head's kinds zoom in and the body's out; the child's own ways of looking at the whole outfit,
  // a tap beside the model (which puts the lists away) and the tick, zoom out as well.
  if (DressUpSystemCreate2* system = System())
    if (Transform* beside = system->classAllHideBtn.Get())
      beside->GetObject()->GetOrAddComponent<PointerDown>()->trigger.AddListener([this] { ShowWholeModel(); }, this);
}

void DressUpLevel::ShowWholeModel() {
  DressUpSystemCreate2* system = System();
  ScaleController* zoom = system ? system->scaleController1.Get() : nullptr;
  if (!zoom) return;
  // A zoom under way on the model, or a fade on the bubble, would go on writing the same values
  // while ToNormal runs, so both are stopped first.
  if (UIRect* model = zoom->targetRect.Get()) Tweens::Kill(model);
  if (auto* bubble = xiangfakuang ? xiangfakuang->GetComponent<CanvasGroup>() : nullptr) Tweens::Kill(bubble);
  zoom->ToNormal();
}

void DressUpLevel::NextLevel(int nextLevel) {
  ShowWholeModel();
  ParticleManager::Instance()->Show(GetTransform()->Position(), 0);
  MyPlaySound::Play(tongguan);
  Globe::LV_Num() = nextLevel;
  // ToMap is passed by name, which has to match the method name given in RegisterCommon.
  story::ChangeLater(this, "ToMap", 1);
}

void DressUpLevel::ToMap() {
  story::ChangeNow();
  if (auto* change = GetObject()->GetComponent<SceneChangeCtrl>()) change->ToMap();
  else Log::Warning(GetObject()->Name() + ": no SceneChangeCtrl to leave for the map");
}
