#include "src/scenes/story/LV7.h"

void LV7::OnCreated() { instance.Reset(this); }
