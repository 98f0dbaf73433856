#pragma once
#include <limits>
#include <vector>

#include "src/core/EngineUse.h"

namespace engine {
class ScrollRect;
}

// A vertical list of cells ("ButtonPack", each holding one item), built from a holder of source items
// or from given items; it glides to its top on request and shows itself at its bottom.
class SampleScrollView : public Component {
 public:
  Ref<Transform> m_content;
  Ref<Transform> dataParent;
  float btnWidth = 0;
  float btnHeight = 70;
  float startTime = std::numeric_limits<float>::lowest();
  float duration = 0.5f;

  // The list's content: m_content, else the first child of the scroll view's viewport (kept).
  Transform* content();
  void Init();
  void InitWithData(const std::vector<Transform*>& items);
  void ToBottom();
  void ToTop();

  // A new empty cell under parent, sized (width, height).
  static Transform* MakeCell(Transform* parent, float width, float height);

  void OnCreated() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  static void Register();

 private:
  ScrollRect* Scroll() const;
  void SetValue(float v);
  void LayoutCells();
};

// A marker a scene may place on a list button; it does nothing.
class SampleScrollViewButton : public Component {};
