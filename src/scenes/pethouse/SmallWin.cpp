#include "src/scenes/pethouse/SmallWin.h"

#include "src/core/MyPlaySound.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/presentation/display/ViewItemDisplay.h"

void SmallWin::Sparkle(ParticleSystem* fx) {
  if (!fx) return;
  fx->GetObject()->SetActive(true);
  fx->Play();
}

void SmallWin::Cheer(ParticleSystem* fx) {
  Sparkle(fx);
  MyPlaySound::SmallSuccess();
}

void SmallWin::Finish(Component* game, CallbackList<>& finished, ParticleSystem* fx) {
  finished.Invoke();
  Cheer(fx);
  MySuperInvoke::Run(game, 1, [game] {
    if (auto* display = game->GetObject()->GetComponent<ViewItemDisplay>()) display->Hide();
  });
}
