/*
 * Publishes itself as the shared Instance on creation; Show writes a log line and changes nothing.
 */
#include "src/scenes/VictoryViewCtrl.h"

void VictoryViewCtrl::OnCreated() { Instance.Reset(this); }

void VictoryViewCtrl::Show() { Log::Info("Victory"); }

void VictoryViewCtrl::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<VictoryViewCtrl>("VictoryViewCtrl").Method("Show", &VictoryViewCtrl::Show);
}
