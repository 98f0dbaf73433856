/*
 * Moves a pulled-out copy with the finger and ends it in one of two ways. While isActive is set,
 * OnFrame follows the finger and tests for targets; a touch activates the target and removes the
 * copy, while a lost finger sends it back to defPos through Cancel. Both ways end in DestorySelf.
 */
#include "src/interaction/lists/DragBtn.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/tween/Tween.h"
#include "src/core/CoordinateConversion.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/interaction/guides/Guide.h"
#include "src/interaction/triggers/TriggerActivation.h"

void DragBtn::OnCreated() {
  PulledCopy::OnCreated();
  myTriggerCheck.InitWithGO(GetObject());
  myTriggerCheck.InTriggerEvent.AddListener([this](Vec3 p, SceneObject* o) { InTrigger(p, o); }, this);
}

void DragBtn::SetActive() {
  isActive = true;
  // The hint points at the first target alone; if that entry is empty no hint is shown.
  if (!showGuide || myTriggerCheck.targetTriggers.empty()) return;
  SceneObject* first = myTriggerCheck.targetTriggers.front().Get();
  if (!first) return;
  if (Guide* guide = Guide::Instance())
    guide->CreateAt(first->GetTransform());
  else
    Log::Warning("DragBtn: no guide in the scene for the hint at " + first->Name());
}

void DragBtn::OnFrame() {
  if (!isActive) return;
  if (!FollowFinger()) {
    Cancel();
    return;
  }
  Vec3 pos = GetTransform()->Position();
  // Targets are tested after more than 20 UI units of travel since the last test, not each frame.
  // lastPos moves just then, so slow travel adds up: straight steps of 12 units trigger a test at
  // 24.
  if (Vec3::Distance(pos, lastPos) > 20 * CoordinateConversion::UIDistance2World) {
    lastPos = pos;
    myTriggerCheck.Check();
  }
}

void DragBtn::Cancel() {
  // A copy on its way back stops following and testing: it must not activate targets it passes.
  isActive = false;
  // A second call must not start another flight, as each one ends by removing the copy.
  if (returning_) return;
  returning_ = true;
  auto* group = GetObject()->GetOrAddComponent<CanvasGroup>();
  // The returning copy no longer blocks the pointer from what lies under it.
  group->blocksRaycasts = false;
  Tweens::Move(GetTransform(), defPos, 0.5f).OnComplete(this, [this] {
    MyUGUI::Fade(GetTransform(), 0.0f, 0.2f).OnComplete(this, [this] { DestorySelf(); });
  });
}

void DragBtn::InTrigger(Vec3 position, SceneObject* touched) {
  // Clearing isActive in Cancel or DestorySelf makes any later touch report harmless here.
  if (!isActive) return;
  if (IsAlive(touched))
    if (auto* area = touched->GetComponent<TriggerActivation>()) area->Activation(position, GetObject());
  // The copy is used up even if the touched object has no trigger area.
  DestorySelf();
}

void DragBtn::DestorySelf() {
  isActive = false;
  if (Guide* guide = Guide::Instance()) guide->End();
  Unlist();
  Destroy(GetObject());
}

void DragBtn::Register() {
  using C = DragBtn;
  TypeRegistry::Get()
      .ComponentType<C>("DragBtn")
      .Field("isActive", &C::isActive)
      .Field("defPos", &C::defPos)
      .Field("lastPos", &C::lastPos)
      .Field("id", &C::id)
      .Field("myTriggerCheck", &C::myTriggerCheck)
      .Field("groupId", &C::groupId)
      .Field("showGuide", &C::showGuide)
      .Method("SetActive", &C::SetActive)
      .Method("Cancel", &C::Cancel);
}
