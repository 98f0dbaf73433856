#pragma once
#include "src/core/EngineUse.h"

// Names the parts of one comic panel for the scene's authors; nothing reads them at run time.
class SingleComic : public Component {
 public:
  Ref<Transform> image;
  Ref<Transform> text;
  Ref<Transform> blackBG;
  Ref<Transform> closeBtn;
  Ref<Transform> group;

  static void Register();
};
