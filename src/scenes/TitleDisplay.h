#pragma once
#include "engine/ui/Image.h"
#include "src/core/EngineUse.h"

// The start scene's animated title: the title fills in from the left while two sparkles sweep across.
class TitleDisplay : public Component {
 public:
  Ref<Image> title;  // filled horizontally
  Ref<SceneObject> effect;
  Ref<SceneObject> effect1;
  Ref<SceneObject> effect3;
  Ref<SceneObject> effect4;
  Ref<SceneObject> effect5;
  Ref<Transform> movePos;  // where the two moving effects go

  void OnCreated() override;
  void Play();

  static void Register();
};
