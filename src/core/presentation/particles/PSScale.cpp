/*
 * Chooses one scale from the screen's shape and sets it on the particle systems found from this
 * object, at the first frame and again on Play. A psScaleFloat set in the scene is overwritten.
 */
#include "src/core/presentation/particles/PSScale.h"

#include "src/core/Globe.h"

void PSScale::OnFirstFrame() { ResetScale(); }
void PSScale::Play() { ResetScale(); }
void PSScale::Finish() { finEvent.Invoke(); }

void PSScale::ResetScale() {
  // The height must exceed the width by more than 1000: 1080 by 2340 differs by 1260 and gives
  // 0.7, 1080 by 1920 by 840 and gives 1.0.
  psScaleFloat = Globe::screenH() - Globe::screenW() > 1000 ? 0.7f : 1.0f;
  for (ParticleSystem* system : GetObject()->GetComponentsInChildren<ParticleSystem>(true)) {
    system->scalingMode = ParticleScaling::Local;
    system->GetTransform()->SetLocalScale({psScaleFloat, psScaleFloat, psScaleFloat});
    Log::Info("------------->");
  }
}

void PSScale::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<PSScale>("PSScale")
      .Field("ps", &PSScale::ps)
      .Field("psScaleFloat", &PSScale::psScaleFloat)
      .Field("finEvent", &PSScale::finEvent)
      .Method("Play", &PSScale::Play)
      .Method("Finish", &PSScale::Finish);
}
