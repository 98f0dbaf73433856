/*
 * Opens a cut in two halves: a trigger in a child area leads, 1.5 s later, to Play, which turns
 * the halves opposite ways, fades them and sends finishMessage. The later steps hang on the right
 * half's turn, so without it the left half turns and nothing follows.
 */
#include "src/interaction/triggers/CutOpen.h"

#include "engine/physics2d/Collider2D.h"
#include "engine/tween/Tween.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/interaction/triggers/TriggerActivation.h"

void CutOpen::OnFirstFrame() {
  auto* area = GetObject()->GetComponentInChildren<TriggerActivation>();
  if (!area) return;
  triggerActivation.Reset(area);
  area->OnTrigger.AddListener(
      [this](Vec3, SceneObject*) {
        // With the collider off, further contacts do not schedule Play again.
        if (TriggerActivation* a = triggerActivation.Get())
          if (auto* box = a->GetObject()->GetComponent<Collider2D>()) box->SetEnabled(false);
        CallLater("Play", 1.5f);
      },
      this);
}

void CutOpen::Play() {
  Transform* l = left.Get();
  Transform* r = right.Get();
  if (l) Tweens::Rotate(l, {0, 0, 90}, 0.5f);
  if (!r) return;
  Tweens::Rotate(r, {0, 0, -90}, 0.5f).OnComplete(this, [this] {
    if (Transform* a = left.Get()) MyUGUI::Fade(a, 0.0f, 0.5f);
    // The message goes out about 1 s after Play: 0.5 s of turning, then 0.5 s of fading.
    if (Transform* b = right.Get())
      MyUGUI::Fade(b, 0.0f, 0.5f).OnComplete(this, [this] { finishMessage.SendMessage(); });
  });
}

void CutOpen::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<CutOpen>("CutOpen")
      .Field("left", &CutOpen::left)
      .Field("right", &CutOpen::right)
      .Field("finishMessage", &CutOpen::finishMessage)
      .Method("Play", &CutOpen::Play)
      .Method("AnimPlay", &CutOpen::AnimPlay);
}
