/*
 * Opens the second more-games view of the start canvas that fits the edition: domestic editions
 * use one canvas, HonorHaiWai the other. In the remaining editions, Google among them, a click
 * does nothing.
 */
#include "src/publishing/MoreGameBtn2.h"

#include "src/publishing/Canvas_Start_Honor.h"
#include "src/publishing/Canvas_Start_Honor_overseas.h"
#include "src/publishing/MyADManager.h"

void MoreGameBtn2::Click() {
  MyADManager* m = MyADManager::Instance();
  // Without a manager the edition is unknown, so the click is dropped.
  if (!m) return;
  if (m->IsGuoNei()) {
    if (Canvas_Start_Honor* c = Canvas_Start_Honor::Instance()) c->ShowMoreGameView2();
  } else if (m->aDType == ADType::HonorHaiWai) {
    if (Canvas_Start_Honor_overseas* c = Canvas_Start_Honor_overseas::Instance()) c->ShowMoreGameView2();
  }
}

void MoreGameBtn2::OnFirstFrame() {
  if (auto* b = GetObject()->GetComponent<Button>()) b->onClick.AddListener([this] { Click(); }, this);
  else Log::Warning("MoreGameBtn2: no Button");
}

void MoreGameBtn2::Register() {
  TypeRegistry::Get().ComponentType<MoreGameBtn2>("MoreGameBtn2").Method("Click", &MoreGameBtn2::Click);
}
