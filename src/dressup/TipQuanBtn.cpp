/*
 * Lets a frame move, turn and scale the decoration held in parent. A drag runs through three
 * handlers: the first saves both positions, the second puts frame and decoration at the pointer,
 * the last settles them or puts them back. The hold buttons only set flags, which OnFrame reads to
 * turn the decoration. Scale steps run as paired tweens, and _Ok stores the frame's scale for its
 * next show before closing it.
 */
#include "src/dressup/TipQuanBtn.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/interaction/drags/OnScreen.h"

// Remembers the message texts, so each different problem is logged once per component.
void TipQuanBtn::LogOnce(const std::string& what) {
  if (std::find(logged_.begin(), logged_.end(), what) != logged_.end()) return;
  logged_.push_back(what);
  Log::Warning("TipQuanBtn: " + what + " on " + Name());
}

void TipQuanBtn::OnCreated() {
  auto child = [this](const char* name) {
    Transform* t = GetTransform()->Find(name);
    return t ? t->GetObject()->GetComponent<Button>() : nullptr;
  };
  // A missing child or Button leaves the reference empty; OnFirstFrame reports it and wires the
  // others.
  addBtn.Reset(child("add"));
  reduceBtn.Reset(child("reduce"));
  okBtn.Reset(child("ok"));
}

void TipQuanBtn::OnFirstFrame() {
  if (Button* b = addBtn.Get()) b->onClick.AddListener([this] { _Add(); }, this);
  else LogOnce("no \"add\" button");
  if (Button* b = reduceBtn.Get()) b->onClick.AddListener([this] { _Reduce(); }, this);
  else LogOnce("no \"reduce\" button");
  if (Button* b = okBtn.Get()) b->onClick.AddListener([this] { _Ok(); }, this);
  else LogOnce("no \"ok\" button");
}

void TipQuanBtn::OnFrame() {
  Transform* p = parent.Get();
  if (!p) return;
  // Holding both buttons applies two opposite steps, which cancel out.
  if (isRight) p->Rotate(Vec3(0, 0, 1));
  if (isLeft) p->Rotate(Vec3(0, 0, -1));
}

void TipQuanBtn::OnDragBegin(PointerEventData&) {
  dragFrom_ = GetTransform()->Position();
  if (Transform* p = parent.Get()) parentFrom_ = p->Position();
}

void TipQuanBtn::OnDragEnd(PointerEventData&) {
  Transform* self = GetTransform();
  // RestOnScreen may move the frame, so its position is taken first and the decoration is shifted
  // by the same amount: a frame moved from x 9 to x 7 takes the decoration 2 to the left.
  const Vec3 before = self->Position();
  const bool stays = RestOnScreen(self);
  Transform* p = parent.Get();
  if (!stays) {
    self->SetPosition(dragFrom_);
    if (p) p->SetPosition(parentFrom_);
    return;
  }
  if (p) p->SetPosition(p->Position() + (self->Position() - before));
}

void TipQuanBtn::OnDrag(PointerEventData& data) {
  UIRect* rect = GetTransform()->AsRect();
  Vec3 world;
  // When the pointer cannot be mapped onto the frame's plane, both stay where they were.
  if (!rect || !data.ScreenToWorldPointInRectangle(rect, world)) return;
  GetTransform()->SetPosition(world);
  if (Transform* p = parent.Get()) p->SetPosition(world);
}

void TipQuanBtn::ScaleTo(float s) {
  // Both running tweens are stopped first, or the old and new ones would pull at the same scale.
  parentTween_.Kill();
  selfTween_.Kill();
  const Vec3 to(s, s, 0);
  if (Transform* p = parent.Get()) parentTween_ = Tweens::Scale(p, to, 0.2f);
  selfTween_ = Tweens::Scale(GetTransform(), to, 0.2f);
}

void TipQuanBtn::_Add() {
  Transform* p = parent.Get();
  if (!p) return;
  // The step counts from the scale of the moment: pressed at 1.05, halfway from 1.0 to 1.1, it
  // aims for 1.15.
  const float s = p->LocalScale().x;
  if (s < kMaxScale) ScaleTo(s + kStep);
}

void TipQuanBtn::_Reduce() {
  Transform* p = parent.Get();
  if (!p) return;
  const float s = p->LocalScale().x;
  if (s > kMinScale) ScaleTo(s - kStep);
}

void TipQuanBtn::_Ok() {
  auto* display = GetObject()->GetComponent<ViewItemDisplay>();
  if (!display) {
    LogOnce("no item display");
    return;
  }
  // Without an entry the scale is not kept, but the frame still closes.
  if (display->viewItem.itemInfos.empty()) LogOnce("the item display has no entries");
  else display->viewItem.itemInfos[0].startScale = GetTransform()->LocalScale();
  display->Hide();
}

void TipQuanBtn::_Open() {
  if (auto* display = GetObject()->GetComponent<ViewItemDisplay>()) display->Show();
  else LogOnce("no item display");
}

void TipQuanBtn::Register() {
  TypeRegistry::Get()
      .ComponentType<TipQuanBtn>("TipQuanBtn")
      .Field("addBtn", &TipQuanBtn::addBtn)
      .Field("reduceBtn", &TipQuanBtn::reduceBtn)
      .Field("okBtn", &TipQuanBtn::okBtn)
      .Field("isRight", &TipQuanBtn::isRight)
      .Field("isLeft", &TipQuanBtn::isLeft)
      .Field("parent", &TipQuanBtn::parent)
      .Field("finEvent", &TipQuanBtn::finEvent)
      .Method("_Add", &TipQuanBtn::_Add)
      .Method("_Reduce", &TipQuanBtn::_Reduce)
      .Method("_RightDown", &TipQuanBtn::_RightDown)
      .Method("_RightUp", &TipQuanBtn::_RightUp)
      .Method("_LeftDown", &TipQuanBtn::_LeftDown)
      .Method("_LeftUp", &TipQuanBtn::_LeftUp)
      .Method("_Ok", &TipQuanBtn::_Ok)
      .Method("_Open", &TipQuanBtn::_Open)
      .Method("Play", &TipQuanBtn::Play)
      .Method("Finish", &TipQuanBtn::Finish);
}
