#pragma once
#include <vector>

#include "src/core/EngineUse.h"

// A target that swaps one set of pictures for another when its trigger area is activated.
class DisplayChangeWithTrigger : public Component {
 public:
  std::vector<Ref<Transform>> tranArray1;
  std::vector<Ref<Transform>> tranArray2;

  void EditorInit();

  void OnCreated() override;

  static void Register();
};
