/*
 * Turns a swipe on a list cell into a live copy of the template. OnCreated hides the template,
 * derives the two flags from the enclosing list and hooks PullOut to the swipes the subclass
 * accepts. PullOut then makes the copy under the canvas, brings it to the finger and hands it to
 * the subclass's StartCopy.
 */
#include "src/interaction/lists/PullOutCreator.h"

#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "src/core/presentation/effects/ItemSelectEffectBG.h"
#include "src/interaction/lists/DragDirectionCheckBtn.h"
#include "src/interaction/PointerWorld.h"

void PullOutCreator::OnCreated() {
  SceneObject* o = GetObject();
  if (!prafeb && !o->Children().empty()) prafeb.Reset(o->Children().front().get());
  if (SceneObject* p = prafeb.Get()) p->SetActive(false);
  if (ScrollRect* s = o->GetComponentInParent<ScrollRect>(true)) {
    // A list that scrolls only vertically gives false here and true below, so the swipe across is
    // left for pulling out. Without a list above, the flags keep their set values.
    isVerticalListener = !s->vertical;
    isHorizontalListener = !s->horizontal;
  }
  auto* check = o->GetOrAddComponent<DragDirectionCheckBtn>();
  if (PullsOnVertical()) check->AddVerticalListener([this] { PullOut(); }, this);
  if (PullsOnHorizontal()) check->AddHorizontalListener([this] { PullOut(); }, this);
}

void PullOutCreator::PullOut() {
  SceneObject* prefab = prafeb.Get();
  Canvas* canvas = GetObject()->GetComponentInParent<Canvas>(true);
  if (!prefab || !canvas) {
    Log::Error(std::string(KindName()) + ": " + Name() + " has no template or no canvas above it; nothing is pulled out");
    return;
  }
  SceneObject* copy = CreateCopy(prefab, canvas->GetTransform());
  // Created where the template lies, so a copy dropped elsewhere flies back to its cell.
  copy->GetTransform()->SetPosition(prefab->GetTransform()->Position());
  // The template was switched off in OnCreated, so the copy is switched on here.
  copy->SetActive(true);
  HeldPointer finger;
  finger.Take();
  copy->GetTransform()->SetPosition(finger.World());
  StartCopy(copy);
  if (auto* bg = ItemSelectEffectBG::Instance()) bg->Show(GetTransform()->Parent());
}

void PullOutCreator::EditorInit() {
  if (prafeb) return;
  Transform* child = GetTransform()->Find("prefab");
  if (!child) child = SceneObject::Create("prefab", GetTransform(), true)->GetTransform();
  prafeb.Reset(child->GetObject());
  Image* own = GetObject()->GetComponent<Image>();
  // A child that already has a picture keeps it and its size.
  if (!own || child->GetObject()->GetComponent<Image>()) return;
  auto* image = child->GetObject()->AddComponent<Image>();
  image->SetSprite(own->GetSprite());
  if (UIRect* r = GetObject()->GetRect())
    if (UIRect* cr = child->GetObject()->EnsureRect()) cr->SetSizeDelta(r->SizeDelta());
}
