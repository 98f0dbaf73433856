#pragma once
#include "src/interaction/drags/DragItem.h"

class ArrowOrbitBtn;

// A drag item that shows an arrow button while it is carried (a screwdriver with its turning ring).
class DragItemWithArrowBtn : public DragItem {
 public:
  Ref<ArrowOrbitBtn> btn;

  void ChangeArrowBtn(ArrowOrbitBtn* btnNew);

  static void Register();

 protected:
  void StartSetting() override;
  void DragStart() override;
  void BackHomeSetting(float duration) override;
};
