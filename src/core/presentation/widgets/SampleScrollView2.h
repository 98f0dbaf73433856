#pragma once
#include <limits>

#include "src/core/EngineUse.h"

namespace engine {
class ScrollRect;
class Scrollbar;
class Button;
}  // namespace engine

// The dress-up item list: pads its cells, glides to either end on its buttons (each hidden at its
// end), and can stretch its entries to fill the view.
class SampleScrollView2 : public Component {
 public:
  Ref<Transform> m_content;
  Ref<ScrollRect> m_scrollRect;
  Ref<Scrollbar> m_scrollbar;
  bool autoWidth = true;
  bool autoHeight = false;
  float btnWidthMin = 70;
  float btnHeightMin = 70;
  float padding = 0;
  float startValue = 0;
  float endValue = 0;
  Ref<Button> moveTopBtn;
  Ref<Button> moveBottomBtn;
  float startTime = std::numeric_limits<float>::lowest();
  float Down2TopDuration = 0.5f;

  Transform* content();
  ScrollRect* scrollRect();
  Scrollbar* scrollbar();

  void AddPadding();
  void Show();
  void Hide();
  void ToBottom();
  void ToTop();
  void MoveToBottom();
  void MoveToTop();
  void ToCenter(float value);
  // True when at least one entry was raised to fill its share of the view.
  bool UpdateItemHeight();

  void OnCreated() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  static void Register();

 private:
  float Value();
  void SetValue(float v);
};
