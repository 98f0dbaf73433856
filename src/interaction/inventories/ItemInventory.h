#pragma once
#include <vector>

#include "src/core/EngineUse.h"

// A container with a unit count and a capacity, shown by pictures that fill in proportion.
class ItemInventory : public Component {
 public:
  int itemCount = 0;
  int itemCountMax = 10;
  std::vector<Ref<Transform>> displayArray;
  CallbackList<> fullEvent;

  void AddItem();
  void RemoveItem();
  bool HaveSpace();
  bool HaveItem() const { return itemCount > 0; }
  void UpdateDisplay(float time);
  void UpdateDisplayTest() { UpdateDisplay(0); }
  // The filled share, 0 to 1 and more; a container without capacity counts as full.
  float Fill();

  void OnFirstFrame() override;
  static void Register();

 private:
  bool warnedCapacity_ = false;
};
