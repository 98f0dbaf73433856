/*
 * Runs a painting game: the player picks a colour and drags a brush over items, and each touched
 * item shows its picture for that colour. OnFrame drives the painting by testing for colliders
 * around the held brush. The first recolouring is reported through a counter and an event kept in
 * ScenesState, which ends the hints. The finish button hides the display and raises finEvent.
 */
#include "src/scenes/stepgames/YouQiTongGame.h"

#include "engine/fx/ParticleSystem.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/ui/Button.h"
#include "src/core/LimitExec.h"
#include "src/core/MyPlaySound.h"
#include "src/core/PointerDown.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/interaction/guides/Guide.h"
#include "src/scenes/ScenesState.h"

void YouQiItem::Register() {
  using C = YouQiItem;
  TypeRegistry::Get()
      .ComponentType<C>("YouQiItem")
      .Field("colorTrans", &C::colorTrans)
      .Field("finEvent", &C::finEvent)
      .Method("ChangeColor", &C::ChangeColor)
      .Method("Play", &C::Play)
      .Method("Finish", &C::Finish);
}

// Items start with no colour picture showing.
void YouQiItem::OnCreated() {
  for (auto& c : colorTrans)
    if (c) c->GetObject()->SetActive(false);
}

// Called on each frame the held brush overlaps the item, so repeating a colour must leave the same
// picture on. The mismatch error is logged once per item for the same reason.
void YouQiItem::ChangeColor(int colorIndex) {
  if (colorIndex < 0 || colorIndex >= static_cast<int>(colorTrans.size()) || !colorTrans[static_cast<size_t>(colorIndex)]) {
    if (!loggedMismatch_)
      Log::Error("YouQiItem " + GetObject()->Name() + ": no picture for colour " + std::to_string(colorIndex));
    loggedMismatch_ = true;
    return;
  }
  MyPlaySound::Play("ok");
  for (size_t i = 0; i < colorTrans.size(); ++i)
    if (colorTrans[i]) colorTrans[i]->GetObject()->SetActive(static_cast<int>(i) == colorIndex);
  // The report goes out while the shared count is 0. ChangeColor then makes it 1, so later
  // recolourings of this or another item are not reported.
  if (YouQiTongGame::changeColorCount() == 0) YouQiTongGame::ChangeColor();
}

int& YouQiTongGame::changeColorCount() { return ScenesState::Get().changeColorCount; }
CallbackList<>& YouQiTongGame::changeColorEvent() { return ScenesState::Get().changeColorEvent; }

void YouQiTongGame::Register() {
  using C = YouQiTongGame;
  TypeRegistry::Get()
      .ComponentType<C>("YouQiTongGame")
      .Field("colorIndex", &C::colorIndex)
      .Field("ColorSelectBtns", &C::ColorSelectBtns)
      .Field("dragItem", &C::dragItem)
      .Field("finBtn", &C::finBtn)
      .Field("tiShiPos1", &C::tiShiPos1)
      .Field("tiShiPos2", &C::tiShiPos2)
      .Field("GuideIsOver", &C::GuideIsOver)
      .Field("colorSelected", &C::colorSelected)
      .Field("isPlaying", &C::isPlaying)
      .Field("finEvent", &C::finEvent)
      .Method("Play", &C::Play)
      .Method("SelectColor", &C::SelectColor)
      .Method("Finish", &C::Finish)
      .Method("ff", &C::ff);
}

void YouQiTongGame::OnCreated() {
  for (size_t i = 0; i < ColorSelectBtns.size(); ++i) {
    SceneObject* b = ColorSelectBtns[i].Get();
    if (!b) continue;
    // Copied for each button, so that a press passes its own position in the list as the colour.
    const int index = static_cast<int>(i);
    b->GetOrAddComponent<PointerDown>()->trigger.AddListener([this, index] { SelectColor(index); }, this);
  }
  if (dragItem) dragItem->SetActive(false);
  if (engine::Button* b = finBtn.Get())
    b->onClick.AddListener([this] {
      // Listeners are dropped before finishing, so a second press cannot raise finEvent again.
      if (finBtn) finBtn->onClick.RemoveAllListeners();
      Finish();
    }, this);
  changeColorEvent().AddListener([this] { ff(); }, this);
}

// The report is process-wide and outlives the step that listened to it.
void YouQiTongGame::OnDestroyed() { changeColorEvent().RemoveListeners(this); }

void YouQiTongGame::Play() {
  isPlaying = true;
  if (auto* display = GetObject()->GetComponent<ViewItemDisplay>()) display->Show();
}

// Ends the hint on show; the next one points at tiShiPos2, because colorSelected is now set.
void YouQiTongGame::SelectColor(int index) {
  colorIndex = index;
  colorSelected = true;
  if (Guide* g = Guide::Instance()) g->End();
}

void YouQiTongGame::OnFrame() {
  if (!isPlaying) return;
  // A negative colorIndex means no colour yet, and the brush is then ignored.
  if (colorIndex >= 0) {
    brush_.TakeNewPress();
    if (brush_.Held()) {
      const Vec3 world = brush_.World();
      for (Collider2D* c : Physics2D::OverlapCircleAll(world.xy(), 0.1f)) {
        // Checked for each hit, because ChangeColor on an earlier one can run listeners that
        // change the scene during the loop.
        if (!IsAlive(c)) continue;
        SceneObject* part = c->GetObject();
        Log::Info(part->Name());
        if (auto* item = part->GetComponent<YouQiItem>()) item->ChangeColor(colorIndex);
      }
      if (SceneObject* cursor = dragItem.Get()) {
        cursor->SetActive(true);
        Transform* t = cursor->GetTransform();
        t->SetPosition(world);
        Vec3 local = t->LocalPosition();
        // Local z is set back to 0 so the cursor stays in its parent's plane whatever depth the
        // brush position has.
        t->SetLocalPosition(Vec3(local.x, local.y, 0));
        if (auto* splash = cursor->GetComponentInChildren<ParticleSystem>()) splash->Play();
      }
    } else if (dragItem) {
      dragItem->SetActive(false);
    }
  }
  // Hints come back until the first recolouring, at tiShiPos1 before a colour is picked and at
  // tiShiPos2 after. LimitExec spaces them out, so they are not created on each frame.
  if (!GuideIsOver && LimitExec::Instance()->IsUsable("Guide", 2, this))
    if (Guide* g = Guide::Instance()) g->CreateAt(colorSelected ? tiShiPos2.Get() : tiShiPos1.Get());
}

void YouQiTongGame::ChangeColor() {
  // Raised before the event, so listeners already read the new count.
  ++changeColorCount();
  changeColorEvent().Invoke();
}

// Listens to the shared event and turns the hints off for the rest of this game.
void YouQiTongGame::ff() {
  GuideIsOver = true;
  if (Guide* g = Guide::Instance()) g->End();
}

void YouQiTongGame::Finish() {
  // Cleared first, so OnFrame stops painting and hinting while the display goes away.
  isPlaying = false;
  if (auto* display = GetObject()->GetComponent<ViewItemDisplay>()) display->Hide();
  finEvent.Invoke();
}

// Keeps both types behind one call for the module's registration.
void RegisterPaintBucketTypes() {
  YouQiItem::Register();
  YouQiTongGame::Register();
}
