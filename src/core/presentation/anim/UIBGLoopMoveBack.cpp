/*
 * Runs an endless belt: Play works out the time of one step, adds a piece and starts
 * ChuanSongDaiMove, whose completion adds the next piece and starts itself again. diZuoItemCount
 * is the shared counter that places each piece one spacing beyond the last, so OnFirstFrame must
 * count the authored pieces before Play runs.
 */
#include "src/core/presentation/anim/UIBGLoopMoveBack.h"

#include <cmath>

#include "src/core/GameObjectTools.h"
#include "src/core/presentation/anim/MyUGUI.h"

void UIBGLoopMoveBack::OnFirstFrame() {
  Transform* holder = chuanSongDaiDiZuoSlot.Get();
  if (!holder) return;
  diZuoItemCount = holder->ChildCount();
  for (int i = 0; i < holder->ChildCount(); ++i) chuanSongDaiDiZuoList.emplace_back(holder->GetChild(i));
}

void UIBGLoopMoveBack::Play() {
  // With the defaults 1370 / 400 gives 3.425 s a step. A zero offset or a negative speed gives no
  // positive time, which ChuanSongDaiMove refuses.
  float moveTime = std::abs(static_cast<float>(diZuoXOffset)) / speed;
  AddDiZuo();
  ChuanSongDaiMove(moveTime);
}

// The belt's own cycle does not call this; it is there to be called by name.
void UIBGLoopMoveBack::Finish() { finEvent.Invoke(); }

void UIBGLoopMoveBack::AddDiZuo() {
  Transform* holder = chuanSongDaiDiZuoSlot.Get();
  if (!holder) {
    Log::Warning("UIBGLoopMoveBack: no chuanSongDaiDiZuoSlot on " + Name());
    return;
  }
  // With three authored pieces n is 3, so the new one lands at -1370 * 4 = -5480.
  int n = diZuoItemCount++;
  Vec2 place{static_cast<float>(diZuoXOffset * (n + 1)), 0};
  // From the seventh place on, pieces are reused instead of created.
  if (n + 1 > 6) {
    if (holder->ChildCount() == 0) return;
    // Each placed piece becomes the first sibling, so the last child is the oldest one. Authored
    // children must follow the same order, newest first.
    Transform* last = holder->GetChild(holder->ChildCount() - 1);
    last->GetObject()->EnsureRect()->SetAnchoredPosition(place);
    last->SetAsFirstSibling();
    return;
  }
  Transform* prefab = chuanSongDaiDiZuoItemPrefab.Get();
  SceneObject* piece = prefab ? GameObjectTools::CreateEntity(prefab->GetObject(), holder) : nullptr;
  if (!piece) return;
  piece->EnsureRect()->SetAnchoredPosition(place);
  piece->GetTransform()->SetAsFirstSibling();
  chuanSongDaiDiZuoList.emplace_back(piece->GetTransform());
}

void UIBGLoopMoveBack::ChuanSongDaiMove(float moveTime) {
  Transform* belt = chuanSongDaiSlot.Get();
  // A zero time would complete at once and loop without end inside this call.
  if (!belt || !(moveTime > 0)) {
    Log::Warning("UIBGLoopMoveBack: no belt or no speed on " + Name());
    return;
  }
  // The same moveTime is handed on from step to step, so a changed speed counts from the next
  // Play.
  MyUGUI::AnchorMoveTo(belt->GetObject()->EnsureRect(), {-static_cast<float>(diZuoXOffset), 0}, moveTime)
      .OnComplete(this, [this, moveTime] {
        AddDiZuo();
        ChuanSongDaiMove(moveTime);
      });
}

void UIBGLoopMoveBack::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  using Belt = UIBGLoopMoveBack;
  r.ComponentType<Belt>("UIBGLoopMoveBack")
      .Field("chuanSongDaiSlot", &Belt::chuanSongDaiSlot)
      .Field("chuanSongDaiDiZuoSlot", &Belt::chuanSongDaiDiZuoSlot)
      .Field("chuanSongDaiDiZuoItemPrefab", &Belt::chuanSongDaiDiZuoItemPrefab)
      .Field("chuanSongDaiDiZuoList", &Belt::chuanSongDaiDiZuoList)
      .Field("diZuoXOffset", &Belt::diZuoXOffset)
      .Field("diZuoItemCount", &Belt::diZuoItemCount)
      .Field("speed", &Belt::speed)
      .Field("finEvent", &Belt::finEvent)
      .Method("Play", &Belt::Play)
      .Method("Finish", &Belt::Finish)
      .Method("AddDiZuo", &Belt::AddDiZuo)
      .Method("ChuanSongDaiMove", &Belt::ChuanSongDaiMove);
}
