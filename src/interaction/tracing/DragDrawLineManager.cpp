#include "src/interaction/tracing/DragDrawLineManager.h"

#include <algorithm>

#include "engine/render/LineRenderer.h"
#include "engine/time/Clock.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/interaction/tracing/DragDrawLine.h"
#include "src/interaction/drags/DragItem.h"

void DragDrawLineManager::OnFirstFrame() {
  dragDrawLines.clear();
  for (auto* s : GetObject()->GetComponentsInChildren<DragDrawLine>(true)) dragDrawLines.emplace_back(s);
  if (DragItem* pen = dragItem.Get()) dragItemSlot.Reset(pen->GetTransform()->Parent());
}

void DragDrawLineManager::Play() {
  index = -1;
  NextStroke();
}

void DragDrawLineManager::NextStroke() {
  ++index;
  if (index >= static_cast<int>(dragDrawLines.size())) {
    Finish();
    return;
  }
  DragDrawLine* stroke = dragDrawLines[static_cast<size_t>(index)].Get();
  if (!stroke) {
    NextStroke();
    return;
  }
  stroke->Play();
  // One listener per stroke for the manager's life: a replay must not advance twice per stroke.
  if (std::none_of(hooked_.begin(), hooked_.end(), [stroke](const Ref<DragDrawLine>& r) { return r.Get() == stroke; })) {
    hooked_.emplace_back(stroke);
    Ref<DragDrawLine> self(stroke);
    stroke->finEvent.AddListener([this, self] {
      if (index >= 0 && static_cast<size_t>(index) < dragDrawLines.size() &&
          dragDrawLines[static_cast<size_t>(index)].Get() == self.Get())
        NextStroke();
    }, this);
  }
  Ref<DragItem> penRef = dragItem;
  MySuperInvoke::Run(stroke, 0.1f, [stroke, penRef] {
    DragItem* pen = penRef.Get();
    if (!pen) return;
    std::vector<Ref<Transform>> targets;
    for (Transform* t : stroke->GetPosArray()) targets.emplace_back(t);
    pen->SetTargetTrans(targets);
    pen->GetObject()->GetOrAddComponent<Canvas>()->overrideSorting = true;
    pen->Play();
  });
}

void DragDrawLineManager::Finish() {
  if (DragItem* pen = dragItem.Get()) {
    pen->ActionStart();
    pen->GetTransform()->SetParent(dragItemSlot.Get(), true);
    Tweens::LocalMove(pen->GetTransform(), {0, 0, 0}, 0.5f);
  }
  finEvent.Invoke();
}

void DragLine::OnFrame() {
  if (!isShowing) return;
  Image* img = image.Get();
  Transform* a = startPos.Get();
  Transform* b = endPos.Get();
  if (!img || !a || !b) return;
  Vec3 pa = a->Position(), pb = b->Position();
  Transform* t = img->GetTransform();
  t->SetPosition((pa + pb) * 0.5f);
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

void DrawLineManager::OnFirstFrame() {
  if (!isShowing) Hide();
}

void DrawLineManager::Show() {
  isShowing = true;
  if (Image* img = image.Get()) img->GetObject()->SetActive(true);
}

void DrawLineManager::Hide() {
  isShowing = false;
  if (Image* img = image.Get()) img->GetObject()->SetActive(false);
}

void MyLine::OnFirstFrame() {
  if (Transform* t = tran1.Get()) lastPos = t->Position();
}

void MyLine::OnFrame() {
  LineRenderer* l = line.Get();
  Transform* a = tran1.Get();
  Transform* b = tran2.Get();
  if (!l || !a || !b) return;
  Vec3 pa = a->Position(), pb = b->Position();
  l->SetPositions({{pa.x, pa.y, 0}, {pb.x, pb.y, 0}});
  // Kept for a movement sound, which the wires do not play.
  if (pa.x != lastPos.x || pa.y != lastPos.y || pa.z != lastPos.z) {
    auto now = static_cast<float>(Clock::Time());
    if (now - lastSoundTime > 0.2f) {
      lastPos = pa;
      lastSoundTime = now;
    }
  }
}

void RegisterTracing() {
  DragDrawLine::Register();
  auto& r = TypeRegistry::Get();
  r.ComponentType<DragDrawLineManager>("DragDrawLineManager")
      .Field("dragDrawLines", &DragDrawLineManager::dragDrawLines)
      .Field("dragItem", &DragDrawLineManager::dragItem)
      .Field("index", &DragDrawLineManager::index)
      .Field("finEvent", &DragDrawLineManager::finEvent)
      .Method("Play", &DragDrawLineManager::Play);
  r.ComponentType<DragLine>("DragLine")
      .Field("image", &DragLine::image)
      .Field("startPos", &DragLine::startPos)
      .Field("endPos", &DragLine::endPos)
      .Field("isShowing", &DragLine::isShowing)
      .Field("finEvent", &DragLine::finEvent)
      .Method("Play", &DragLine::Play)
      .Method("Show", &DragLine::Show)
      .Method("Hide", &DragLine::Hide)
      .Method("Finish", &DragLine::Finish);
  r.ComponentType<DrawLineManager, DragLine>("DrawLineManager");
  r.ComponentType<MyLine>("MyLine")
      .Field("line", &MyLine::line)
      .Field("tran1", &MyLine::tran1)
      .Field("tran2", &MyLine::tran2)
      .Field("soundName", &MyLine::soundName)
      .Method("Stop", &MyLine::Stop);
}
