#include "src/scenes/story/LV5.h"

void LV5::OnCreated() { instance.Reset(this); }

void LV5::Register() {
  TypeRegistry::Get()
      .ComponentType<LV5>("LV5")
      .Field("chongshui", &LV5::chongshui)
      .Field("go", &LV5::go)
      .Field("xiayiguan", &LV5::xiayiguan);
}
