/*
 * Connects the button on the same object to the ad manager's privacy call on the first frame.
 * Without a Button it logs a warning and stays unconnected.
 */
#include "src/publishing/YinSiViewOpenBtn.h"

#include "engine/ui/Button.h"
#include "src/publishing/MyADManager.h"

void YinSiViewOpenBtn::OnFirstFrame() {
  auto* b = GetObject()->GetComponent<Button>();
  if (!b) {
    Log::Warning("YinSiViewOpenBtn: no Button");
    return;
  }
  b->onClick.AddListener(
      [] {
        // The manager is looked up at each click, so one created after this frame still works.
        if (MyADManager* m = MyADManager::Instance()) m->YinSi();
      },
      this);
}

void YinSiViewOpenBtn::Register() {
  TypeRegistry::Get()
      .ComponentType<YinSiViewOpenBtn>("YinSiViewOpenBtn")
      .Field("finEvent", &YinSiViewOpenBtn::finEvent)
      .Method("Play", &YinSiViewOpenBtn::Play)
      .Method("Finish", &YinSiViewOpenBtn::Finish);
}
