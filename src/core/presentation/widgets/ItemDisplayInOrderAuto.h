#pragma once
#include <memory>

#include "src/core/presentation/widgets/ItemDisplayInOrder.h"

// Steps through its items by itself, at intervals of duration / count, and stops when the last one
// shows. Its pending step lives as long as the record, so it dies with the component holding it.
class ItemDisplayInOrderAuto : public ItemDisplayInOrder {
 public:
  // The first item is visible from Init on, and the run starts from it.
  bool AutoShowFirstItem = true;
  // The whole run, spread evenly over the items.
  float duration = 0;

  ItemDisplayInOrderAuto() = default;
  // A copy has a run of its own.
  ItemDisplayInOrderAuto(const ItemDisplayInOrderAuto& other);
  ItemDisplayInOrderAuto& operator=(const ItemDisplayInOrderAuto& other);

  void Init() override;
  void Play() override;
  bool ShowNext() override;

  static void Register();

 private:
  // Owns the run's pending step: replaced at every rewind, so a step of an earlier run never comes,
  // and let go with the record.
  std::shared_ptr<Object> run_ = std::make_shared<Object>();
};
