#pragma once
#include <string>
#include <vector>

#include "src/core/EngineUse.h"

// Saves which of a set of display items are shown, as their names each followed by "|", and
// restores it.
class DisplaySL : public Component {
 public:
  std::string keyName;
  std::vector<Ref<Transform>> displayParents;
  std::vector<Ref<Transform>> displayItems;
  bool AutoLoad = false;

  void OnCreated() override;
  void OnFirstFrame() override;

  // An item counts as shown when it is active itself and has no canvas group or one at 0.9 or more.
  void Save();
  // Switches each item on when its name was saved, off otherwise; an empty saved value changes nothing.
  void Load();
  // The direct children of every display parent become the items (used while building scenes).
  void Init();

  static void Register();
};
