/*
 * Helpers the pet house's rooms and games share: finding the stored pet's place in a list, walking
 * a transform's children, timed hints, moving the progress bar and placing feedback words. They
 * are static and keep no state of their own. The bar and word helpers look up their singleton when
 * they act and do nothing when there is none, so a scene can go without either.
 */
#include "src/scenes/pethouse/PetHouseTools.h"

#include <algorithm>
#include <string>

#include "engine/ui/Canvas.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/PlayerSaveDataEx.h"
#include "src/core/presentation/effects/WordFlowEffectManager.h"
#include "src/core/presentation/widgets/ProgressBar.h"

int PetHouseTools::PetSlot(size_t count, std::string_view who) {
  int index = PlayerSaveDataEx::GetPetIndex();
  // The cast turns a negative index into a huge number, so one comparison rejects both ends: with
  // 2 entries, -1 and 2 both fall through to the warning.
  if (static_cast<size_t>(index) < count) return index;
  Log::Warning(std::string(who) + ": no pet " + std::to_string(index) + " among " + std::to_string(count) +
               "; no pet shown");
  return -1;
}

int PetHouseTools::LiveChildCount(Transform* parent) {
  if (!IsAlive(parent)) return 0;
  int n = 0;
  for (int i = 0; i < parent->ChildCount(); ++i)
    if (IsAlive(parent->GetChild(i)->GetObject())) ++n;
  return n;
}

void PetHouseTools::DestroyChildren(Transform* parent) {
  if (!IsAlive(parent)) return;
  // Runs backwards so that a child leaving the list can't shift those still to be visited.
  for (int i = parent->ChildCount() - 1; i >= 0; --i) engine::Destroy(parent->GetChild(i)->GetObject());
}

void PetHouseTools::ShowFor(SceneObject* hint, float seconds) {
  if (!hint) return;
  hint->SetActive(true);
  MySuperInvoke::Run(hint, seconds, [hint] { hint->SetActive(false); });
}

void PetHouseTools::BarShowWithZero() {
  if (ProgressBar* bar = ProgressBar::Instance()) bar->ShowWithZero();
}

void PetHouseTools::BarMove(float value, float duration) {
  if (ProgressBar* bar = ProgressBar::Instance()) bar->UpdateValue(value, duration);
}

void PetHouseTools::BarHide(float delay) {
  // The bar is looked up when the delay ends, and no owner is passed, so the hide doesn't depend
  // on the caller still being there.
  MySuperInvoke::Run(delay, [] {
    if (ProgressBar* bar = ProgressBar::Instance()) bar->Hide(false);
  });
}

namespace {

// How far a word's rectangle reaches from the place it is shown at, over its flight from its start
// to its end point: lo and hi in world units.
void WordReach(const WordFlowEffect* w, Vec2& lo, Vec2& hi) {
  const UIRect* word = w->MoveItem ? w->MoveItem->AsRect() : nullptr;
  if (!word || !w->startPos || !w->endPos) return;
  const Vec3 base = w->GetTransform()->Position();
  const Vec3 item = w->MoveItem->Position();
  const Vec3 from = w->startPos->Position() - base, to = w->endPos->Position() - base;
  for (const Vec3& c : word->WorldCorners())
    for (const Vec3& along : {from, to}) {
      // A corner's offset from the moving item plus the offset of one end of the flight: a corner
      // 1 to the right and an end point 3 to the right reach 4.
      const Vec3 d = c - item + along;
      lo = {std::min(lo.x, d.x), std::min(lo.y, d.y)};
      hi = {std::max(hi.x, d.x), std::max(hi.y, d.y)};
    }
}

}  // namespace

void PetHouseTools::ShowWord(Transform* at, bool success) {
  WordFlowEffectManager* words = WordFlowEffectManager::Instance();
  if (!words || !IsAlive(at)) return;
  Transform* self = words->GetTransform();
  for (int i = self->ChildCount() - 1; i >= 0; --i) {
    SceneObject* o = self->GetChild(i)->GetObject();
    if (!o->GetComponent<WordFlowEffect>() || !o->ActiveSelf()) continue;
    // Destruction waits for the end of the frame, so the old word is switched off now to keep it
    // from showing beside the new one.
    o->SetActive(false);
    engine::Destroy(o);
  }
  // One marker child is made on first need and then reused; the clamping below moves it and leaves
  // the caller's transform alone.
  Transform* place = self->Find("WordAt");
  if (!place) place = SceneObject::Create("WordAt", self, true)->GetTransform();
  Vec3 p = at->Position();
  Vec2 lo{0, 0}, hi{0, 0};
  for (const auto* list : {&words->successItems, &words->failItems})
    for (const auto& w : *list)
      if (w) WordReach(w.Get(), lo, hi);
  const Canvas* canvas = Canvas::Of(words->GetObject());
  const Canvas* root = canvas ? canvas->RootCanvas() : nullptr;
  if (const UIRect* screen = root ? root->GetTransform()->AsRect() : nullptr) {
    const auto c = screen->WorldCorners();
    // For a screen from -10 to 10 and a reach of -2 to 4, x is held within -8 to 6. When the reach
    // is wider than the screen the bounds would cross, which std::clamp doesn't allow, so x then
    // stays as it was.
    if (c[2].x - c[0].x > hi.x - lo.x) p.x = std::clamp(p.x, c[0].x - lo.x, c[2].x - hi.x);
    if (c[2].y - c[0].y > hi.y - lo.y) p.y = std::clamp(p.y, c[0].y - lo.y, c[2].y - hi.y);
  }
  place->SetPosition(p);
  if (success) words->ShowSuccess(place);
  else words->ShowFail(place);
}
