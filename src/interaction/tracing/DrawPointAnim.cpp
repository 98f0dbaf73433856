/*
 * Links a stroke's point to the pen and to the stroke above it. The stroke drives the point's
 * number, guide frame and visibility, while AnimPlay works the other way: it reports the arrival
 * to the stroke and then lets the pen carry on.
 */
#include "src/interaction/tracing/DrawPointAnim.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/interaction/drags/DragItem.h"
#include "src/interaction/tracing/DragDrawCurve.h"

void DrawPointAnim::OnFirstFrame() {
  if (SceneObject* f = frameGO.Get()) f->SetActive(false);
}

void DrawPointAnim::AnimPlay(SceneObject* targetGO) {
  // A curve is left out because its scene reports the points itself; a call from here as well
  // would count one point twice.
  if (auto* stroke = GetObject()->GetComponentInParent<DragDrawLine>(true); stroke && !dynamic_cast<DragDrawCurve*>(stroke))
    stroke->DrawPoint();
  // DrawPoint may finish the stroke and run its listeners, so the pen's object is checked after
  // that call and not before.
  if (!IsAlive(targetGO)) return;
  if (auto* pen = targetGO->GetComponent<DragItem>()) {
    pen->ContinueCtrl();
    if (auto* canvas = targetGO->GetComponent<Canvas>()) canvas->overrideSorting = true;
  }
}

void DrawPointAnim::ShowGuide() {
  if (SceneObject* f = frameGO.Get()) f->SetActive(true);
}

void DrawPointAnim::HideGuide() {
  if (SceneObject* f = frameGO.Get()) f->SetActive(false);
}

void DrawPointAnim::SetNum(int value) {
  if (Text* t = numTxt.Get()) t->SetText(std::to_string(value));
}

void DrawPointAnim::Show() {
  if (auto* view = GetObject()->GetComponent<ViewItemDisplay>()) view->Show(true);
}

void DrawPointAnim::Hide() {
  if (auto* view = GetObject()->GetComponent<ViewItemDisplay>()) view->Hide(true);
}

void DrawPointAnim::Register() {
  TypeRegistry::Get()
      .ComponentType<DrawPointAnim, DragItemAnimLauncher>("DrawPointAnim")
      .Field("frameGO", &DrawPointAnim::frameGO)
      .Field("numTxt", &DrawPointAnim::numTxt)
      .Method("ShowGuide", &DrawPointAnim::ShowGuide)
      .Method("HideGuide", &DrawPointAnim::HideGuide)
      .Method("SetNum", &DrawPointAnim::SetNum)
      .Method("Show", &DrawPointAnim::Show)
      .Method("Hide", &DrawPointAnim::Hide);
}
