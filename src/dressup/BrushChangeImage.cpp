/*
 * Listens for the card's finishEvent and passes it on, first as finMsg and then as finEvent.
 */
#include "src/dressup/BrushChangeImage.h"

#include "src/dressup/ImageChange2.h"

void BrushChangeImage::OnFirstFrame() {
  Transform* t = ImageTrigger.Get();
  if (!t) {
    Log::Warning("BrushChangeImage: no card on " + Name());
    return;
  }
  // A card without an ImageChange2 gets one here, so there is always an event to listen to.
  t->GetObject()->GetOrAddComponent<ImageChange2>()->finishEvent.AddListener([this] { Finish(); }, this);
}

void BrushChangeImage::Finish() {
  finMsg.SendMessage();
  finEvent.Invoke();
}

void BrushChangeImage::Register() {
  TypeRegistry::Get()
      .ComponentType<BrushChangeImage>("BrushChangeImage")
      .Field("ImageTrigger", &BrushChangeImage::ImageTrigger)
      .Field("finMsg", &BrushChangeImage::finMsg)
      .Field("finEvent", &BrushChangeImage::finEvent)
      .Method("Finish", &BrushChangeImage::Finish);
}
