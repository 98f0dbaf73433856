/*
 * Starts out hidden, then switches between full and zero alpha without a gradual fade, at a scale
 * and optionally a position chosen by the caller. finEvent is raised by Finish, not by showing or
 * hiding.
 */
#include "src/core/presentation/effects/SmokeOcclude.h"

#include "src/core/presentation/anim/MyUGUI.h"

void SmokeOcclude::OnFirstFrame() { MyUGUI::FadeWithRay(GetTransform(), 0, 0); }

void SmokeOcclude::Show(float scaleValue) {
  // Position and scale are set before the alpha is raised, so the cover does not appear at its old
  // place or size.
  GetTransform()->SetLocalScale({scaleValue, scaleValue, scaleValue});
  MyUGUI::FadeImmediate(GetTransform(), 1);
}

void SmokeOcclude::Show(Vec3 pos, float scaleValue) {
  GetTransform()->SetPosition(pos);
  Show(scaleValue);
}

void SmokeOcclude::Hide() { MyUGUI::FadeImmediate(GetTransform(), 0); }
void SmokeOcclude::Finish() { finEvent.Invoke(); }

void SmokeOcclude::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<SmokeOcclude>("SmokeOcclude")
      .Field("finEvent", &SmokeOcclude::finEvent)
      .Method("Show", static_cast<void (SmokeOcclude::*)(float)>(&SmokeOcclude::Show))
      .Method("Hide", &SmokeOcclude::Hide)
      .Method("Finish", &SmokeOcclude::Finish)
      .Method("ShowTest", &SmokeOcclude::ShowTest);
}
