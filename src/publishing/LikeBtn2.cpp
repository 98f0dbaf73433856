/*
 * Reports the comment tap, then opens the rating step through the plug-in with a call chosen by
 * edition. The button on this object is wired to it on the first frame.
 */
#include "src/publishing/LikeBtn2.h"

#include "engine/device/PluginBridge.h"
#include "engine/ui/Button.h"
#include "src/publishing/Canvas_Start_Honor_overseas.h"
#include "src/publishing/MyADManager.h"

void LikeBtn2::Click() {
  Canvas_Start_Honor_overseas::StaticCommentClick();
  MyADManager* m = MyADManager::Instance();
  // A missing manager counts as another edition and gives ShowCommon.
  PluginBridge::Call(m && m->aDType == ADType::HonorHaiWai ? "RateUs" : "ShowCommon");
  Log::Info("RateUs 二次确认页面");
}

void LikeBtn2::OnFirstFrame() {
  if (auto* b = GetObject()->GetComponent<Button>()) b->onClick.AddListener([] { Click(); }, this);
}

void LikeBtn2::Register() {
  using C = LikeBtn2;
  TypeRegistry::Get()
      .ComponentType<C>("LikeBtn2")
      .Field("finEvent", &C::finEvent)
      .Method("Play", &C::Play)
      .Method("Finish", &C::Finish);
}
