/*
 * Runs an endless show, wait and slide loop on moveItem: the last delayed call enters Play again,
 * so a single Play keeps it going.
 */
#include "src/core/presentation/decor/LinYuShuiZhuAnim.h"

#include "engine/time/Random.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/presentation/anim/MyUGUI.h"

void LinYuShuiZhuAnim::Play() {
  Transform* item = moveItem.Get();
  if (!item) return;
  const int n = item->ChildCount();
  if (n > 1) {
    // The upper bound is exclusive, so k is a valid child index.
    const int k = Random::Range(0, n);
    for (int i = 0; i < n; ++i) item->GetChild(i)->GetObject()->SetActive(i == k);
  }
  item->SetLocalPosition({0, 0, 0});
  MyUGUI::Fade(item, 1.0f, 0.25f);
  // Waits 1.5 to 2.5 s, counted from the start of the fade-in.
  MySuperInvoke::Run(this, 0.5f + Random::Range(1.0f, 2.0f), [this] {
    // If moveItem died during the wait, the loop ends here.
    if (!moveItem) return;
    const float d = Random::Range(3.0f, 5.0f);
    MyUGUI::AnchorMoveToWithFade(moveItem.Get(), {0, -50}, d);
    MySuperInvoke::Run(this, d, [this] {
      Play();
    });
  });
}

void LinYuShuiZhuAnim::Register() {
  using L = LinYuShuiZhuAnim;
  TypeRegistry::Get()
      .ComponentType<L>("LinYuShuiZhuAnim")
      .Field("moveItem", &L::moveItem)
      .Field("finEvent", &L::finEvent)
      .Method("Play", &L::Play)
      .Method("Finish", &L::Finish);
}
