#pragma once
#include "src/core/EngineUse.h"

enum class MyLanguageType { Chinese = 0, English = 1 };

// Switches the app's language, tells the plug-in and restarts the scene.
class MyChangeLanguageButton : public Component {
 public:
  MyLanguageType languageType = MyLanguageType::Chinese;
  void Play();
  void OnFirstFrame() override;
  static void Register();
};
