#pragma once
#include <functional>

#include "engine/input/PointerEvents.h"
#include "engine/ui/Image.h"
#include "src/core/EngineUse.h"

class DragImage_lv5;
class LV5;

// A level-5 spa spot (the bath, the princess, the aroma lamp, a spot on her face, a stone place):
// reacts to the tool that enters it, by the tool's name. The towel's rubbing is timed per spot.
class DropImage_lv5 : public Component, public PointerEnterHandler, public PointerExitHandler, public DropHandler {
 public:
  Ref<Image> image;
  int num = 0;
  bool isFangdajing = false;
  bool isShou = false;
  bool isTime = false;
  float time = 0;

  void OnCreated() override;
  void OnEnabled() override;
  void OnFrame() override;
  void OnPointerEnter(PointerEventData& data) override;
  void OnPointerExit(PointerEventData& data) override;
  void OnDrop(PointerEventData&) override {}

  // The little-success cue: the level's sound and sparkle at the level.
  void XiaoChengGong();
  // Puts flower num into the aroma lamp.
  void ShowXiangxundeng(int num);

  static void Register();

 private:
  void Petals(LV5* lv, DragImage_lv5* tool);
  void Shower(LV5* lv, DragImage_lv5* tool);
  void EssentialOil(LV5* lv, DragImage_lv5* tool);
  void Palm(LV5* lv, DragImage_lv5* tool);
  void SkinCream(LV5* lv, DragImage_lv5* tool);
  void AromaticOil(LV5* lv, DragImage_lv5* tool);
  void AromaLamp(LV5* lv, DragImage_lv5* tool);
  void Match(LV5* lv, DragImage_lv5* tool);
  void Magnifier(LV5* lv, DragImage_lv5* tool);
  void Needle(LV5* lv, DragImage_lv5* tool);
  void Swab(LV5* lv, DragImage_lv5* tool);
  void Ointment(LV5* lv, DragImage_lv5* tool);
  void Stone(LV5* lv, DragImage_lv5* tool);
  // The copy's four moves over the skin, the rub sound after each of the first three.
  void FourCornerRub(DragImage_lv5* tool, float seconds, std::function<void()> done);
};
