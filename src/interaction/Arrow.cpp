/*
 * Prepares, blinks and ends a traced path in two forms: Arrow acts on each element's first child,
 * Arrow_point on the elements themselves. OnFirstFrame switches the colliders off, Play fades the
 * path in and opens the first collider, and OnFrame blinks an element chosen by index. This code
 * only reads index; the contact pieces move it on. Finish reports, then fades the path out and
 * destroys it.
 */
#include "src/interaction/Arrow.h"

#include <cmath>

#include "engine/physics2d/Collider2D.h"
#include "engine/time/Clock.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "src/core/presentation/anim/MyUGUI.h"

namespace ArrowParts {

SceneObject* FirstChild(SceneObject* element) {
  if (!element || element->Children().empty()) return nullptr;
  return element->Children().front().get();
}

void SetCollider(SceneObject* o, bool on) {
  if (!o) return;
  if (auto* c = o->GetComponent<Collider2D>()) c->SetEnabled(on);
}

void SetImage(SceneObject* o, bool on) {
  if (!o) return;
  if (auto* i = o->GetComponent<Image>()) i->SetEnabled(on);
}

void Blink(SceneObject* element) {
  if (!element) return;
  // At 3.1 s the remainder is 0.1 and the element is hidden; at 3.4 s it is 0.4 and shown. The
  // phase comes from the shared clock, so it does not depend on when blinking began.
  bool on = std::fmod(Clock::Time(), 0.5) > 0.25;
  element->GetOrAddComponent<CanvasGroup>()->SetAlpha(on ? 1.0f : 0.0f);
}

}  // namespace ArrowParts

using namespace ArrowParts;  // NOLINT(google-build-using-namespace)

void Arrow::OnCreated() { instance.Reset(this); }

void Arrow::OnFirstFrame() {
  for (auto& ref : gos) {
    SceneObject* e = ref.Get();
    if (!e) continue;
    SceneObject* child = FirstChild(e);
    if (!child) {
      Log::Error("Arrow: the element " + e->Name() + " has no child to trace; it is skipped");
      continue;
    }
    // The contact piece belongs to the scenes; it is added by its registered name.
    if (!child->GetComponentByName("Collider_")) child->AddComponentByName("Collider_");
    e->GetOrAddComponent<CanvasGroup>();
    SetCollider(child, false);
    SetImage(child, false);
  }
  // This must follow the loop, which has just switched every child's image off; the first one
  // alone comes back.
  if (!gos.empty()) SetImage(FirstChild(gos.front().Get()), true);
}

void Arrow::Play() {
  MyUGUI::Fade(GetTransform(), 1.0f, 0.2f);
  GetObject()->GetOrAddComponent<CanvasGroup>()->blocksRaycasts = true;
  // Only the first collider opens here, so tracing has to begin at the first element.
  if (!gos.empty()) SetCollider(FirstChild(gos.front().Get()), true);
  isFlicker = true;
}

void Arrow::OnFrame() {
  if (!isFlicker || gos.empty()) return;
  // The blink runs one behind index: 0 and 1 both give element 0, and 3 gives element 2. With five
  // elements, index 5 still blinks the last one and index 6 blinks none.
  index_shanshuo = index > 0 ? index - 1 : 0;
  if (index_shanshuo < count()) Blink(gos[static_cast<size_t>(index_shanshuo)].Get());
}

void Arrow::Finish() {
  finishMessage.SendMessage();
  finishEvent.Invoke();
  // Dropping the listeners keeps another Finish during the fade from calling them again.
  finishEvent.RemoveAllListeners();
  MyUGUI::Fade(GetTransform(), 0.0f, 0.5f).OnComplete(this, [this] { Destroy(GetObject()); });
}

void Arrow_point::OnCreated() { instance.Reset(this); }

void Arrow_point::OnFirstFrame() {
  // Only colliders are switched off; unlike Arrow, the other dots' images stay as the scene has
  // them.
  for (auto& ref : gos) SetCollider(ref.Get(), false);
  if (!gos.empty()) SetImage(gos.front().Get(), true);
}

void Arrow_point::Play() {
  MyUGUI::Fade(GetTransform(), 1.0f, 0.2f);
  GetObject()->GetOrAddComponent<CanvasGroup>()->blocksRaycasts = true;
  if (!gos.empty()) SetCollider(gos.front().Get(), true);
  isFlicker = true;
}

void Arrow_point::OnFrame() {
  // Here index is used directly, and blinking stops once it reaches the number of dots.
  if (!isFlicker || index >= count()) return;
  Blink(gos[static_cast<size_t>(index)].Get());
}

void Arrow_point::Finish() {
  finishMessage.SendMessage();
  finishEvent.Invoke();
  finishEvent.RemoveAllListeners();
  MyUGUI::Fade(GetTransform(), 0.0f, 1.0f).OnComplete(this, [this] { Destroy(GetObject()); });
}

void Arrow::Register() {
  auto& r = TypeRegistry::Get();
  r.ComponentType<Arrow>("Arrow")
      .Field("finishMessage", &Arrow::finishMessage)
      .Field("finishEvent", &Arrow::finishEvent)
      .Field("gos", &Arrow::gos)
      .Field("index", &Arrow::index)
      .Field("index_shanshuo", &Arrow::index_shanshuo)
      .Field("isFlicker", &Arrow::isFlicker)
      .Method("Play", &Arrow::Play)
      .Method("Finish", &Arrow::Finish);
  // Arrow_point has no Register of its own, so it is entered together with Arrow.
  r.ComponentType<Arrow_point>("Arrow_point")
      .Field("finishMessage", &Arrow_point::finishMessage)
      .Field("finishEvent", &Arrow_point::finishEvent)
      .Field("gos", &Arrow_point::gos)
      .Field("index", &Arrow_point::index)
      .Field("isFlicker", &Arrow_point::isFlicker)
      .Method("Play", &Arrow_point::Play)
      .Method("Finish", &Arrow_point::Finish);
}
