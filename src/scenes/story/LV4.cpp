#include "src/scenes/story/LV4.h"

void LV4::OnCreated() { instance.Reset(this); }
