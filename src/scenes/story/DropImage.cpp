/*
 * Plays the end of the letter level once the pointer enters the drop target. The spot closes
 * itself, the letter glides to the pigeon's first child, and the target's parent hops twice.
 * Letter and pigeon then leave together, and the next-level object appears when the pigeon
 * arrives. The steps are chained through tween completions, with LV1 supplying the objects and
 * sounds.
 */
#include "src/scenes/story/DropImage.h"

#include "engine/tween/Tween.h"
#include "src/core/MyPlaySound.h"
#include "src/scenes/story/DragImage.h"
#include "src/scenes/story/LV1.h"

void DropImage::OnCreated() {
  GetObject()->GetOrAddComponent<Image>();
  // Hop measures from this height, and it returns early when there is no parent.
  if (Transform* parent = GetTransform()->Parent()) startVector = parent->LocalPosition();
}

void DropImage::OnEnabled() { image.Reset(GetObject()->GetComponent<Image>()); }

void DropImage::OnPointerEnter(PointerEventData&) {
  LV1* lv = LV1::instance.Get();
  if (!lv || !lv->go) return;
  MyPlaySound::Play(lv->xiaochenggong);
  if (SceneObject* hint = lv->xiaoshoumove.Get()) hint->SetActive(false);
  lv->ShowJinDu(nullptr);
  if (Image* own = image.Get()) {
    // With raycasts off, the pointer can't enter this image again and start the sequence twice.
    own->raycastTarget = false;
    own->SetEnabled(false);
  }
  SceneObject* letter = lv->go.Get();
  // The drag is switched off before the tween takes over the letter's position.
  if (auto* drag = letter->GetComponent<DragImage>()) drag->SetEnabled(false);
  SceneObject* pigeon = lv->xinge.Get();
  Transform* landing = pigeon && pigeon->GetTransform()->ChildCount() > 0 ? pigeon->GetTransform()->GetChild(0) : nullptr;
  if (!landing) {
    Log::Warning("DropImage: the pigeon has no landing spot");
    return;
  }
  Tweens::Move(letter->GetTransform(), landing->Position(), 0.2f).OnComplete(this, [this] { Hop(); });
}

void DropImage::Hop() {
  LV1* lv = LV1::instance.Get();
  Transform* parent = GetTransform()->Parent();
  if (!lv || !parent) return;
  MyPlaySound::Play(lv->kaixin);
  // A start y of 50 and moveY_num 30 give a rest of 20, so the hops peak at 40.
  float rest = startVector.y - moveY_num;
  Ref<LV1> level(lv);
  Tweens::NewSequence()
      .Append(Tweens::LocalMoveY(parent, rest + 20, 0.3f))
      .Append(Tweens::LocalMoveY(parent, rest, 0.3f))
      .Append(Tweens::LocalMoveY(parent, rest + 20, 0.3f))
      .Append(Tweens::LocalMoveY(parent, rest, 0.3f))
      .SetTarget(this)
      .OnComplete(this, [level] {
        LV1* l = level.Get();
        if (!l) return;
        if (SceneObject* letter = l->go.Get()) Tweens::MoveX(letter->GetTransform(), 8, 1);
        SceneObject* pigeon = l->xinge.Get();
        if (!pigeon) return;
        // Both flights last one second, and the pigeon's alone decides when the next object
        // appears.
        Tweens::MoveX(pigeon->GetTransform(), 8, 1).OnComplete(l, [l] {
          if (SceneObject* next = l->xiayiguan.Get()) next->SetActive(true);
        });
      });
}

void DropImage::Register() {
  TypeRegistry::Get().ComponentType<DropImage>("DropImage").Field("moveY_num", &DropImage::moveY_num);
}
