/*
 * Lets a finger move, turn and scale a puzzle piece through a copy held under content. PickUp
 * makes the copy and begins a drag, and OnFrame moves the hand with the finger until it lifts. A
 * firm copy then stays open for editing; otherwise PuzzleCtrl is told to end the operation.
 * PickDown closes the arm and hands the copy out. isActive means a piece is held, isDraging that
 * it is being moved, and the slider and knob are hidden during a drag. Rotation is applied to
 * content, scale to the copy.
 */
#include "src/scenes/story/OperatingArmCtrl.h"

#include "engine/tween/ui/UITweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "src/core/MyPlaySound.h"
#include "src/core/PointerDown.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/interaction/turning/RotateBtn.h"
#include "src/scenes/story/PuzzleCtrl.h"
#include "src/scenes/story/PuzzleItem.h"

namespace {

// Adds the group when the control has none, so the fades need no scene setup; an unset control
// gives null and is passed over.
CanvasGroup* GroupOf(Component* c) { return c ? c->GetObject()->GetOrAddComponent<CanvasGroup>() : nullptr; }

}  // namespace

void OperatingArmCtrl::OnFirstFrame() {
  if (Transform* h = hand.Get()) h->GetObject()->AddComponent<PointerDown>()->trigger.AddListener([this] { ClickHand(); }, this);
  if (Transform* b = bg.Get()) b->GetObject()->AddComponent<PointerDown>()->trigger.AddListener([this] { ClickBG(); }, this);
  if (Slider* s = scaleSlider.Get()) s->onValueChanged.AddListener([this](float v) { ScaleValueChange(v); }, this);
  if (Button* b = scaleAddBtn.Get()) b->onClick.AddListener([this] { ScaleValueAdd(); }, this);
  if (Button* b = scaleReduceBtn.Get()) b->onClick.AddListener([this] { ScaleValueReduce(); }, this);
  if (Button* b = rotateRightBtn.Get()) b->onClick.AddListener([this] { RotateRight(); }, this);
  if (Button* b = rotateLeftBtn.Get()) b->onClick.AddListener([this] { RotateLeft(); }, this);
  if (RotateBtn* k = rotateBtn.Get()) k->onValueChanged.AddListener([this](float a) { RotateChange(a); }, this);
}

void OperatingArmCtrl::PickUp(SceneObject* item) {
  if (!IsAlive(item)) return;
  Transform* holder = content.Get();
  if (!holder) {
    Log::Warning("OperatingArmCtrl: no content to hold the piece");
    return;
  }
  // Runs from the last child down because each removal shortens the list. Emptying the holder also
  // makes the new copy child 0, which is where PickDown looks for it.
  for (int i = holder->ChildCount() - 1; i >= 0; --i) DestroyNow(holder->GetChild(i)->GetObject());
  // Every edit turns the piece from where it stands.
  holder->SetLocalEulerAngles({0, 0, 0});
  if (auto* d = GetObject()->GetComponent<ViewItemDisplay>()) d->Show();
  SceneObject* copyGO = CreateCopy(item, holder);
  auto* copy = copyGO ? copyGO->GetComponent<PuzzleItem>() : nullptr;
  if (!copy) {
    Log::Warning("OperatingArmCtrl: " + item->Name() + " is not a piece");
    // A copy that is no piece is removed again, so it cannot be taken for the held one.
    if (copyGO) DestroyNow(copyGO);
    return;
  }
  dragItem.Reset(copy);
  Transform* from = item->GetTransform();
  if (Transform* h = hand.Get()) h->SetPosition(from->Position());
  // Positioned after the hand, so moving the hand cannot shift the copy away from the item's
  // place.
  copyGO->GetTransform()->SetPosition(from->Position());
  copyGO->GetTransform()->SetLocalScale(from->LocalScale());
  copy->isActive = true;
  finger_.Take();
  // The drag is measured from here; a position left from an earlier drag would make the hand jump
  // on the first frame.
  lastMousePos = finger_.World();
  isActive = true;
  DragInit();
  // Comes after dragItem is set, because slider changes are passed on to whatever piece dragItem
  // names.
  if (Slider* s = scaleSlider.Get()) s->SetValue(copy->scaleValue);
}

SceneObject* OperatingArmCtrl::PickDown() {
  // Remembered before isActive is cleared below, since the result depends on it: a call with
  // nothing held still closes the arm but returns null.
  const bool held = isActive;
  ViewHide();
  isActive = false;
  DragEnd();
  Transform* holder = content.Get();
  if (!held || !holder || holder->ChildCount() == 0) return nullptr;
  SceneObject* copy = holder->GetChild(0)->GetObject();
  // A piece marked as removed is not handed out. A copy that is returned is still a child of
  // content, and the next PickUp destroys it if it is left there.
  if (auto* item = copy->GetComponent<PuzzleItem>(); item && item->IsRemoved()) return nullptr;
  return copy;
}

void OperatingArmCtrl::ViewHide() {
  if (auto* d = GetObject()->GetComponent<ViewItemDisplay>()) d->Hide();
  // While it fades out the arm no longer takes the presses meant for the palette and the pieces.
  if (auto* g = GetObject()->GetComponent<CanvasGroup>()) g->blocksRaycasts = false;
}

void OperatingArmCtrl::KillFades() {
  sliderFade_.Kill();
  knobFade_.Kill();
}

void OperatingArmCtrl::FadeControls(float alpha, float duration) {
  // A fade still running would work against the new one on the same group.
  KillFades();
  if (CanvasGroup* g = GroupOf(scaleSlider.Get())) sliderFade_ = Tweens::Fade(g, alpha, duration);
  if (CanvasGroup* g = GroupOf(rotateBtn.Get())) knobFade_ = Tweens::Fade(g, alpha, duration);
}

// Hides the controls at once, as the arm has just been opened for a new piece; DragStart fades
// them instead, because they may be in view.
void OperatingArmCtrl::DragInit() {
  isDraging = true;
  KillFades();
  if (CanvasGroup* g = GroupOf(scaleSlider.Get())) g->SetAlpha(0);
  if (CanvasGroup* g = GroupOf(rotateBtn.Get())) g->SetAlpha(0);
  // The knob returns to its start to match content, whose angle PickUp has set to zero.
  if (RotateBtn* k = rotateBtn.Get()) k->ResetPos();
}

void OperatingArmCtrl::DragStart() {
  isDraging = true;
  FadeControls(0, 0.2f);
}

void OperatingArmCtrl::DragEnd() {
  isDraging = false;
  FadeControls(1, 0.2f);
}

void OperatingArmCtrl::ClickHand() {
  // The drag begun by PickUp is already under way, so a press on the hand does not restart it.
  if (isDraging) return;
  finger_.Take();
  lastMousePos = finger_.World();
  DragStart();
}

void OperatingArmCtrl::ClickBG() {
  if (PuzzleCtrl* ctrl = PuzzleCtrl::Instance.Get()) ctrl->OperateEnd();
}

void OperatingArmCtrl::MoveToCenter() {
  Transform* h = hand.Get();
  Transform* c = centerPos.Get();
  if (!h || !c) return;
  Vec3 to = c->Position();
  Tweens::Move(h, to, 0.5f).OnComplete(this, [this, to] {
    // Called while isActive is still true, because PickDown returns null once the flag is cleared.
    if (PuzzleCtrl* ctrl = PuzzleCtrl::Instance.Get()) ctrl->OperateEnd();
    lastMousePos = to;
    isActive = false;
    isDraging = false;
  });
}

void OperatingArmCtrl::OnFrame() {
  if (!isActive || !isDraging) return;
  if (finger_.WentUp()) {
    DragEnd();
    PuzzleItem* copy = dragItem.Get();
    // A firm copy keeps the arm open with its controls faded back in; a missing or loose one ends
    // the operation.
    if (!copy || !copy->isFirm)
      if (PuzzleCtrl* ctrl = PuzzleCtrl::Instance.Get()) ctrl->OperateEnd();
    return;
  }
  if (!finger_.Held()) return;
  Vec3 w = finger_.World();
  // Moves by the finger's step, not to the finger, so a grab off centre does not jump: hand at 5,
  // grabbed at 6, finger to 8 puts the hand at 7.
  if (Transform* h = hand.Get()) h->SetPosition(h->Position() + (w - lastMousePos));
  lastMousePos = w;
}

void OperatingArmCtrl::RotateChange(float angle) {
  // The knob sets the angle outright, whereas the two buttons add to the present one through Turn.
  if (Transform* c = content.Get()) c->SetLocalEulerAngles({0, 0, angle});
}

void OperatingArmCtrl::Turn(float degrees, Button* pressed) {
  MyPlaySound::Play("doudou");
  if (Transform* c = content.Get()) {
    Vec3 e = c->LocalEulerAngles();
    c->SetLocalEulerAngles({e.x, e.y, e.z + degrees});
  }
  if (pressed) MyUGUI::Spring(pressed->GetTransform(), 0.2f);
}

// Negative z turns clockwise, so twelve presses of 30 degrees make a full turn.
void OperatingArmCtrl::RotateRight() { Turn(-30, rotateRightBtn.Get()); }
void OperatingArmCtrl::RotateLeft() { Turn(30, rotateLeftBtn.Get()); }

void OperatingArmCtrl::ScaleValueChange(float value) {
  if (PuzzleItem* copy = dragItem.Get()) copy->ScaleChange(value);
}

void OperatingArmCtrl::StepScale(float delta, Button* pressed) {
  MyPlaySound::Play("doudou");
  PuzzleItem* copy = dragItem.Get();
  // Steps from the piece's own scale and goes through the slider, whose change callback scales the
  // piece, so the two stay in step: 1.0 plus 0.1 asks for 1.1.
  if (Slider* s = scaleSlider.Get(); s && copy) s->SetValue(copy->scaleValue + delta);
  if (pressed) MyUGUI::Spring(pressed->GetTransform(), 0.2f);
}

void OperatingArmCtrl::ScaleValueAdd() { StepScale(0.1f, scaleAddBtn.Get()); }
void OperatingArmCtrl::ScaleValueReduce() { StepScale(-0.1f, scaleReduceBtn.Get()); }

void OperatingArmCtrl::Register() {
  using C = OperatingArmCtrl;
  TypeRegistry::Get()
      .ComponentType<C>("OperatingArmCtrl")
      .Field("hand", &C::hand)
      .Field("bg", &C::bg)
      .Field("content", &C::content)
      .Field("scaleSlider", &C::scaleSlider)
      .Field("scaleAddBtn", &C::scaleAddBtn)
      .Field("scaleReduceBtn", &C::scaleReduceBtn)
      .Field("rotateBtn", &C::rotateBtn)
      .Field("rotateRightBtn", &C::rotateRightBtn)
      .Field("rotateLeftBtn", &C::rotateLeftBtn)
      .Field("centerPos", &C::centerPos)
      .Field("lastMousePos", &C::lastMousePos)
      .Field("isActive", &C::isActive)
      .Field("isDraging", &C::isDraging)
      .Method("ViewHide", &C::ViewHide)
      .Method("DragStart", &C::DragStart)
      .Method("DragEnd", &C::DragEnd)
      .Method("DragInit", &C::DragInit)
      .Method("ClickHand", &C::ClickHand)
      .Method("ClickBG", &C::ClickBG)
      .Method("MoveToCenter", &C::MoveToCenter)
      .Method("RotateChange", &C::RotateChange)
      .Method("RotateRight", &C::RotateRight)
      .Method("RotateLeft", &C::RotateLeft)
      .Method("ScaleValueChange", &C::ScaleValueChange)
      .Method("ScaleValueAdd", &C::ScaleValueAdd)
      .Method("ScaleValueReduce", &C::ScaleValueReduce);
}
