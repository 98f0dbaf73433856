#pragma once
#include <vector>

#include "src/core/EngineUse.h"

class ViewItemDisplay;

// A row of items shown one after another, each with the step sequence on its object.
class UIButtonChange : public Component {
 public:
  std::vector<Ref<ViewItemDisplay>> viewItems;
  int index = 0;

  // Hides the item showing and, 0.8 s later, shows the next one and plays its sequence. With the
  // last item showing there is no next one: nothing changes.
  void Play();
  void ShowItem();

  static void Register();
};
