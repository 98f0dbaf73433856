/*
 * Runs one stroke: the first frame collects and numbers the points, Play shows them and arms the
 * pen, and each DrawPoint call moves the fill and the guide one point on. count is the index of
 * the point expected next, so it is raised only after the current point's guide, effect and fill
 * have used it. When it reaches the number of points, the stroke finishes.
 */
#include "src/interaction/tracing/DragDrawLine.h"

#include "engine/fx/ParticleSystem.h"
#include "engine/tween/ui/UITweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "src/core/GameObjectTools.h"
#include "src/core/MyPlaySound.h"
#include "src/core/presentation/particles/ParticleManager.h"
#include "src/interaction/drags/DragItem.h"
#include "src/interaction/tracing/DrawPointAnim.h"

void DragDrawLine::OnFirstFrame() {
  drawPointAnims.clear();
  for (auto* p : GetObject()->GetComponentsInChildren<DrawPointAnim>(true)) drawPointAnims.emplace_back(p);
  pointCount = static_cast<int>(drawPointAnims.size());
  for (int i = 0; i < pointCount; ++i)
    if (DrawPointAnim* p = PointAt(i)) p->SetNum(i + 1);
  if (Image* line = lineImg.Get()) line->SetFillAmount(0);
}

DrawPointAnim* DragDrawLine::PointAt(int index) const {
  // An index outside the list gives null, so callers test the result and not the range.
  if (index < 0 || index >= static_cast<int>(drawPointAnims.size())) return nullptr;
  return drawPointAnims[static_cast<size_t>(index)].Get();
}

std::vector<Transform*> DragDrawLine::GetPosArray() const {
  std::vector<Transform*> out;
  for (int i = 0; i < GetTransform()->ChildCount(); ++i) out.push_back(GetTransform()->GetChild(i));
  return out;
}

void DragDrawLine::Play() {
  count = 0;
  // With no points nothing would ever report progress, so the stroke finishes inside Play.
  if (drawPointAnims.empty()) {
    Finish();
    return;
  }
  for (auto& p : drawPointAnims)
    if (p) p->Show();
  if (DrawPointAnim* first = PointAt(count)) first->ShowGuide();
  DragItem* pen = dragItem.Get();
  // A stroke without its own pen has still shown its points and first guide; DragDrawLineManager
  // arms its pen separately after this call.
  if (!pen) return;
  std::vector<Ref<Transform>> targets;
  for (Transform* t : GetPosArray()) targets.emplace_back(t);
  pen->SetTargetTrans(targets);
  if (RaisePen()) {
    if (auto* canvas = pen->GetObject()->GetComponent<Canvas>())
      canvas->overrideSorting = true;
    else
      Log::Warning("DragDrawLine: the pen " + pen->Name() + " has no canvas of its own to raise");
  }
  pen->Play();
}

void DragDrawLine::DrawPoint() {
  if (DrawPointAnim* p = PointAt(count)) {
    p->HideGuide();
    if (SceneObject* prefab = liZiPrefab.Get()) {
      // The effect goes under the stroke's parent and not the stroke, because GetPosArray takes
      // every child of the stroke as a target for the pen.
      SceneObject* effect = GameObjectTools::CreateEntity(prefab, GetTransform()->Parent());
      if (effect) {
        effect->SetActive(true);
        effect->GetTransform()->SetPosition(p->GetTransform()->Position());
        if (auto* ps = effect->GetComponent<ParticleSystem>()) ps->Play();
      }
    }
  }
  // A single point fills the line at once: there is no stretch between points to divide.
  float fill = pointCount > 1 ? static_cast<float>(count) / static_cast<float>(pointCount - 1) : 1.0f;
  // With 5 points, successive calls give fills of 0, 0.25, 0.5, 0.75 and 1: the first point only
  // starts the line.
  if (Image* line = lineImg.Get()) Tweens::FillAmount(line, fill, 0.2f);
  ++count;
  if (count < static_cast<int>(drawPointAnims.size())) {
    if (DrawPointAnim* next = PointAt(count)) next->ShowGuide();
  } else {
    Finish();
  }
}

void DragDrawLine::Finish() {
  if (Image* line = lineImg.Get()) ParticleManager::SmallSuccess(line->GetTransform());
  MyPlaySound::SmallSuccess();
  for (auto& p : drawPointAnims)
    if (p) p->Hide();
  // Comes last because a listener may start the next stroke from inside this call. The listeners
  // are kept, so a replay reports again.
  finEvent.Invoke();
}

void DragDrawLine::Register() {
  using C = DragDrawLine;
  TypeRegistry::Get()
      .ComponentType<C>("DragDrawLine")
      .Field("lineImg", &C::lineImg)
      .Field("pointCount", &C::pointCount)
      .Field("dragItem", &C::dragItem)
      .Field("drawPointAnims", &C::drawPointAnims)
      .Field("liZiPrefab", &C::liZiPrefab)
      .Field("finEvent", &C::finEvent)
      .Method("Play", &C::Play)
      .Method("DrawPoint", &C::DrawPoint)
      .Method("Finish", &C::Finish);
}
