#pragma once
#include "engine/object/Component.h"

namespace engine {

class UIRect;

// Overrides the preferred and minimum sizes its object's graphics report; -1 leaves a value alone.
class LayoutElement : public Component {
 public:
  float minWidth = -1;
  float minHeight = -1;
  float preferredWidth = -1;
  float preferredHeight = -1;
  static void Register();
};

// Preferred sizes of a rectangle: the largest its graphics report, overridden by a layout element.
class LayoutUtility {
 public:
  static float GetPreferredWidth(const UIRect* rect);
  static float GetPreferredHeight(const UIRect* rect);
  static float GetMinWidth(const UIRect* rect);
  static float GetMinHeight(const UIRect* rect);
};

}  // namespace engine
