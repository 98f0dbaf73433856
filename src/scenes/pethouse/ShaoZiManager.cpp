#include "src/scenes/pethouse/ShaoZiManager.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/tween/Tween.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/interaction/drags/DragItem.h"
#include "src/interaction/guides/Guide.h"

void ShaoZiManager::Register() {
  using S = ShaoZiManager;
  TypeRegistry::Get()
      .ComponentType<S>("ShaoZiManager")
      .Field("ShaoZiFoodInAnim", &S::ShaoZiFoodInAnim)
      .Field("ShaoZiFoodOutAnim", &S::ShaoZiFoodOutAnim)
      .Field("contentDisplay", &S::contentDisplay)
      .Field("countMax", &S::countMax)
      .Field("count", &S::count)
      .Field("finEvent", &S::finEvent)
      .Method("Init", &S::Init)
      .Method("FoodIn", &S::FoodIn)
      .Method("FoodOut", &S::FoodOut)
      .Method("Play", &S::Play)
      .Method("Finish", &S::Finish);
}

void ShaoZiManager::OnCreated() {
  if (contentDisplay) MyUGUI::FadeImmediate(contentDisplay.Get(), 0);
}

void ShaoZiManager::Init() {
  if (auto* drag = GetObject()->GetComponent<DragItem>()) drag->ChangeTarget(ShaoZiFoodInAnim.Get());
}

void ShaoZiManager::FoodIn() {
  if (contentDisplay) MyUGUI::Fade(contentDisplay.Get(), 1.0f, 0.2f);
  if (auto* drag = GetObject()->GetComponent<DragItem>()) drag->ChangeTarget(ShaoZiFoodOutAnim.Get());
}

void ShaoZiManager::FoodOut() {
  if (contentDisplay) MyUGUI::Fade(contentDisplay.Get(), 0.0f, 0.2f);
  ++count;
  if (count >= countMax) {
    finEvent.Invoke();
    return;
  }
  if (auto* drag = GetObject()->GetComponent<DragItem>()) drag->ChangeTarget(ShaoZiFoodInAnim.Get());
}

void ShaoZiDisplaySteps::OnCreated() {
  for (size_t i = 0; i < displayArray.size(); ++i)
    if (SceneObject* o = displayArray[i].Get()) MyUGUI::FadeImmediate(o, static_cast<int>(i) == index ? 1.0f : 0.0f);
}

void ShaoZiDisplaySteps::AddScore() {
  auto at = [this](int i) -> SceneObject* {
    return i >= 0 && i < static_cast<int>(displayArray.size()) ? displayArray[i].Get() : nullptr;
  };
  if (SceneObject* shown = at(index)) MyUGUI::Fade(shown, 0.0f, 0.25f);
  ++index;
  if (SceneObject* next = at(index)) MyUGUI::Fade(next, 1.0f, 0.25f);
}

namespace {

void StopTouches(SceneObject* spoon, bool stop) { spoon->GetOrAddComponent<CanvasGroup>()->blocksRaycasts = !stop; }

}  // namespace

void ShaoZiFoodInAnim::Register() {
  using S = ShaoZiFoodInAnim;
  TypeRegistry::Get()
      .ComponentType<S, DragItemAnimLauncher>("ShaoZiFoodInAnim")
      .Field("displayArray", &S::displayArray)
      .Field("index", &S::index)
      .Field("finEvent", &S::finEvent)
      .Method("AddScore", &S::AddScore)
      .Method("Play", &S::Play)
      .Method("Finish", &S::Finish);
}

void ShaoZiFoodInAnim::AnimPlay(SceneObject* targetGO) {
  if (Guide* guide = Guide::Instance()) guide->End();
  if (!IsAlive(targetGO)) return;
  StopTouches(targetGO, true);
  AddScore();
  MySuperInvoke::Run(targetGO, 0.01f, [spoon = targetGO] {
    StopTouches(spoon, false);
    auto* drag = spoon->GetComponent<DragItem>();
    if (!drag) return;
    if (auto* manager = spoon->GetComponent<ShaoZiManager>()) manager->FoodIn();
    drag->ContinueCtrl();
  });
}

void ShaoZiFoodOutAnim::Register() {
  using S = ShaoZiFoodOutAnim;
  TypeRegistry::Get()
      .ComponentType<S, DragItemAnimLauncher>("ShaoZiFoodOutAnim")
      .Field("slot", &S::slot)
      .Field("displayArray", &S::displayArray)
      .Field("index", &S::index)
      .Field("animPlayEvent", &S::animPlayEvent)
      .Field("finEvent", &S::finEvent)
      .Method("AddScore", &S::AddScore)
      .Method("Play", &S::Play)
      .Method("Finish", &S::Finish);
}

void ShaoZiFoodOutAnim::AnimPlay(SceneObject* targetGO) {
  if (Guide* guide = Guide::Instance()) guide->End();
  if (!IsAlive(targetGO)) return;
  StopTouches(targetGO, true);
  animPlayEvent.Invoke();
  targetGO->GetOrAddComponent<Canvas>()->overrideSorting = true;
  if (Transform* s = slot.Get()) {
    targetGO->GetTransform()->SetParent(s, true);
    Tweens::LocalMove(targetGO->GetTransform(), Vec3(), 0.2f);
  }
  Ref<ShaoZiFoodOutAnim> self(this);
  Ref<SceneObject> spoon(targetGO);
  MySuperInvoke::Run(0.2f, [self, spoon] {
    if (self) self->AddScore();
    SceneObject* s = spoon.Get();
    MySuperInvoke::Run(s, 2, [s] {
      StopTouches(s, false);
      auto* drag = s->GetComponent<DragItem>();
      if (!drag) return;
      if (auto* manager = s->GetComponent<ShaoZiManager>()) manager->FoodOut();
      drag->ContinueCtrl();
    });
  });
}
