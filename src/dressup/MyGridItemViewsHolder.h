#pragma once
#include "engine/ui/GridAdapter.h"
#include "src/core/EngineUse.h"

// A grid cell's record: the grid-cell component on the parent of the cell's views (the cell itself
// when the views are the cell).
template <class Item>
struct MyGridItemViewsHolder : CellViewsHolder {
  Ref<Item> gridAdapterItem;
  void CollectViews() override {
    CellViewsHolder::CollectViews();
    Item* item = nullptr;
    if (UIRect* v = views.Get(); v && v != root.Get())
      if (Transform* p = v->Parent()) item = p->GetObject()->template GetComponent<Item>();
    if (!item)
      if (UIRect* r = root.Get()) item = r->GetObject()->template GetComponent<Item>();
    gridAdapterItem.Reset(item);
  }
};
