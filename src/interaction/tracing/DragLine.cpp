/*
 * Lays an image between two points on each frame while isShowing is set: centred on their
 * midpoint, as long as the gap and turned towards endPos. Show and Hide switch the following on
 * and off and set the alpha at once, to 0 and 1. If the image or either point is missing, the
 * frame changes nothing.
 */
#include "src/interaction/tracing/DragLine.h"

#include "engine/ui/Image.h"
#include "src/core/presentation/anim/MyUGUI.h"

void DragLine::OnFrame() {
  if (!isShowing) return;
  Image* img = image.Get();
  Transform* a = startPos.Get();
  Transform* b = endPos.Get();
  if (!img || !a || !b) return;
  Vec3 pa = a->Position(), pb = b->Position();
  Transform* t = img->GetTransform();
  t->SetPosition((pa + pb) * 0.5f);
  // Only the height changes and the width is kept. A distance of 1.3 gives 1.3 / 0.013 = 100.
  if (UIRect* r = img->GetObject()->GetRect()) r->SetSizeDelta({r->SizeDelta().x, Vec3::Distance(pa, pb) / 0.013f});
  MyUGUI::LookAt(t, b, Direction::Up);
}

void DragLine::Show() {
  isShowing = true;
  if (Image* img = image.Get()) MyUGUI::Fade(img->GetTransform(), 0.0f, 0);
}

void DragLine::Hide() {
  isShowing = false;
  if (Image* img = image.Get()) MyUGUI::Fade(img->GetTransform(), 1.0f, 0);
}

void DragLine::Register() {
  TypeRegistry::Get()
      .ComponentType<DragLine>("DragLine")
      .Field("image", &DragLine::image)
      .Field("startPos", &DragLine::startPos)
      .Field("endPos", &DragLine::endPos)
      .Field("isShowing", &DragLine::isShowing)
      .Field("finEvent", &DragLine::finEvent)
      .Method("Play", &DragLine::Play)
      .Method("Show", &DragLine::Show)
      .Method("Hide", &DragLine::Hide)
      .Method("Finish", &DragLine::Finish);
}
