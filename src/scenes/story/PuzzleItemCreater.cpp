/*
 * Makes puzzle pieces from a palette cell's gestures. A swipe on either axis and a click each go
 * through Create, which puts a copy of the prefab under the controller's factoryArea and may
 * return null. The swipe path then hands the piece to OperateStart and stops the enclosing scroll
 * list, while the click path glides it to the area's origin and runs FinishCheck on arrival.
 */
#include "src/scenes/story/PuzzleItemCreater.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "src/core/GameObjectTools.h"
#include "src/core/MyPlaySound.h"
#include "src/interaction/lists/DragDirectionCheckBtn.h"
#include "src/scenes/story/PuzzleCtrl.h"
#include "src/scenes/story/PuzzleItem.h"

void PuzzleItemCreater::OnFirstFrame() {
  auto* swipe = GetObject()->GetOrAddComponent<DragDirectionCheckBtn>();
  swipe->AddHorizontalListener([this] { CreateEntiry(); }, this);
  swipe->AddVerticalListener([this] { CreateEntiry(); }, this);
  GetObject()->GetOrAddComponent<Button>()->onClick.AddListener([this] { CreateEntityAtCenter(); }, this);
}

// Returns null after one warning when there is no controller or area, or when no object came from
// the prefab. A non-null result therefore means PuzzleCtrl::Instance was present, which is why
// CreateEntiry uses it without another check.
SceneObject* PuzzleItemCreater::Create(bool firm) {
  PuzzleCtrl* ctrl = PuzzleCtrl::Instance.Get();
  if (!ctrl || !ctrl->factoryArea) {
    Log::Warning("PuzzleItemCreater: no puzzle to build on for " + Name());
    return nullptr;
  }
  SceneObject* go = GameObjectTools::CreateEntity(prefab.Get(), ctrl->factoryArea.Get());
  if (!go) {
    Log::Warning("PuzzleItemCreater: " + Name() + " has no piece template");
    return nullptr;
  }
  go->SetActive(true);
  // World position of the cell, so the piece appears where the finger is although its parent is
  // the building area.
  go->GetTransform()->SetPosition(GetTransform()->Position());
  if (auto* item = go->GetComponent<PuzzleItem>()) item->ChangeDisplay(firm);
  return go;
}

void PuzzleItemCreater::CreateEntiry() {
  MyPlaySound::Play("click_btn");
  SceneObject* go = Create(false);
  if (!go) return;
  PuzzleCtrl* ctrl = PuzzleCtrl::Instance.Get();
  ctrl->OperateStart(go);
  if (ScrollRect* scroll = GetObject()->GetComponentInParent<ScrollRect>()) {
    scroll->SetEnabled(false);
    // The controller holds on to the list switched off here; nothing in this class switches it on
    // again.
    ctrl->pausedScroll.Reset(scroll);
  }
}

void PuzzleItemCreater::CreateEntityAtCenter() {
  MyPlaySound::Play("小升级");
  MyPlaySound::Play("click_btn");
  SceneObject* go = Create(true);
  if (!go) return;
  auto* group = go->GetOrAddComponent<CanvasGroup>();
  // Pointer hits stay off for the half second of the glide, so the piece cannot be grabbed
  // halfway; the completion turns them back on.
  group->blocksRaycasts = false;
  // A Ref, because the group may be gone when the tween ends; the controller is looked up afresh
  // there for the same reason.
  Ref<CanvasGroup> keep(group);
  Tweens::LocalMove(go->GetTransform(), {0, 0, 0}, 0.5f).OnComplete(go, [keep] {
    if (PuzzleCtrl* ctrl = PuzzleCtrl::Instance.Get()) ctrl->FinishCheck();
    if (CanvasGroup* g = keep.Get()) g->blocksRaycasts = true;
  });
}

void PuzzleItemCreater::Register() {
  TypeRegistry::Get()
      .ComponentType<PuzzleItemCreater>("PuzzleItemCreater")
      .Field("prefab", &PuzzleItemCreater::prefab)
      .Method("CreateEntiry", &PuzzleItemCreater::CreateEntiry)
      .Method("CreateEntityAtCenter", &PuzzleItemCreater::CreateEntityAtCenter);
}
