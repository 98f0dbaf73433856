/*
 * Runs the life of a building's pieces from pick-up to saved text. OperateStart hides the real
 * piece while the arm holds a working copy, and OperateEnd carries the copy's pose and firmness
 * back, removes loose pieces and checks the count. Gather is the shared view of the building
 * behind counting, removal and the contact walk in CheckAllItem. Save ends any edit first and
 * writes the factory area's pieces as text joined by bars, which Load splits again.
 */
#include "src/scenes/story/PuzzleCtrl.h"

#include <algorithm>
#include <deque>

#include "engine/physics2d/Collider2D.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "src/core/GameObjectTools.h"
#include "src/core/MyPlaySound.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/interaction/triggers/TriggerActivation.h"
#include "src/scenes/story/OperatingArmCtrl.h"
#include "src/scenes/story/PuzzleItem.h"
#include "src/scenes/story/PuzzleStartArea.h"

namespace {

void ShowDisplay(SceneObject* o, bool show) {
  if (!o) return;
  if (auto* d = o->GetComponent<ViewItemDisplay>()) {
    show ? d->Show() : d->Hide();
  } else {
    o->SetActive(show);
  }
}

// Appends to the list, so the caller can join several roots. Inactive pieces are passed over, and
// so is the arm's working copy, which is marked isActive; neither is counted, deleted or made firm
// through this list.
void PiecesUnder(const SceneObject* root, std::vector<PuzzleItem*>& out) {
  if (!root) return;
  for (PuzzleItem* p : root->GetComponentsInChildren<PuzzleItem>(false))
    if (!p->IsRemoved() && !p->isActive) out.push_back(p);
}

}  // namespace

void PuzzleCtrl::OnCreated() {
  // Pieces reach the controller through this reference when they are pressed.
  Instance.Reset(this);
  if (!puzzleStartArea) puzzleStartArea.Reset(GetObject()->GetComponentInChildren<PuzzleStartArea>(true));
  if (SceneObject* next = nextBtn.Get()) {
    Button* b = next->GetOrAddComponent<Button>();
    b->onClick.AddListener([this] { NextBtnClick(); }, this);
  }
}

void PuzzleCtrl::OnFirstFrame() {
  if (AutoLoad) Load();
}

void PuzzleCtrl::Play() { ShowDisplay(classBtn.Get(), true); }

void PuzzleCtrl::OperateStart(SceneObject* item) {
  if (!IsAlive(item)) return;
  Transform* area = factoryArea.Get();
  // Save walks only the factory area's direct children, so a piece from the palette has to move
  // there before it can be saved.
  if (area && item->GetTransform()->Parent() != area) item->GetTransform()->SetParent(area);
  if (OperatingArmCtrl* arm = operatingArmCtrl.Get()) {
    arm->PickUp(item);
  } else {
    Log::Warning("PuzzleCtrl: no operating arm; the piece stays where it is");
    return;
  }
  // Hiding the piece clears its contacts in OnDisabled and takes it out of Gather until OperateEnd
  // shows it again.
  item->SetActive(false);
  pickUpGO.Reset(item);
}

void PuzzleCtrl::OperateEnd() {
  SceneObject* picked = pickUpGO.Get();
  if (picked) picked->SetActive(true);
  OperatingArmCtrl* arm = operatingArmCtrl.Get();
  SceneObject* copyGO = arm ? arm->PickDown() : nullptr;
  if (copyGO) {
    // With the original gone, the copy itself becomes the piece; the copying below then reads and
    // writes the same object.
    if (!picked) {
      pickUpGO.Reset(copyGO);
      picked = copyGO;
    }
    auto* copy = copyGO->GetComponent<PuzzleItem>();
    auto* item = picked->GetComponent<PuzzleItem>();
    if (!copy || !item) {
      Log::Error("PuzzleCtrl: the piece or its working copy is not a piece; it is not put down");
    } else {
      Transform* from = copyGO->GetTransform();
      Transform* to = picked->GetTransform();
      to->SetPosition(from->Position());
      to->SetLocalScale(from->LocalScale());
      to->SetEulerAngles(from->EulerAngles());
      // The piece was hidden and has lost its contacts, so its firmness must come from the copy.
      // DestoryItem runs just below and would otherwise judge it by a stale flag.
      item->ChangeDisplay(copy->isFirm);
      item->scaleValue = copy->scaleValue;
    }
  } else {
    Log::Info("item is null");
  }
  ResumePalette();
  // Loose pieces go before the count, so they can't help bring out the next button.
  DestoryItem();
  FinishCheck();
  MyPlaySound::SmallSuccess();
}

void PuzzleCtrl::Save() {
  // Puts down whatever the arm holds and drops loose pieces first, so the text describes the
  // settled building. This happens even when an empty saveKey stops the writing.
  OperateEnd();
  if (saveKey.empty()) return;
  std::string text;
  if (Transform* area = factoryArea.Get()) {
    for (int i = 0; i < area->ChildCount(); ++i) {
      SceneObject* child = area->GetChild(i)->GetObject();
      if (!child->ActiveSelf()) continue;
      // The sparkles of removed pieces play here too; they are not part of the building.
      auto* item = child->GetComponent<PuzzleItem>();
      if (!item || item->IsRemoved()) continue;
      text += item->Save() + "|";
    }
  }
  KeyValueStore::SetString(kStoreKey, text);
}

void PuzzleCtrl::ResumePalette() {
  if (ScrollRect* s = pausedScroll.Get()) s->SetEnabled(true);
  pausedScroll.Reset();
}

// Returns false when saving is off or nothing is stored; true means there was text to read, even
// if some of its pieces were skipped.
bool PuzzleCtrl::Load() {
  if (saveKey.empty()) return false;
  const std::string text = KeyValueStore::GetString(kStoreKey);
  if (text.empty()) return false;
  size_t start = 0;
  int skipped = 0;
  while (start <= text.size()) {
    size_t bar = text.find('|', start);
    // The last part runs to the end of the text. With "a|b|" the parts are "a", "b" and an empty
    // one at position 4, which is skipped; start then becomes 5 and ends the loop.
    if (bar == std::string::npos) bar = text.size();
    std::string_view part(text.data() + start, bar - start);
    start = bar + 1;
    if (part.empty()) continue;
    PuzzleItem* item = PuzzleItem::Load(part, factoryArea.Get());
    if (!item) {
      ++skipped;
      continue;
    }
    // Outside the editor a loaded piece is only a picture: its colliders, trigger and PuzzleItem
    // go, so it can't be pressed as a piece and Gather no longer finds it. The object is fetched
    // first because the item is destroyed last.
    if (!PuzzleItemEditor) {
      SceneObject* go = item->GetObject();
      for (Collider2D* c : go->GetComponents<Collider2D>()) DestroyNow(c);
      if (auto* t = go->GetComponent<TriggerActivation>()) DestroyNow(t);
      DestroyNow(item);
    }
  }
  if (skipped) Log::Warning("PuzzleCtrl: " + std::to_string(skipped) + " saved piece(s) skipped");
  return true;
}

void PuzzleCtrl::NextBtnClick() {
  ShowDisplay(nextBtn.Get(), false);
  ShowDisplay(classBtn.Get(), false);
  Save();
  // Called by name, so the string must stay in step with the method's name in Register.
  CallLater("FinishEvent", 1.2f);
}

void PuzzleCtrl::FinishEvent() { finishMessage.SendMessage(); }

void PuzzleCtrl::FinishCheck() {
  // The flag stays set after NextBtnClick hides the button, so the check made during its Save
  // doesn't bring the button back.
  if (nextBtnIsShow) return;
  // The count must exceed enoughtCount: at 5, the sixth piece brings the button out.
  if (static_cast<int>(Gather().size()) <= enoughtCount) return;
  ShowDisplay(nextBtn.Get(), true);
  nextBtnIsShow = true;
}

std::vector<PuzzleItem*> PuzzleCtrl::Gather() const {
  std::vector<PuzzleItem*> out;
  PiecesUnder(GetObject(), out);
  if (PuzzleStartArea* ground = puzzleStartArea.Get()) PiecesUnder(ground->GetObject(), out);
  if (Transform* area = factoryArea.Get()) PiecesUnder(area->GetObject(), out);
  return out;
}

// A piece listed twice by Gather is removed once, since DeleteSelf returns early for a piece
// already being removed.
void PuzzleCtrl::DestoryItem() {
  for (PuzzleItem* p : Gather())
    if (!p->isFirm) p->DeleteSelf();
}

// Discards the edit instead of putting it down: the hidden original is destroyed and no pose is
// copied back.
void PuzzleCtrl::DestoryPickUpItem() {
  GameObjectTools::Destroy(pickUpGO.Get());
  // The arm is idle again: nothing is held any more.
  if (OperatingArmCtrl* arm = operatingArmCtrl.Get()) {
    arm->ViewHide();
    arm->isActive = false;
  }
  ResumePalette();
  DestoryItem();
}

// Breadth first over contacts from the ground: what the ground reaches is firm, the rest loose. The
// contacts are read by their objects' ids, looked up among the pieces' (a destroyed piece is not
// among them), and the walk ends once every piece is reached: in a pile the ground reaches them all.
void PuzzleCtrl::CheckAllItem() {
  std::vector<PuzzleItem*> pieces = Gather();
  struct Piece {
    uint64_t id;
    bool reached;
  };
  std::vector<Piece> byId;
  for (PuzzleItem* p : pieces)
    if (!p->GetObject()->IsDestroyed()) byId.push_back({p->GetObject()->InstanceId(), false});
  std::sort(byId.begin(), byId.end(), [](const Piece& a, const Piece& b) { return a.id < b.id; });
  // Gather may list a piece twice if its roots overlap. A second entry with the same id would
  // never be reached, and unreached could not come down to zero.
  byId.erase(std::unique(byId.begin(), byId.end(), [](const Piece& a, const Piece& b) { return a.id == b.id; }),
             byId.end());
  auto find = [&](uint64_t id) -> Piece* {
    auto at = std::lower_bound(byId.begin(), byId.end(), id, [](const Piece& p, uint64_t v) { return p.id < v; });
    return at != byId.end() && at->id == id ? &*at : nullptr;
  };
  size_t unreached = byId.size();
  std::deque<PuzzleItem*> queue;
  auto reach = [&](const ContactList& contacts) {
    for (ContactList::Entry listed : contacts) {
      if (unreached == 0) return;
      const uint64_t id = listed.Id();
      Piece* p = find(id);
      if (!p || p->reached) continue;
      // Marked when queued, not when taken out, so pieces touching each other in a ring enter the
      // queue once each.
      p->reached = true;
      --unreached;
      SceneObject* o = listed.Get();
      queue.push_back(o ? o->GetComponent<PuzzleItem>() : nullptr);
    }
  };
  // Say the ground touches A, A touches B, and C stands apart: unreached goes from 3 to 2 to 1,
  // the queue runs dry, and C is left loose. Without a ground nothing is reached and all turn
  // loose.
  if (PuzzleStartArea* ground = puzzleStartArea.Get()) reach(ground->collisionGOs);
  while (!queue.empty() && unreached > 0) {
    PuzzleItem* p = queue.front();
    queue.pop_front();
    if (p) reach(p->collisionGOs);
  }
  for (PuzzleItem* p : pieces) {
    const Piece* at = find(p->GetObject()->InstanceId());
    p->ChangeDisplay(at && at->reached);
  }
}

// Keeps the order of list1 and drops repeats: {a, b, a} and {a, c} give {a}.
std::vector<SceneObject*> PuzzleCtrl::GetSameItems(const std::vector<SceneObject*>& list1,
                                                   const std::vector<SceneObject*>& list2) {
  std::vector<SceneObject*> out;
  for (SceneObject* o : list1)
    if (std::find(list2.begin(), list2.end(), o) != list2.end() && std::find(out.begin(), out.end(), o) == out.end())
      out.push_back(o);
  return out;
}

void PuzzleCtrl::Register() {
  using C = PuzzleCtrl;
  TypeRegistry::Get()
      .ComponentType<C>("PuzzleCtrl")
      .Field("puzzleStartArea", &C::puzzleStartArea)
      .Field("operatingArmCtrl", &C::operatingArmCtrl)
      .Field("factoryArea", &C::factoryArea)
      .Field("nextBtn", &C::nextBtn)
      .Field("classBtn", &C::classBtn)
      .Field("nextBtnIsShow", &C::nextBtnIsShow)
      .Field("finishMessage", &C::finishMessage)
      .Field("AutoLoad", &C::AutoLoad)
      .Field("PuzzleItemEditor", &C::PuzzleItemEditor)
      .Field("enoughtCount", &C::enoughtCount)
      .Field("pickUpGO", &C::pickUpGO)
      .Field("saveKey", &C::saveKey)
      .Method("Play", &C::Play)
      .Method("OperateStart", &C::OperateStart)
      .Method("OperateEnd", &C::OperateEnd)
      .Method("Save", &C::Save)
      .Method("Load", &C::Load)
      .Method("NextBtnClick", &C::NextBtnClick)
      .Method("FinishEvent", &C::FinishEvent)
      .Method("FinishCheck", &C::FinishCheck)
      .Method("DestoryItem", &C::DestoryItem)
      .Method("DestoryPickUpItem", &C::DestoryPickUpItem)
      .Method("CheckAllItem", &C::CheckAllItem);
}
