#pragma once
#include <vector>

#include "engine/tween/UIAnimation.h"
#include "src/core/presentation/display/ItemInfo.h"

// One group of items animated with the same pair of records. The records are the group's own copies.
struct ViewItem {
  std::vector<Ref<SceneObject>> itemGameObjects;
  std::vector<ItemInfo> itemInfos;  // filled by the owning display, one per item in order
  UIAnimation inAnim{UIAnimationKind::In};
  UIAnimation outAnim{UIAnimationKind::Out};

  ViewItem() = default;
  ViewItem(const UIAnimation& in, const UIAnimation& out) : inAnim(in), outAnim(out) {}
  // One ItemInfo per live item object, replacing what was there.
  void CaptureInfos();
  // Drops the entries whose object no longer exists.
  void DropDestroyed();

  static void Register();
};
