/*
 * Turns a swipe on a list cell into a dragged copy of the cell's template. OnCreated hides the
 * template and works out which swipe directions the surrounding list leaves free;
 * DragDirectionCheckBtn then calls PullOut, which places a copy under the canvas and hands it to
 * ScrollViewDragItem.
 */
#include "src/interaction/ScrollViewDragItemCreater.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "src/core/presentation/effects/ItemSelectEffectBG.h"
#include "src/interaction/DragDirectionCheckBtn.h"
#include "src/interaction/PointerWorld.h"
#include "src/interaction/ScrollViewDragItem.h"

void ScrollViewDragItemCreater::OnCreated() {
  SceneObject* o = GetObject();
  if (!prafeb && !o->Children().empty()) prafeb.Reset(o->Children().front().get());
  if (SceneObject* p = prafeb.Get()) p->SetActive(false);
  if (ScrollRect* s = o->GetComponentInParent<ScrollRect>(true)) {
    // A list with vertical on and horizontal off gives false here and true below, so a sideways
    // swipe pulls out. Without a ScrollRect above, the field values stand.
    isVerticalListener = !s->vertical;
    isHorizontalListener = !s->horizontal;
  }
  auto* check = o->GetOrAddComponent<DragDirectionCheckBtn>();
  if (isVerticalListener) check->AddVerticalListener([this] { PullOut(); }, this);
  if (isHorizontalListener) check->AddHorizontalListener([this] { PullOut(); }, this);
}

void ScrollViewDragItemCreater::PullOut() {
  SceneObject* prefab = prafeb.Get();
  Canvas* canvas = GetObject()->GetComponentInParent<Canvas>(true);
  if (!prefab || !canvas) {
    Log::Error("ScrollViewDragItemCreater: " + Name() + " has no template or no canvas above it; nothing is pulled out");
    return;
  }
  SceneObject* copy = CreateCopy(prefab, canvas->GetTransform());
  copy->GetTransform()->SetPosition(prefab->GetTransform()->Position());
  // The template was switched off in OnCreated, so its copy has to be switched on.
  copy->SetActive(true);
  copy->GetTransform()->SetPosition(PointerWorld());
  // Comes after the positioning, because SetActive sends the start message at once.
  copy->GetOrAddComponent<ScrollViewDragItem>()->SetActive();
  if (auto* bg = ItemSelectEffectBG::Instance()) bg->Show(GetTransform()->Parent());
}

// Does nothing once prafeb is set. The cell's sprite and size are copied only to a child that has
// no Image yet.
void ScrollViewDragItemCreater::EditorInit() {
  if (prafeb) return;
  Transform* child = GetTransform()->Find("prefab");
  if (!child) child = SceneObject::Create("prefab", GetTransform(), true)->GetTransform();
  prafeb.Reset(child->GetObject());
  Image* own = GetObject()->GetComponent<Image>();
  if (!own || child->GetObject()->GetComponent<Image>()) return;
  child->GetObject()->AddComponent<Image>()->SetSprite(own->GetSprite());
  if (UIRect* r = GetObject()->GetRect()) child->GetObject()->EnsureRect()->SetSizeDelta(r->SizeDelta());
}

void ScrollViewDragItemCreater::Register() {
  using C = ScrollViewDragItemCreater;
  TypeRegistry::Get()
      .ComponentType<C>("ScrollViewDragItemCreater")
      .Field("prafeb", &C::prafeb)
      .Field("isVerticalListener", &C::isVerticalListener)
      .Field("isHorizontalListener", &C::isHorizontalListener)
      .Method("EditorInit", &C::EditorInit);
}
