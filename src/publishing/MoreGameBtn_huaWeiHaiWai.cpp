/*
 * Opens the first more-games view on a click, from the overseas canvas for HonorHaiWai and Google
 * and from the domestic one for Honor, Oppo and Vivo. Other editions ignore the click.
 */
#include "src/publishing/MoreGameBtn_huaWeiHaiWai.h"

#include "src/publishing/Canvas_Start_Honor.h"
#include "src/publishing/Canvas_Start_Honor_overseas.h"
#include "src/publishing/MyADManager.h"

void MoreGameBtn_huaWeiHaiWai::Click() {
  MyADManager* m = MyADManager::Instance();
  if (!m) return;
  if (m->aDType == ADType::HonorHaiWai || m->aDType == ADType::Google) {
    if (Canvas_Start_Honor_overseas* c = Canvas_Start_Honor_overseas::Instance()) c->ShowMoreGameView1();
  } else if (m->IsGuoNei()) {
    if (Canvas_Start_Honor* c = Canvas_Start_Honor::Instance()) c->ShowMoreGameView1();
  }
}

void MoreGameBtn_huaWeiHaiWai::OnFirstFrame() {
  // The button is a field set from outside, so it may sit on another object; unset, nothing is
  // wired.
  if (moreGameBtn) moreGameBtn->onClick.AddListener([this] { Click(); }, this);
}

void MoreGameBtn_huaWeiHaiWai::Register() {
  using C = MoreGameBtn_huaWeiHaiWai;
  TypeRegistry::Get()
      .ComponentType<C>("MoreGameBtn_huaWeiHaiWai")
      .Field("moreGameBtn", &C::moreGameBtn)
      .Method("Click", &C::Click);
}
