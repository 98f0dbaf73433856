/*
 * Compares the slider's value with the last one seen on each frame and switches the fill object
 * only after a change.
 */
#include "src/core/presentation/widgets/SliderFiller.h"

#include "engine/ui/Slider.h"

void SliderFiller::OnFirstFrame() {
  slider.Reset(GetObject()->GetComponent<engine::Slider>());
  filler.Reset(slider && slider->fillRect ? slider->fillRect->GetObject() : nullptr);
  // sliderValue still holds its preset here, not the slider's value; the first OnFrame picks up
  // the real one.
  if (filler) filler->SetActive(sliderValue > threshold);
}

void SliderFiller::OnFrame() {
  if (!slider) return;
  if (slider->Value() != sliderValue) {
    sliderValue = slider->Value();
    changed = true;
  }
  if (!changed) return;
  if (filler) filler->SetActive(sliderValue > threshold);
  changed = false;
}

void SliderFiller::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<SliderFiller>("SliderFiller")
      .Field("threshold", &SliderFiller::threshold)
      .Field("sliderValue", &SliderFiller::sliderValue);
}
