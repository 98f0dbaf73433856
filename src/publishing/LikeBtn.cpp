/*
 * Wires the button on this object, if it has one, to Click2. Both click methods are static and end
 * in a plug-in call, so they can be used without an instance.
 */
#include "src/publishing/LikeBtn.h"

#include "engine/device/PluginBridge.h"
#include "engine/ui/Button.h"
#include "src/publishing/Canvas_Start_Honor_overseas.h"

void LikeBtn::Click() { PluginBridge::Call("ShowCommon"); }

void LikeBtn::Click2() {
  Canvas_Start_Honor_overseas::StaticCommentClick();
  PluginBridge::Call("RateUs");
  Log::Info("RateUs 直接跳转网页");
}

void LikeBtn::OnFirstFrame() {
  if (auto* b = GetObject()->GetComponent<Button>()) b->onClick.AddListener([] { Click2(); }, this);
}

void LikeBtn::Register() {
  TypeRegistry::Get().ComponentType<LikeBtn>("LikeBtn");
}
