#include "src/scenes/story/LV2.h"

void LV2::OnCreated() { instance.Reset(this); }

void LV2::NewShowBtn() {
  if (newComplete_index != kTools) return;
  if (SceneObject* next = xiayiguan.Get()) next->SetActive(true);
}

void LV2::Register() {
  TypeRegistry::Get()
      .ComponentType<LV2>("LV2")
      .Field("clickSoundName", &LV2::clickSoundName)
      .Field("chongshui", &LV2::chongshui)
      .Field("zhenglianqi", &LV2::zhenglianqi)
      .Field("newComplete_index", &LV2::newComplete_index)
      .Field("go", &LV2::go)
      .Field("xiayiguan", &LV2::xiayiguan)
      .Method("NewShowBtn", &LV2::NewShowBtn);
}
