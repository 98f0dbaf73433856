#pragma once
#include <string>
#include <vector>

#include "src/core/EngineUse.h"

class SampleScrollView;

// Authoring-time builder of a pull-out list: wraps each source item into a cell of a vertical list
// and gives it a drag copy ("Prefab") that the child pulls out with a swipe across the list.
class SampleScrollViewCreater : public Component {
 public:
  Ref<UIRect> BG;
  Ref<Transform> itemsParent;
  std::vector<Ref<Transform>> items;
  float itemWidth = -1;
  float itemHeight = -1;
  Ref<SampleScrollView> sampleScrollView;
  unsigned castLayerMask = 0;
  bool isVerticalListener = false;
  bool isHorizontalListener = true;
  std::vector<std::string> itemComponentNames;
  std::vector<std::string> prefabComponentNames;
  std::string itemInitFunName = "Init";

  // The drag-out parts belong to the interaction toolkit, which fills these when it installs: give an
  // item its creator (with the builder's listener flags) and swipe check; give a copy its drag button
  // (with a fresh contact record on the builder's mask) and take the creator and check off it.
  using ItemFitter = void (*)(SceneObject* item, bool isVerticalListener, bool isHorizontalListener);
  using CopyFitter = void (*)(SceneObject* copy, unsigned castLayerMask);
  static inline ItemFitter FitItem = nullptr;
  static inline CopyFitter FitCopy = nullptr;

  // Run once while the scene is built; destroys objects at once.
  void EditorInit();
  void ItemParentInit();
  void ItemInit();
  void PrefabInit(Transform* ParentItem);
  void ScrollViewInit();

  static void Register();
};
