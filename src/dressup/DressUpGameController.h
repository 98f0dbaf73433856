#pragma once
#include "src/core/EngineUse.h"

namespace engine {
class Button;
}
class Class1Btn;
class DressClass1Manager;
class DressClass2Manager;
class ModelScaleController;
class ViewItemDisplay;

// Starts the grid dress-up: sweeps the categories and, when the child has not chosen one by then,
// chooses the first; then shows the next-step button.
class DressUpGameController : public Component {
 public:
  Ref<DressClass1Manager> dressClass1Manager;
  Ref<Class1Btn> class1Btn;
  Ref<DressClass2Manager> dressClass2Manager;
  Ref<ModelScaleController> modelScaleController;
  Ref<Button> BGSpaceBtn;
  Ref<ViewItemDisplay> nextStepBtn;

  static constexpr float kPlayDelay = 1;
  static constexpr float kDefaultDelay = 2;

  void Play();
  void ShowAllClass1();
  void ShowDefaultClass2();
  void ShowDefaultClass2_2();

  void OnFirstFrame() override;
  static void Register();

 private:
  bool KindChosen() const;
};
