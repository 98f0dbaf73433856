#include "src/scenes/story/LV1.h"

void LV1::OnCreated() {
  instance.Reset(this);
  SetLive(this, this);
}

void LV1::DecorationPlaced(SceneObject* part) {
  if (SceneObject* close = zhuangshiguanbi.Get()) close->SetActive(true);
  zhuangshi_go.Reset(part);
}
