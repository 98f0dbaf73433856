/*
 * Runs two kinds of traced path on one shared template: Play fades a path in and starts the blink,
 * and Finish reports, fades it out and destroys it. The first-frame methods switch the elements'
 * colliders off, and Play switches the first one on. Play therefore has to come after the first
 * frame, which would switch that collider off again. Each frame blinks one element picked from
 * index, which is read here but not advanced.
 */
#include "src/interaction/tracing/Arrow.h"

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
  // At 1.3 s the remainder is 0.3, so the element is on; at 1.1 s it is 0.1, so it is off.
  bool on = std::fmod(Clock::Time(), 0.5) > 0.25;
  element->GetOrAddComponent<CanvasGroup>()->SetAlpha(on ? 1.0f : 0.0f);
}

}  // namespace ArrowParts

using namespace ArrowParts;  // NOLINT(google-build-using-namespace)

template <class T>
void TracedPath<T>::Play() {
  MyUGUI::Fade(GetTransform(), 1.0f, 0.2f);
  GetObject()->GetOrAddComponent<CanvasGroup>()->blocksRaycasts = true;
  SetCollider(FirstContact(), true);
  isFlicker = true;
}

template <class T>
void TracedPath<T>::Finish() {
  finishMessage.SendMessage();
  finishEvent.Invoke();
  // The listeners go once they have been called, so a second Finish during the fade does not call
  // them again.
  finishEvent.RemoveAllListeners();
  MyUGUI::Fade(GetTransform(), 0.0f, T::kFadeOutSeconds).OnComplete(this, [this] { Destroy(GetObject()); });
}

// The bodies of Play and Finish are in this file, so both versions are instantiated here for
// callers elsewhere to link to.
template class TracedPath<Arrow>;
template class TracedPath<Arrow_point>;

SceneObject* Arrow::ContactOf(SceneObject* element) { return FirstChild(element); }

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
  // Has to follow the loop, which hides the first child's image along with the rest.
  SetImage(FirstContact(), true);
}

void Arrow::OnFrame() {
  if (!isFlicker || gos.empty()) return;
  // The blinking element is the one before index: 0 and 1 both give element 0, and 3 gives element
  // 2.
  index_shanshuo = index > 0 ? index - 1 : 0;
  if (index_shanshuo < count()) Blink(gos[static_cast<size_t>(index_shanshuo)].Get());
}

void Arrow_point::OnFirstFrame() {
  for (auto& ref : gos) SetCollider(ref.Get(), false);
  SetImage(FirstContact(), true);
}

void Arrow_point::OnFrame() {
  // Here the dot at index itself blinks, and the blink ends when index reaches count().
  if (!isFlicker || index >= count()) return;
  Blink(gos[static_cast<size_t>(index)].Get());
}

void Arrow::Register() {
  auto& r = TypeRegistry::Get();
  PathFields(r.ComponentType<Arrow>("Arrow"))
      .Field("index_shanshuo", &Arrow::index_shanshuo)
      .Field("isFlicker", &Arrow::isFlicker)
      .Method("Play", &Arrow::Play)
      .Method("Finish", &Arrow::Finish);
  PathFields(r.ComponentType<Arrow_point>("Arrow_point"))
      .Field("isFlicker", &Arrow_point::isFlicker)
      .Method("Play", &Arrow_point::Play)
      .Method("Finish", &Arrow_point::Finish);
}
