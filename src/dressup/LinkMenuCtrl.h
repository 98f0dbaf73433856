#pragma once
#include <vector>

#include "src/core/EngineUse.h"

namespace engine {
class Button;
}
class ViewItemDisplay;

// A two-level menu: a row of category buttons, each opening its own panel of items.
class LinkMenuCtrl : public Component {
 public:
  std::vector<Ref<Button>> class1Items;
  std::vector<Ref<SceneObject>> class1ItemSelecteds;
  std::vector<Ref<SceneObject>> class1ItemUnSelecteds;
  std::vector<Ref<ViewItemDisplay>> class2Items;
  bool isItemShowing = false;
  CallbackList<> finEvent;

  // The menu's own display hides this long after its panels start hiding.
  static constexpr float kHideDelay = 0.5f;

  void Show();
  void Hide();
  void Finish() { finEvent.Invoke(); }
  void Play() {}
  void BtnClick(int index);

  void OnFirstFrame() override;
  static void Register();
};
