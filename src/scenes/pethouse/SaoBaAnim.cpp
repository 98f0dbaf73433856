/*
 * Plays the sweep on a fixed timetable. AnimPlay seats the broom in its holder, and 0.2 s later
 * Sweep starts the travel, the tilts, the fade and the hand-back, all timed from that one moment.
 * No step waits for another to finish, so a change to one duration has to be matched in the rest.
 */
#include "src/scenes/pethouse/SaoBaAnim.h"

#include "engine/fx/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "src/core/MyPlaySound.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/core/presentation/display/UIView.h"
#include "src/interaction/drags/DragItem.h"

void SaoBaAnim::Register() {
  using S = SaoBaAnim;
  TypeRegistry::Get()
      .ComponentType<S, DragItemAnimLauncher>("SaoBaAnim")
      .Field("boQi", &S::boQi)
      .Field("boQiPos", &S::boQiPos)
      .Field("saoBaRotateSlot", &S::saoBaRotateSlot)
      .Field("saoBaPos", &S::saoBaPos)
      .Field("saoBaLiZi", &S::saoBaLiZi)
      .Field("lajiArray", &S::lajiArray)
      .Field("IsHideUIView", &S::IsHideUIView)
      .Method("Play", &S::Play)
      .Method("RotateOneTime", &S::RotateOneTime);
}

void SaoBaAnim::AnimPlay(SceneObject* targetGO) {
  if (!IsAlive(targetGO)) return;
  if (IsHideUIView) UIView::Hide();
  if (Transform* slot = saoBaRotateSlot.Get()) {
    targetGO->GetTransform()->SetParent(slot, true);
    // The glide to the holder's origin takes as long as the wait before Sweep, so the broom is
    // seated when the tilting starts.
    Tweens::LocalMove(targetGO->GetTransform(), Vec3(), 0.2f);
  }
  Ref<SceneObject> broom(targetGO);
  MySuperInvoke::Run(this, 0.2f, [this, broom] {
    Sweep(broom);
  });
}

void SaoBaAnim::Sweep(Ref<SceneObject> broom) {
  if (boQi && boQiPos) Tweens::Move(boQi.Get(), boQiPos->Position(), 0.5f);
  if (saoBaRotateSlot && saoBaPos) Tweens::Move(saoBaRotateSlot.Get(), saoBaPos->Position(), 2).SetEase(Ease::Linear);
  // A tilt is 0.25 s out and 0.25 s back, so starts 0.5 s apart run end to end; the fourth ends at
  // 2 s, together with the travel.
  for (float at : {0.0f, 0.5f, 1.0f, 1.5f})
    MySuperInvoke::Run(this, at, [this] {
      RotateOneTime();
    });
  // The fade lasts 1 s, so it also ends at the 2 s mark.
  MySuperInvoke::Run(this, 1, [this] {
    HideGarbage(lajiArray);
  });
  const bool showView = IsHideUIView;
  // Run without an owner, and with copies instead of this, so the broom and the view come back
  // even if the heap is gone by then.
  MySuperInvoke::Run(2, [broom, showView] {
    if (broom)
      if (auto* drag = broom->GetComponent<DragItem>()) drag->ContinueCtrl();
    if (showView) UIView::Show();
  });
}

void SaoBaAnim::RotateOneTime() {
  Transform* holder = saoBaRotateSlot.Get();
  if (!holder) return;
  // Sound and dust come at the far end of the tilt, as the holder starts back to zero rotation.
  Tweens::LocalRotate(holder, Vec3(0, 0, 15), 0.25f).OnComplete(this, [s = this] {
    MyPlaySound::Play("shua");
    if (Transform* h = s->saoBaRotateSlot.Get()) Tweens::LocalRotate(h, Vec3(), 0.25f);
    if (ParticleSystem* dust = s->saoBaLiZi.Get()) {
      dust->GetObject()->SetActive(true);
      dust->Play();
    }
  });
}

void SaoBaAnim::HideGarbage(const std::vector<Ref<SceneObject>>& items) {
  for (const auto& item : items)
    if (SceneObject* o = item.Get()) MyUGUI::Fade(o, 0.0f, 1);
}
