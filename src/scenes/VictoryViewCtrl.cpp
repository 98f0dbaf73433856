#include "src/scenes/VictoryViewCtrl.h"

void VictoryViewCtrl::OnCreated() { Instance.Reset(this); }

void VictoryViewCtrl::Show() { Log::Info("Victory"); }
