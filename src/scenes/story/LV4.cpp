/*
 * Starts the shared dress-up with wangzilian, level 5 as the next one and an empty clear action.
 */
#include "src/scenes/story/LV4.h"

void LV4::OnCreated() { instance.Reset(this); }

void LV4::OnFirstFrame() {
  Begin(wangzilian.Get(), kNextLevel, [] {});
}

void LV4::Register() {
  auto type = TypeRegistry::Get().ComponentType<LV4>("LV4");
  RegisterCommon(type);
  type.Field("wangzilian", &LV4::wangzilian);
}
