#pragma once
#include "src/core/EngineUse.h"

// Cross-fades from an old picture to a new one.
class ItemFadeChange : public Component {
 public:
  Ref<Transform> itemNew;
  Ref<Transform> itemOld;

  void Play();
  void Show() { Play(); }
  void AnimPlay() { Play(); }
  void PlayAnim() { Play(); }
  // Authoring set-up: the children "new" and "old", the old one shown.
  void EditorInit();

  static void Register();
};
