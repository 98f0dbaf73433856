/*
 * Shows the shared loader's progress as a fill amount and a percentage, refreshed each frame while
 * a load runs and reset to zero on enabling.
 */
#include "src/scenes/LoadingBarDisplay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "src/scenes/MySceneLoader.h"

void LoadingBarDisplay::OnEnabled() {
  // No percentage equals -1, so the text is written even if it last read 0%.
  shownPercent_ = -1;
  Show(0);
}

void LoadingBarDisplay::OnFrame() {
  MySceneLoader* loader = MySceneLoader::SceneLoaderInstance().Get();
  if (!loader || !loader->Loading) return;
  const float hold = loader->MinimumLoadingScreenSeconds;
  // With a hold of 5 s, 2 s held and progress 1, the bar shows 40%; without a hold it shows the
  // bare progress.
  const float held = hold > 0 ? std::clamp(loader->HeldSeconds() / hold, 0.0f, 1.0f) : 1.0f;
  Show(loader->Progress * held);
}

void LoadingBarDisplay::Show(float value) {
  if (Image* f = fill.Get()) f->SetFillAmount(value);
  const int percent = static_cast<int>(std::lround(value * 100));
  if (percent == shownPercent_) return;
  shownPercent_ = percent;
  if (Text* t = text.Get()) t->SetText(std::to_string(percent) + "%");
}

void LoadingBarDisplay::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<LoadingBarDisplay>("LoadingBarDisplay")
      .Field("fill", &LoadingBarDisplay::fill)
      .Field("text", &LoadingBarDisplay::text);
}
