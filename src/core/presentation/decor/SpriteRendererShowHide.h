#pragma once
#include "src/core/EngineUse.h"

// Fades every sprite renderer of its object and descendants in or out.
class SpriteRendererShowHide : public Component {
 public:
  float time = 0.5f;

  void Show() { FadeAll(1); }
  void Hide() { FadeAll(0); }
  void ShowImmediately() { SetAll(1); }
  void HideImmediately() { SetAll(0); }

  static void Register();

 private:
  void FadeAll(float alpha);
  void SetAll(float alpha);
};
