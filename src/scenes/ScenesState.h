#pragma once
#include <string>

#include "src/core/EngineUse.h"

class MySceneLoader;

// What the scenes keep for one run, reached through the types that own each value. The engine makes
// it on first use and drops it when it shuts down, so every run starts from these defaults as a fresh
// launch does. A value the scenes keep beyond one object belongs here, not in a static.
struct ScenesState {
  // MySceneLoader: the one kept for the run, the last scene asked for by name (changed only in the
  // Oppo edition), and what announced a change before the loader took it.
  Ref<MySceneLoader> SceneLoaderInstance;
  std::string lastSceneName;
  Ref<Component> changeAnnouncer;
  // GameSceneRunManager: the back key has not been pressed yet.
  bool IsFirstClickExitBtn = true;
  // YouQiTongGame: the first-colouring reports and their listeners.
  int changeColorCount = 0;
  CallbackList<> changeColorEvent;

  static ScenesState& Get();
};
